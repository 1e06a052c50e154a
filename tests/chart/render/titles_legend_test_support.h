#pragma once

#include "render_test_support.h"

#include "chart/canvas/chart_font.h"

#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace kyr::test {

// Text sizes of a font as the chart's canvas measures them on a picture.
struct TextMetrics
{
    int lineHeight = 0;
    int spaceWidth = 0;
    std::vector<int> widths;
};

inline TextMetrics Measure(const TChartFont &font, const QStringList &texts = {})
{
    QImage surface(8, 8, QImage::Format_RGB32);
    QPainter painter(&surface);
    TChartCanvas3D canvas;
    canvas.SetSurface(&painter);
    canvas.UseFont(font);
    TextMetrics metrics;
    metrics.lineHeight = canvas.FontLineHeight();
    metrics.spaceWidth = canvas.MeasureTextWidth(QStringLiteral(" "));
    for (const QString &text : texts)
        metrics.widths.push_back(canvas.MeasureTextWidth(text));
    canvas.SetSurface(nullptr);
    return metrics;
}

// Rows of `area` that hold a pixel other than `background`.
inline std::vector<int> InkedRows(const QImage &picture, const TRect &area, TColor background = clWhite)
{
    std::vector<int> rows;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            if (PixelColor(picture, x, y) != background) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// A flat white 600 x 400 chart without bevel and without axes, which records its plot area
// before the titles and legend take their room (start) and when the series are drawn (plot).
class TitlesLegendTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeFlat(chart, 600, 400);
        chart.SetBevelOuter(bvNone);
        chart.SetColor(clWhite);
        chart.SetAxisVisible(false);
        chart.OnBeforeDrawChart = [this](TCustomAxisPanel &sender) { start = sender.PlotArea(); };
        chart.OnBeforeDrawSeries = [this](TCustomAxisPanel &sender) { plot = sender.PlotArea(); };
    }

    TestLineSeries &Add(const QString &title, TColor color = clRed)
    {
        TestLineSeries &series = AddSeries(chart, color, {{0, 1}, {1, 2}});
        series.SetTitle(title);
        return series;
    }

    QImage Draw() { return chart.RenderToBitmap(clWhite, chart.GetPanelRect()); }

    TChart chart;
    TRect start;
    TRect plot;
};

} // namespace kyr::test
