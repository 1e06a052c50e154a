// The chart editor on the program's voltage chart holding a full day (four lines of 86,401
// points): opening it until its first page is painted, switching to each "Chart" sub-page, and
// what one control change costs the chart on screen.
#include "voltage_readings.h"

#include "app/window/monitor_charts.h"
#include "chart/editor/chart_edit_form.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QMetaEnum>
#include <QTabWidget>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <memory>

namespace kyr::bench {
namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++Paints;
        return false;
    }
};

// The voltage chart as the main window designs it, full, in a window on the screen.
class FullVoltageChart
{
public:
    FullVoltageChart()
    {
        m_window.setFont(QFont(QStringLiteral("Sans Serif"), 8));
        auto *layout = new QVBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_chart = new TChart;
        m_chart->setObjectName(QStringLiteral("ctVoltage"));
        layout->addWidget(m_chart);
        m_window.resize(ChartWidth, ChartHeight);
        ApplyMonitorChartLook(*m_chart);
        DesignVoltageChart(*m_chart);
        for (int line = 0; line < LineCount; ++line)
            FillWithADay(*m_chart->SeriesList().At(line), Lines(Noisy)[std::size_t(line)]);
        m_window.show();
        m_chart->installEventFilter(&m_paints);
        QApplication::processEvents(); // the first picture
    }

    TChart &Chart() { return *m_chart; }
    QWidget &Window() { return m_window; }
    int ChartPaints() const { return m_paints.Paints; }

    // A new editor dialog, shown and painted with its first page.
    std::unique_ptr<TChartEditForm> OpenEditor()
    {
        auto form = std::make_unique<TChartEditForm>(*m_chart, &m_window);
        form->show();
        form->repaint();
        return form;
    }

private:
    ApplicationReady m_application;
    QWidget m_window;
    TChart *m_chart = nullptr;
    PaintCounter m_paints;
};

FullVoltageChart &SharedChart()
{
    static FullVoltageChart chart;
    return chart;
}

void BM_ChartEditor_OpenUntilFirstPagePainted(benchmark::State &state)
{
    FullVoltageChart &chart = SharedChart();
    for (auto _ : state) {
        std::unique_ptr<TChartEditForm> form = chart.OpenEditor();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    SavePicture(chart.OpenEditor()->grab().toImage(), QStringLiteral("ChartEditor_Open.png"));
}
BENCHMARK(BM_ChartEditor_OpenUntilFirstPagePainted)->Unit(benchmark::kMillisecond);

// Each iteration shows the sub-page for the first time in a dialog of its own, so the page's
// form is made as well as painted. The iterations are fixed: opening the dialog is not timed, and
// a page that is quick to show would otherwise make the library open thousands of dialogs.
void BM_ChartEditor_SwitchToSubPage(benchmark::State &state)
{
    FullVoltageChart &chart = SharedChart();
    const auto tab = TChartEditorTab(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TChartEditForm> form = chart.OpenEditor();
        state.ResumeTiming();
        form->ShowTab(tab);
        form->repaint();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
    state.SetLabel(QMetaEnum::fromType<TChartEditorTab>().valueToKey(tab));
}
BENCHMARK(BM_ChartEditor_SwitchToSubPage)->DenseRange(cetGeneral, cet3D)->Iterations(30)->Unit(benchmark::kMillisecond);

// A tick of "Inverted" on the legend page, until the chart shows it; the counter tells how many
// times the chart was painted for each change.
void BM_ChartEditor_ControlChangeOnScreen(benchmark::State &state)
{
    FullVoltageChart &chart = SharedChart();
    std::unique_ptr<TChartEditForm> form = chart.OpenEditor();
    form->ShowTab(cetLegend);
    QCheckBox *inverted = nullptr;
    for (QCheckBox *box : form->PageForm(cetLegend)->findChildren<QCheckBox *>())
        if (box->text() == QStringLiteral("&Inverted"))
            inverted = box;
    QApplication::processEvents();
    const int paintsBefore = chart.ChartPaints();
    for (auto _ : state) {
        inverted->toggle();
        QApplication::processEvents();
    }
    state.counters["chart_paints_per_change"]
        = benchmark::Counter(double(chart.ChartPaints() - paintsBefore) / double(state.iterations()));
}
BENCHMARK(BM_ChartEditor_ControlChangeOnScreen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
