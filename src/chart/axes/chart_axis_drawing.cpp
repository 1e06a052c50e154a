// Drawing an axis: title, labels, line, ticks, grid, minor ticks and minor grid.
#include "chart/axes/chart_axis.h"

#include "chart/axes/axis_round.h"
#include "chart/axes/chart_axes.h"
#include "chart/canvas/chart_canvas_3d.h"

namespace kyr {

// Runs the whole axis paint in a fixed order: the title first, then the label pass, then
// `DrawLines`. `DrawLines` comes last because its tick, grid and minor passes all iterate
// `m_ticks`, which is cleared here and refilled only with the positions recorded while the labels
// are drawn.
void TChartAxis::DrawAxis(bool placeLine)
{
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    DetectDateTime();
    canvas.UseFont(*m_labelsFont);
    const double step = LabelStep();
    const TRect plot = chart.PlotArea();
    // With `placeLine` false, the axis line stays where `ReserveSpace` last put it.
    if (placeLine)
        m_axisLinePos = ShiftByPositionPercent(AxisSideEdge(plot), plot);

    // A hidden title or an empty caption draws nothing. On a horizontal axis the title is centred
    // along the axis at `m_pixelCenter`, with `m_titlePos` as its offset across. A vertical axis
    // swaps the two, and a depth axis puts it at the plot's bottom edge.
    if (m_title->Visible() && !m_title->Caption().isEmpty()) {
        if (m_isDepthAxis)
            DrawTitle(m_titlePos, plot.Bottom);
        else if (m_horizontal)
            DrawTitle(m_pixelCenter, m_titlePos);
        else
            DrawTitle(m_titlePos, m_pixelCenter);
    }

    // Must be set before `DrawLabels`, which reads `m_exactStepIndex` to accept calendar steps and
    // to round the top label to a calendar boundary.
    m_exactStepIndex = ExactStepIndexFor(step);
    m_ticks.Clear();
    // The labels font is selected again because `DrawTitle` has switched the canvas to the title
    // font.
    canvas.UseFont(*m_labelsFont);
    DrawLabels(step);
    DrawLines();
}

// The background mode is transparent so that only the glyphs are painted and no text box covers
// the plot.
void TChartAxis::DrawTitle(int x, int y)
{
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    canvas.UseFont(*m_title->Font());
    canvas.SetBackgroundMode(bkTransparent);
    // A depth-axis title is painted halfway into the chart's total depth, anchored at its top-left
    // corner.
    if (m_isDepthAxis) {
        canvas.SetTextAlignment(taLeft | taTop);
        canvas.PaintTextAtDepth(x, y, chart.TotalDepth() / 2, m_title->Caption());
        return;
    }
    // Placed exactly like a label at the title's angle, never in exponent style.
    DrawText(x, y, m_title->Caption(), m_title->Angle(), false);
}

// Draws each part with its own pen, in this order: the axis line, the outer ticks, the grid, the
// inner ticks, the minor ticks and the minor grid. The background stays transparent for all of
// them and is set back to opaque at the end.
void TChartAxis::DrawLines()
{
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    canvas.SetBrushStyle(bsClear);
    canvas.SetBackgroundMode(bkTransparent);

    if (m_axisPen->Visible()) {
        canvas.UsePen(*m_axisPen);
        DrawAxisLine();
    }
    if (m_ticksPen->Visible()) {
        canvas.UsePen(*m_ticksPen);
        for (int position : m_ticks)
            DrawTick(position, 1, m_tickLength);
    }
    if (m_grid->Visible())
        DrawGrid();
    // Inner ticks start one pixel on the plot side and have a negated length, so they point into
    // the plot. A length of 0 skips them entirely.
    if (m_ticksInner->Visible() && m_tickInnerLength != 0) {
        canvas.UsePen(*m_ticksInner);
        for (int position : m_ticks)
            DrawTick(position, -1, -m_tickInnerLength);
    }
    // Minor marks are placed relative to the major tick positions, so they need at least one
    // recorded tick.
    if (!m_ticks.IsEmpty() && m_minorTicks->Visible()) {
        canvas.UsePen(*m_minorTicks);
        ForEachMinorPosition([this](int position) { DrawTick(position, 1, m_minorTickLength); });
    }
    if (!m_ticks.IsEmpty() && m_minorGrid->Visible()) {
        canvas.UsePen(*m_minorGrid);
        ForEachMinorPosition([this](int position) { DrawGridLine(position); });
    }
    canvas.SetBackgroundMode(bkOpaque);
}

// The bottom and left lines lie on the front plane (depth 0) and are pushed outwards by this
// axis's wall size. The top and right lines lie on the back plane with no wall offset.
void TChartAxis::DrawAxisLine()
{
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    const int wall = chart.WallSizeOf(*this);
    const int depth = chart.TotalDepth();
    if (m_isDepthAxis) {
        const TRect plot = chart.PlotArea();
        const int y = plot.Bottom + chart.WallSizeOf(m_axes.Bottom());
        canvas.PenMoveToAtDepth(plot.Right, y, 0);
        canvas.PenLineToAtDepth(plot.Right, y, depth);
        return;
    }
    switch (Side()) {
    case TAxisSide::Bottom:
        // The line starts early by the left axis's wall size, so that it reaches the corner of the
        // left wall.
        canvas.HorizontalLineAtDepth(m_pixelStart - chart.WallSizeOf(m_axes.Left()), m_pixelEnd, m_axisLinePos + wall,
                                     0);
        break;
    case TAxisSide::Top:
        canvas.HorizontalLineAtDepth(m_pixelStart, m_pixelEnd, m_axisLinePos, depth);
        break;
    case TAxisSide::Left:
        // The line is extended past its end by the bottom axis's wall size, so that it meets the
        // floor.
        canvas.VerticalLineAtDepth(m_axisLinePos - wall, m_pixelStart, m_pixelEnd + chart.WallSizeOf(m_axes.Bottom()),
                                   0);
        break;
    case TAxisSide::Right:
        canvas.VerticalLineAtDepth(m_axisLinePos, m_pixelStart, m_pixelEnd, depth);
        break;
    }
}

// `offset` 1 starts a tick one pixel off the axis line, and `length` runs away from the plot when
// positive. For example, a bottom axis with `m_axisLinePos` 300, no wall and length 4 draws a tick
// from 301 to 305. Top and left subtract these amounts so that "outwards" still points away from
// the plot.
void TChartAxis::DrawTick(int position, int offset, int length)
{
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    const int wall = chart.WallSizeOf(*this);
    const int depth = chart.TotalDepth();
    // On a depth axis, `position` is a depth coordinate, and the tick is a short horizontal stroke
    // at the plot's bottom edge.
    if (m_isDepthAxis) {
        canvas.HorizontalLineAtDepth(m_axisLinePos + offset, m_axisLinePos + offset + length, chart.PlotArea().Bottom,
                                     position);
        return;
    }
    switch (Side()) {
    case TAxisSide::Bottom:
        canvas.VerticalLineAtDepth(position, m_axisLinePos + offset + wall, m_axisLinePos + offset + wall + length, 0);
        break;
    case TAxisSide::Top:
        canvas.VerticalLineAtDepth(position, m_axisLinePos - offset, m_axisLinePos - offset - length, depth);
        break;
    case TAxisSide::Left:
        canvas.HorizontalLineAtDepth(m_axisLinePos - offset - wall, m_axisLinePos - offset - wall - length, position,
                                     0);
        break;
    case TAxisSide::Right:
        canvas.HorizontalLineAtDepth(m_axisLinePos + offset, m_axisLinePos + offset + length, position, depth);
        break;
    }
}

void TChartAxis::DrawGrid()
{
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    // A grid colour left at `clDefault` is drawn gray.
    if (m_grid->Color() == clDefault)
        canvas.UsePenColor(*m_grid, clGray);
    else
        canvas.UsePen(*m_grid);
    chart.AdjustPenForPrinting();
    // A centred grid gets one line between each pair of neighbouring ticks, so n ticks give n−1
    // lines. For example, ticks at 100 and 151 give 125.5, which rounds half-even to 126.
    if (!m_gridCentered) {
        for (int position : m_ticks)
            DrawGridLine(position);
        return;
    }
    // Halfway between neighbouring labels.
    for (int i = 1; i < m_ticks.Count(); ++i)
        DrawGridLine(RoundHalfEven((m_ticks[i] + m_ticks[i - 1]) * 0.5));
}

// Only positions strictly inside the pixel span get a line, so nothing is drawn over either end of
// the axis.
void TChartAxis::DrawGridLine(int position)
{
    if (!(m_pixelStart < position && position < m_pixelEnd))
        return;
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    const TRect plot = chart.PlotArea();
    // A depth-axis line is drawn twice at that depth: up the left wall and across the floor.
    if (m_isDepthAxis) {
        canvas.VerticalLineAtDepth(plot.Left, plot.Top, plot.Bottom, position);
        canvas.HorizontalLineAtDepth(plot.Left, plot.Right, plot.Bottom, position);
        return;
    }
    if (!chart.View3D()) {
        // One pixel inside the plot area's left or top edge, leaving the frame line free.
        if (m_horizontal)
            canvas.VerticalLine(position, plot.Top + 1, plot.Bottom);
        else
            canvas.HorizontalLine(plot.Left + 1, plot.Right, position);
        return;
    }
    // In 3D, an axis on the other side draws on the back wall only. An axis in front draws on the
    // front plane only. With `AxisBehind`, the line runs from the axis line back through the depth
    // and then along the back wall.
    const int depth = chart.TotalDepth();
    if (m_horizontal) {
        if (m_otherSide) {
            canvas.VerticalLineAtDepth(position, plot.Top, plot.Bottom, depth);
        } else if (chart.AxisBehind()) {
            canvas.DepthLine(position, m_axisLinePos, 0, depth);
            canvas.VerticalLineAtDepth(position, plot.Top, plot.Bottom, depth);
        } else {
            canvas.VerticalLineAtDepth(position, plot.Top, plot.Bottom, 0);
        }
    } else if (m_otherSide) {
        canvas.HorizontalLineAtDepth(plot.Left, plot.Right, position, depth);
    } else if (chart.AxisBehind()) {
        canvas.DepthLine(m_axisLinePos, position, 0, depth);
        // `m_skipBackGrid` keeps the depth segment but leaves out the back-wall part.
        if (!m_skipBackGrid)
            canvas.HorizontalLineAtDepth(plot.Left, plot.Right, position, depth);
    } else {
        canvas.HorizontalLineAtDepth(plot.Left, plot.Right, position, 0);
    }
}

// Calls `visit` for each minor position that lies strictly inside the pixel span. On a linear axis
// each major interval is split into `m_minorTickCount + 1` equal parts. For example, with 3 minor
// ticks and majors at 100 and 200, the fraction is 0.25, the spacing is 25, and the visits are
// 175, 150 and 125.
template <typename Visit>
void TChartAxis::ForEachMinorPosition(Visit visit) const
{
    const int count = m_ticks.Count();
    const double fraction = 1.0 / (m_minorTickCount + 1);
    const auto visitInside = [&](int position) {
        if (m_pixelStart < position && position < m_pixelEnd)
            visit(position);
    };
    // Beyond the outermost labels, with the spacing of the first interval.
    if (!m_logarithmic && count > 1) {
        const double spacing = (m_ticks[1] - m_ticks[0]) * fraction;
        for (int j = 1; j <= m_minorTickCount; ++j) {
            const int offset = RoundHalfEven(spacing * j);
            visitInside(m_ticks[0] - offset);
            visitInside(m_ticks[count - 1] + offset);
        }
    }
    for (int i = 1; i < count; ++i) {
        // The minor values here step linearly from the previous tick's value up to base times that
        // value. For example, base 10, 8 minor ticks and a previous value of 1 give a delta of 1
        // and the values 2 to 9. Values past `m_rangeMax` stop the interval.
        if (m_logarithmic) {
            double value = PixelToValue(m_ticks[i - 1]);
            const double delta = fraction * (m_logarithmicBase * value - value);
            for (int j = 1; j <= m_minorTickCount; ++j) {
                value += delta;
                if (value > m_rangeMax)
                    break;
                visitInside(ValueToPixel(value));
            }
        } else {
            const double spacing = fraction * (m_ticks[i] - m_ticks[i - 1]);
            for (int j = 1; j <= m_minorTickCount; ++j)
                visitInside(m_ticks[i] - RoundHalfEven(j * spacing));
        }
    }
}

} // namespace kyr
