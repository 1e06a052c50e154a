/*
 * Drives a picture export: each public action checks that a chart is set, works out the export
 * size, then hands the chart to the format's Encode or FillMimeData. The options page is made once
 * and kept through a guarded pointer. A process-wide factory list feeds Create, which hands out
 * fresh formats whose filter indexes are laid end to end.
 */
#include "chart/export/chart_export_format.h"

#include "chart/file/file_output.h"
#include "chart/render/chart.h"
#include "chart/series/chart_exception.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace kyr {
namespace {

std::vector<TChartExportFormats::TFactory> &Factories()
{
    static std::vector<TChartExportFormats::TFactory> factories;
    return factories;
}

} // namespace

QWidget *TChartExportFormat::Options(QWidget *parent)
{
    // QPointer turns null when the page is deleted, so a destroyed page is rebuilt on the next
    // call; a format without options gets null here and asks CreateOptions again each time.
    if (!m_options)
        m_options = CreateOptions(parent);
    return m_options;
}

QByteArray TChartExportFormat::AsBytes()
{
    TChart &chart = CheckedPanel();
    return Encode(chart, ExportSize(chart));
}

void TChartExportFormat::SaveToFile(const QString &fileName)
{
    WriteFileBytes(fileName, AsBytes());
}

void TChartExportFormat::CopyToClipboard()
{
    TChart &chart = CheckedPanel();
    auto data = std::make_unique<QMimeData>();
    FillMimeData(*data, chart, ExportSize(chart));
    // The clipboard takes ownership of the mime data, so it is released from the unique_ptr
    // instead of being deleted at scope end.
    QApplication::clipboard()->setMimeData(data.release());
}

QImage TChartExportFormat::RenderImage(TChart &chart, QSize size)
{
    return chart.RenderToBitmap(chart.Color(), {0, 0, size.width(), size.height()});
}

TChart &TChartExportFormat::CheckedPanel() const
{
    if (!m_panel)
        throw ChartException(QStringLiteral("Panel property is not set in Export format"));
    return *m_panel;
}

QSize TChartExportFormat::ExportSize(const TChart &chart) const
{
    // Zero or negative falls back to the chart's size per side: width 0 and height 300 on a
    // 640x480 chart gives 640x300.
    return {m_width > 0 ? m_width : chart.width(), m_height > 0 ? m_height : chart.height()};
}

void TChartExportFormats::Register(TFactory factory)
{
    Factories().push_back(std::move(factory));
}

std::vector<std::unique_ptr<TChartExportFormat>> TChartExportFormats::Create()
{
    std::vector<std::unique_ptr<TChartExportFormat>> formats;
    int filterIndex = 0;
    for (const TFactory &factory : Factories()) {
        formats.push_back(factory());
        formats.back()->SetFilterIndex(filterIndex);
        // Each format's first entry follows all entries of earlier formats: registrations with 1,
        // 1 and 2 filters get indexes 0, 1 and 2.
        filterIndex += static_cast<int>(formats.back()->FileFilters().size());
    }
    return formats;
}

} // namespace kyr
