/*
 * Fills a rectangle with a two- or three-colour ramp. Round corners are handled by clipping the
 * canvas before filling and removing the clip afterwards. A middle colour applies only to the four
 * straight directions, where it is drawn as two half-rectangles, each a two-colour ramp in the
 * same direction.
 */
#include "chart/canvas/chart_gradient.h"

#include "chart/canvas/chart_canvas_3d.h"

namespace kyr {

TCustomChartGradient::TCustomChartGradient(TChartRepaintTarget *owner, const TGradientDefaults &defaults)
    : TChartStyleObject(owner)
    , m_direction(defaults.Direction)
    , m_startColor(defaults.StartColor)
    , m_endColor(defaults.EndColor)
{
}

void TCustomChartGradient::PaintGradient(TChartCanvas3D &canvas, const TRect &rect, int roundCorner) const
{
    const bool clipped = roundCorner > 0;
    if (clipped)
        canvas.ClipToRoundRect(rect, roundCorner);

    const bool vertical = m_direction == gdTopBottom || m_direction == gdBottomTop;
    const bool horizontal = m_direction == gdLeftRight || m_direction == gdRightLeft;
    // Diagonal and other directions ignore MidColor and get a single ramp.
    if (!HasMidColor() || !(vertical || horizontal)) {
        canvas.FillGradient(rect, m_startColor, m_endColor, m_direction);
    } else {
        // Two halves meeting in the middle colour; the half nearer the start colour's edge gets it.
        const TRect r = rect.Normalized();
        TRect first = r; // upper or left half
        TRect second = r; // lower or right half
        if (vertical) {
            // The split uses the integer midpoint of the normalised rect: Top 0, Bottom 11 ends
            // the first half and starts the second at 5.
            first.Bottom = second.Top = (r.Top + r.Bottom) / 2;
        } else {
            first.Right = second.Left = (r.Left + r.Right) / 2;
        }
        const bool startInSecond = m_direction == gdTopBottom || m_direction == gdLeftRight;
        if (startInSecond) {
            canvas.FillGradient(first, m_midColor, m_endColor, m_direction);
            canvas.FillGradient(second, m_startColor, m_midColor, m_direction);
        } else {
            canvas.FillGradient(first, m_startColor, m_midColor, m_direction);
            canvas.FillGradient(second, m_midColor, m_endColor, m_direction);
        }
    }

    if (clipped)
        canvas.RemoveClip();
}

} // namespace kyr
