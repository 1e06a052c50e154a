// Export of the program's voltage chart holding a full day (four lines of 86,401 points): each
// data format, the native chart file written and read back, and the pictures. The vector files
// also report their size ("bytes").
#include "voltage_readings.h"

#include "app/window/monitor_charts.h"
#include "chart/export/bmp_export_format.h"
#include "chart/export/emf_export_format.h"
#include "chart/export/series_data_html.h"
#include "chart/export/series_data_text.h"
#include "chart/export/series_data_xls.h"
#include "chart/export/series_data_xml.h"
#include "chart/file/native_chart_file.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace kyr::bench {
namespace {

// The voltage chart as the main window designs it, each line holding `points` readings.
class FilledVoltageChart
{
public:
    // Full-day lines go through FillWithADay; any other count adds `points` readings per line, one
    // per second from FirstDay, between BeginBatch and EndBatch, so a count of 0 leaves the
    // designed lines empty.
    explicit FilledVoltageChart(int points)
    {
        chart.resize(ChartWidth, ChartHeight);
        chart.setObjectName(QStringLiteral("ctVoltage"));
        ApplyMonitorChartLook(chart);
        DesignVoltageChart(chart);
        for (int line = 0; line < LineCount; ++line) {
            TChartSeries &series = *chart.SeriesList().At(line);
            const LineReadings &readings = Lines(Noisy)[std::size_t(line)];
            if (points == PointsPerLine) {
                FillWithADay(series, readings);
                continue;
            }
            series.BeginBatch();
            for (int second = 0; second < points; ++second)
                series.AddPoint(FirstDay + second * OneSecond, readings.At(second));
            series.EndBatch();
        }
    }

    // Declared before chart, so it is constructed before the chart and destroyed after it.
    ApplicationReady ready;
    TChart chart;
};

// Built on the first call, which every benchmark makes before its timed loop, so filling the four
// lines is never timed. The one chart is then shared by all benchmarks.
FilledVoltageChart &FullDay()
{
    static FilledVoltageChart day(PointsPerLine);
    return day;
}

// One temporary folder serves the whole run. A name always maps to the same path, so each
// iteration overwrites the file.
QString TempFile(const char *name)
{
    static QTemporaryDir folder;
    return folder.filePath(QString::fromLatin1(name));
}

template <typename Writer>
void WriteData(benchmark::State &state, TChart &chart, const char *file)
{
    Writer writer(chart);
    writer.SetIncludeHeader(true);
    writer.SetIncludeLabels(true);
    for (auto _ : state)
        writer.SaveToFile(TempFile(file));
    // Read after the loop, so the counter is the size of the last file written.
    state.counters["bytes"] = double(QFileInfo(TempFile(file)).size());
}

void BM_DataText(benchmark::State &state)
{
    WriteData<TSeriesDataText>(state, FullDay().chart, "day.txt");
}
BENCHMARK(BM_DataText)->Unit(benchmark::kMillisecond);

void BM_DataXML(benchmark::State &state)
{
    WriteData<TSeriesDataXML>(state, FullDay().chart, "day.xml");
}
BENCHMARK(BM_DataXML)->Unit(benchmark::kMillisecond);

void BM_DataHTML(benchmark::State &state)
{
    WriteData<TSeriesDataHTML>(state, FullDay().chart, "day.htm");
}
BENCHMARK(BM_DataHTML)->Unit(benchmark::kMillisecond);

// A sheet holds 65,536 rows, so the spreadsheet is measured on as many points as fit below the header.
void BM_DataXLS(benchmark::State &state)
{
    // Static, so the chart is filled once and outside the timed loop. Each line gets MaxRows - 1
    // points; with the 65,536 rows named above that is 65,535, plus the header row.
    static FilledVoltageChart sheetFull(TSeriesDataXLS::MaxRows - 1);
    WriteData<TSeriesDataXLS>(state, sheetFull.chart, "day.xls");
}
BENCHMARK(BM_DataXLS)->Unit(benchmark::kMillisecond);

void BM_NativeWrite(benchmark::State &state)
{
    for (auto _ : state)
        SaveChartToFile(FullDay().chart, TempFile("day.plw"), TChartFileContent::WithPoints);
    state.counters["bytes"] = double(QFileInfo(TempFile("day.plw")).size());
}
BENCHMARK(BM_NativeWrite)->Unit(benchmark::kMillisecond);

void BM_NativeRead(benchmark::State &state)
{
    // The file's bytes are made once, before timing, so each iteration measures only loading from
    // memory, not writing or disk reads.
    const QByteArray file = ChartFileBytes(FullDay().chart, TChartFileContent::WithPoints);
    // The chart is designed like the source but holds no points, and each iteration loads the same
    // bytes into it.
    FilledVoltageChart target(0);
    for (auto _ : state)
        LoadChartFromBytes(target.chart, file);
}
BENCHMARK(BM_NativeRead)->Unit(benchmark::kMillisecond);

template <typename Format>
void WritePicture(benchmark::State &state, Format &format, const char *file)
{
    // Every picture format draws the shared full-day chart; the size counter is again taken from
    // the last file written.
    format.SetPanel(&FullDay().chart);
    for (auto _ : state)
        format.SaveToFile(TempFile(file));
    state.counters["bytes"] = double(QFileInfo(TempFile(file)).size());
}

void BM_Bitmap(benchmark::State &state)
{
    TBMPExportFormat format;
    WritePicture(state, format, "day.bmp");
}
BENCHMARK(BM_Bitmap)->Unit(benchmark::kMillisecond);

void BM_Png(benchmark::State &state)
{
    TPNGExportFormat format;
    WritePicture(state, format, "day.png");
}
BENCHMARK(BM_Png)->Unit(benchmark::kMillisecond);

void BM_Svg(benchmark::State &state)
{
    TEMFExportFormat format;
    WritePicture(state, format, "day.svg");
}
BENCHMARK(BM_Svg)->Unit(benchmark::kMillisecond);

void BM_Pdf(benchmark::State &state)
{
    TEMFExportFormat format;
    // The same format class as BM_Svg, differing only in this setting and the file name.
    format.SetEnhanced(false);
    WritePicture(state, format, "day.pdf");
}
BENCHMARK(BM_Pdf)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kyr::bench
