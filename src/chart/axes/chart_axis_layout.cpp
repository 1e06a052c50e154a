// Where an axis goes: the room it takes from the plot area, and its click rectangle.
#include "chart/axes/chart_axis.h"

#include "chart/axes/axis_angles.h"
#include "chart/axes/axis_limits.h"
#include "chart/axes/axis_round.h"
#include "chart/canvas/chart_canvas_3d.h"

#include <algorithm>

namespace kyr {

// A horizontal axis sits at the bottom, or at the top when `m_otherSide` is set. A vertical axis
// sits at the left, or at the right when `m_otherSide` is set.
TAxisSide TChartAxis::Side() const
{
    if (m_horizontal)
        return m_otherSide ? TAxisSide::Top : TAxisSide::Bottom;
    return m_otherSide ? TAxisSide::Right : TAxisSide::Left;
}

// The axis pen adds its width plus one, and the ticks add their length. Minor ticks only raise the
// total to their own length and never add to it. For example, pen width 2 and ticks of 4 give 7;
// minor ticks of 10 then give 10.
int TChartAxis::TickSpace() const
{
    int space = 0;
    if (m_axisPen->Visible())
        space += m_axisPen->Width() + 1;
    if (m_ticksPen->Visible())
        space += m_tickLength;
    if (m_minorTicks->Visible())
        space = std::max(space, m_minorTickLength);
    return space;
}

int TChartAxis::TitleAreaSize()
{
    // A nonzero fixed size overrides the measurement. Otherwise the title takes one line height
    // when the angle test passes, or else the full width of its caption.
    if (m_titleSize != 0)
        return m_titleSize;
    TChartCanvas3D &canvas = ParentChart().Canvas();
    canvas.UseFont(*m_title->Font());
    const int angle = m_title->Angle();
    const bool oneLine = m_horizontal ? IsUprightAngle(angle) : IsSidewaysAngle(angle);
    return oneLine ? canvas.FontLineHeight() : canvas.MeasureTextWidth(m_title->Caption());
}

int TChartAxis::AxisSideEdge(const TRect &rect) const
{
    switch (Side()) {
    case TAxisSide::Bottom:
        return rect.Bottom;
    case TAxisSide::Top:
        return rect.Top;
    case TAxisSide::Left:
        return rect.Left;
    case TAxisSide::Right:
        break;
    }
    return rect.Right;
}

// Moves a position into the plot by a percentage of the plot's extent across the axis. For
// example, 10 percent of a height of 200 gives a shift of 20: a bottom axis moves up 20, and a top
// axis, with the sign negated, moves down 20.
int TChartAxis::ShiftByPositionPercent(int position, const TRect &rect) const
{
    if (m_positionPercent == 0)
        return position;
    const int size = m_horizontal ? rect.Height() : rect.Width();
    int shift = RoundHalfEven(m_positionPercent * 0.01 * size);
    if (m_otherSide)
        shift = -shift;
    return m_horizontal ? position - shift : position + shift;
}

void TChartAxis::CutFrom(TRect &rect, int pixels) const
{
    switch (Side()) {
    case TAxisSide::Bottom:
        rect.Bottom -= pixels;
        break;
    case TAxisSide::Top:
        rect.Top += pixels;
        break;
    case TAxisSide::Left:
        rect.Left += pixels;
        break;
    case TAxisSide::Right:
        rect.Right -= pixels;
        break;
    }
}

// Moves a position away from the plot on the axis's side.
int TChartAxis::MovedOutwards(int position, int pixels) const
{
    const TAxisSide side = Side();
    return side == TAxisSide::Bottom || side == TAxisSide::Right ? position + pixels : position - pixels;
}

// With `shrink` false, only records the line, label and title positions, working outwards from the
// edge of `rect`, and leaves `rect` unchanged. With `shrink` true, cuts the title, then the label
// band, then ticks plus wall from `rect`, outermost first. Each position is recorded at the edge
// left after its cut.
void TChartAxis::ReserveSpace(TRect &rect, bool shrink)
{
    DetectDateTime();
    if (!shrink) {
        m_axisLinePos = ShiftByPositionPercent(AxisSideEdge(rect), rect);
        m_labelsPos = MovedOutwards(m_axisLinePos, TickSpace());
        m_labelBandSize = LabelAreaSize();
        m_titlePos = MovedOutwards(m_labelsPos, m_labelBandSize);
        return;
    }
    if (m_isDepthAxis) {
        // A depth-axis title takes no room and is placed at the rectangle's right edge.
        m_titlePos = rect.Right;
    } else if (m_title->Visible() && !m_title->Caption().isEmpty()) {
        CutFrom(rect, TitleAreaSize());
        m_titlePos = AxisSideEdge(rect);
    }
    if (m_labels) {
        m_labelBandSize = LabelAreaSize();
        CutFrom(rect, m_labelBandSize);
        m_labelsPos = AxisSideEdge(rect);
    }
    const int ticks = TickSpace() + ParentChart().WallSizeOf(*this);
    if (ticks > 0)
        CutFrom(rect, ticks);
    // The percentage shift is applied after all the cuts, so it is measured on the remaining
    // rectangle.
    m_titlePos = ShiftByPositionPercent(m_titlePos, rect);
    m_labelsPos = ShiftByPositionPercent(m_labelsPos, rect);
}

TRect TChartAxis::ClickRect() const
{
    const int alongStart = std::min(m_pixelStart, m_pixelEnd);
    const int alongEnd = std::max(m_pixelStart, m_pixelEnd);
    int acrossStart;
    int acrossEnd;
    // The rectangle runs from the labels position to the axis line and then `AxisClickMargin`
    // beyond it, whichever side the labels are on.
    if (m_labelsPos < m_axisLinePos) {
        acrossStart = m_labelsPos;
        acrossEnd = m_axisLinePos + AxisClickMargin;
    } else {
        acrossStart = m_axisLinePos - AxisClickMargin;
        acrossEnd = m_labelsPos;
    }
    if (m_horizontal)
        return {alongStart, acrossStart, alongEnd, acrossEnd};
    return {acrossStart, alongStart, acrossEnd, alongEnd};
}

bool TChartAxis::HitTest(int x, int y) const
{
    return ParentChart().AxisShown(*this) && ClickRect().Contains({x, y});
}

} // namespace kyr
