/*
 * Lays out and paints one chart title, then gives the room left over to the plot. DrawTitle sizes
 * the box from the current plot area, or keeps the custom rectangle. It measures the lines with
 * the title's font, then paints the box and the text. A title that is not custom-positioned then
 * shrinks the chart's plot area.
 */
#include "chart/render/chart_title.h"

#include "chart/render/custom_chart_panel.h"

#include "chart/canvas/chart_canvas_3d.h"

#include <algorithm>

namespace kyr {

TChartTitle::TChartTitle(TCustomChartPanel &chart, bool onTop)
    : TChartCustomShapePosition(&chart)
    , m_chart(chart)
    , m_onTop(onTop)
{
    Font()->SetColor(clBlue);
    SetTransparent(true);
}

TChartFootTitle::TChartFootTitle(TCustomChartPanel &chart) : TChartTitle(chart, false)
{
    Font()->SetColor(clRed);
    Font()->SetStyle(fsItalic);
}

int TChartTitle::FrameWidth() const
{
    if (Bevel() != bvNone)
        return BevelWidth();
    // A frame of the default colour counts as no frame.
    return Frame()->Visible() && Frame()->Color() != clDefault ? Frame()->Width() : 0;
}

void TChartTitle::DrawTitle()
{
    if (!Visible() || m_text.isEmpty())
        return;
    TChartCanvas3D &canvas = m_chart.Canvas();
    const int fw = FrameWidth();
    const int lineCount = int(m_text.size());

    TRect box = ShapeRect();
    // A laid-out title starts from the current plot area, so it sits inside whatever room earlier
    // titles left.
    if (!CustomPosition()) {
        box = m_chart.PlotArea();
        if (m_onTop)
            box.Top += fw;
    }
    canvas.UseFont(*Font());
    canvas.SetTextAlignment(taLeft | taTop);
    const int lineHeight = canvas.FontLineHeight();
    // Top and custom titles grow downward from their top edge; foot titles grow upward from the
    // plot's bottom edge.
    if (m_onTop || CustomPosition())
        box.Bottom = box.Top + lineCount * lineHeight;
    else
        box.Top = box.Bottom - lineCount * lineHeight;
    if (!CustomPosition())
        box = box.Inflated(fw, fw);

    const int wWidth = canvas.MeasureTextWidth(QStringLiteral("W"));
    if (m_adjustFrame) {
        int longest = 0;
        for (const QString &line : m_text)
            longest = std::max(longest, canvas.MeasureTextWidth(line));
        // The width of one "W" pads the text, half on each side, as the placement of the lines
        // below uses.
        const int width = wWidth + fw + longest;
        switch (m_alignment) {
        case taLeftJustify:
            box.Right = box.Left + width;
            break;
        case taRightJustify:
            box.Left = box.Right - width;
            break;
        case taCenter: {
            // A custom centred box first takes the text width from its left edge, so the centring
            // below leaves it at that edge.
            if (CustomPosition())
                box.Right = box.Left + width;
            const int centre = (box.Left + box.Right) / 2;
            box.Left = centre - width / 2;
            box.Right = centre + width / 2;
            break;
        }
        }
    }
    SetShapeRect(box);
    PaintShape(canvas);

    canvas.SetBackgroundMode(bkTransparent);
    for (int i = 0; i < lineCount; ++i) {
        const QString &line = m_text[i];
        // Foot lines are placed upward from the box's bottom, so the first line sits lowest.
        const int y = m_onTop ? box.Top + fw + i * lineHeight : box.Bottom - lineHeight - (i * lineHeight + fw);
        int x = 0;
        switch (m_alignment) {
        case taLeftJustify:
            x = box.Left + wWidth / 2;
            break;
        case taRightJustify:
            x = box.Right - canvas.MeasureTextWidth(line) - wWidth / 2;
            break;
        case taCenter:
            x = (box.Left + box.Right) / 2 - canvas.MeasureTextWidth(line) / 2;
            break;
        }
        canvas.PaintText(x, y, line);
    }

    if (CustomPosition())
        return;
    // The gap between title and plot is 5 pixels plus the frame width, plus the shadow size for an
    // opaque title.
    const int gap = 5 + fw + (Transparent() ? 0 : ShadowSize());
    TRect plot = m_chart.PlotArea();
    // For a foot, the plot's bottom becomes the box bottom minus the gap minus the lines' height:
    // box bottom 400, gap 7 and two 15-pixel lines give 363.
    if (m_onTop)
        plot.Top = box.Bottom + gap;
    else
        plot.Bottom = box.Bottom - gap - lineCount * lineHeight;
    m_chart.SetPlotArea(plot);
}

} // namespace kyr
