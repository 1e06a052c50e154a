#pragma once

#include "chart/export/chart_export_format.h"

namespace kyr {

// Vector pictures: "&Enhanced" writes SVG, plain writes PDF. Both replay the chart's recorded
// picture, so lines and texts stay lines and texts.
class TEMFExportFormat : public TChartExportFormat
{
public:
    QString Description() const override { return QStringLiteral("as &Metafile"); }
    QStringList FileFilters() const override
    {
        return {QStringLiteral("SVG pictures (*.svg)"), QStringLiteral("PDF documents (*.pdf)")};
    }
    QString FileExtension() const override { return m_enhanced ? QStringLiteral("svg") : QStringLiteral("pdf"); }
    int SelectedFilter() const override { return FilterIndex() + (m_enhanced ? 0 : 1); }
    void FilterChosen(int index) override { m_enhanced = index == FilterIndex(); }

    bool Enhanced() const { return m_enhanced; }
    void SetEnhanced(bool on) { m_enhanced = on; }

protected:
    QWidget *CreateOptions(QWidget *parent) override;
    QByteArray Encode(TChart &chart, QSize size) override;
    void FillMimeData(QMimeData &data, TChart &chart, QSize size) override;

private:
    bool m_enhanced = true;
};

// The chart as SVG and as a one-page PDF of its size, a pixel being a pixel of the screen the chart
// is recorded for (1/96 inch at the usual resolution).
QByteArray ChartSvgBytes(TChart &chart, QSize size);
QByteArray ChartPdfBytes(TChart &chart, QSize size);

} // namespace kyr
