// The print preview on the voltage chart holding a day (4 x 86,401 points): one repaint of the
// preview page while the chart's rectangle is dragged (the whole page drawn again, as DragImage
// does it), and printing the chart to a PDF file, with the file's size.
#include "voltage_readings.h"

#include "app/window/monitor_charts.h"
#include "chart/print/chart_preview_panel.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series_list.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kyr::bench {
namespace {

// The preview page as the dialog lays it out.
constexpr QSize PreviewSize(367, 336);

class PreviewedVoltageChart
{
public:
    explicit PreviewedVoltageChart(ReadingKind kind)
    {
        m_chart.resize(ChartWidth, ChartHeight);
        ApplyMonitorChartLook(m_chart);
        DesignVoltageChart(m_chart);
        for (int n = 0; n < LineCount; ++n)
            FillWithADay(*m_chart.SeriesList().At(n), Lines(kind)[std::size_t(n)]);
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setPageOrientation(QPageLayout::Landscape);
        m_printer.setOutputFileName(m_dir.filePath(QStringLiteral("voltage.pdf")));
        m_panel.resize(PreviewSize);
        m_panel.SetPrinter(&m_printer);
        m_panel.SetPanel(&m_chart);
        m_chart.SetPrintProportional(false);
    }

    // One step of a drag: the chart's rectangle one pixel further, the page drawn again.
    void DragStep(int step)
    {
        m_chart.SetPrintMargins({15 + step % 2, 15, 15, 15});
        QPainter painter(&m_image);
        m_panel.DrawTo(painter, m_panel.GetPanelRect());
    }

    void Print() { m_panel.Print(m_printer); }
    qint64 PdfBytes() const { return QFileInfo(m_printer.outputFileName()).size(); }
    const QImage &Image() const { return m_image; }

private:
    ApplicationReady m_application;
    TChart m_chart;
    QTemporaryDir m_dir;
    QPrinter m_printer{QPrinter::HighResolution};
    TChartPreviewPanel m_panel;
    QImage m_image{PreviewSize, QImage::Format_RGB32};
};

void BM_PrintPreview_RepaintWhileDragging(benchmark::State &state)
{
    const ReadingKind kind = ReadingKindOf(state, 0);
    PreviewedVoltageChart preview(kind);
    int step = 0;
    for (auto _ : state) {
        preview.DragStep(++step);
        benchmark::DoNotOptimize(preview.Image().constBits());
    }
    SavePicture(preview.Image(), QStringLiteral("PrintPreview_Drag_%1.png").arg(ReadingKindName(kind)));
}
BENCHMARK(BM_PrintPreview_RepaintWhileDragging)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

void BM_PrintPreview_PrintToPdf(benchmark::State &state)
{
    PreviewedVoltageChart preview(ReadingKindOf(state, 0));
    for (auto _ : state)
        preview.Print();
    state.counters["pdf_KiB"] = double(preview.PdfBytes()) / 1024;
}
BENCHMARK(BM_PrintPreview_PrintToPdf)->Apply(BothReadingKinds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
