// The chart editor's "Data" page on the program's voltage chart holding a full day (four lines of
// 86,401 points): opening it until its grid is painted, and the memory it takes beside the chart.
// Goal: at most 200 ms and 5 MB.
#include "voltage_readings.h"

#include "app/window/monitor_charts.h"
#include "chart/editor/series_data_page.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series_list.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

namespace kyr::bench {
namespace {

// The bytes the process has taken from the heap and not given back.
double HeapInUse()
{
    return double(mallinfo2().uordblks);
}

class FullVoltageChart
{
public:
    FullVoltageChart()
    {
        m_chart.setObjectName(QStringLiteral("ctVoltage"));
        m_chart.resize(ChartWidth, ChartHeight);
        ApplyMonitorChartLook(m_chart);
        DesignVoltageChart(m_chart);
        for (int line = 0; line < LineCount; ++line)
            FillWithADay(*m_chart.SeriesList().At(line), Lines(Noisy)[std::size_t(line)]);
    }

    // The page as the editor shows it, painted once.
    std::unique_ptr<TSeriesDataPage> OpenDataPage()
    {
        auto page = std::make_unique<TSeriesDataPage>(m_chart);
        page->resize(414, 261);
        page->show();
        page->repaint();
        return page;
    }

private:
    ApplicationReady m_application;
    TChart m_chart;
};

void BM_DataPage_OpenOnAFullDay(benchmark::State &state)
{
    FullVoltageChart chart;
    double extraBytes = 0;
    for (auto _ : state) {
        const double before = HeapInUse();
        std::unique_ptr<TSeriesDataPage> page = chart.OpenDataPage();
        state.PauseTiming();
        extraBytes = std::max(extraBytes, HeapInUse() - before);
        page.reset();
        state.ResumeTiming();
    }
    state.counters["extra_MiB"] = extraBytes / (1024 * 1024);
    SavePicture(chart.OpenDataPage()->grab().toImage(), QStringLiteral("DataPage_Open.png"));
}
BENCHMARK(BM_DataPage_OpenOnAFullDay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
