/*
 * Paints a panel's frame in layers from the outside in: each layer draws along the edge of one
 * shared rectangle and shrinks it, so the next layer sits just inside.
 */
#include "chart/render/panel_bevels.h"

#include "chart/canvas/chart_canvas_3d.h"

namespace kyr {
namespace {

// Draws `width` nested frames inside `rect` and leaves `rect` inside them.
void PaintFrames(TChartCanvas3D &canvas, TRect &rect, TColor topColor, TColor bottomColor, int width)
{
    canvas.DrawFrame3D(rect, topColor, bottomColor, width);
    // For example rect 0,0,100,80 with width 2 becomes 2,2,98,78.
    rect = rect.Inflated(-width, -width);
}

void PaintBevel(TChartCanvas3D &canvas, TRect &rect, TBevelCut cut, int width)
{
    switch (cut) {
    // No bevel draws nothing and leaves the rectangle unchanged, so the next layer takes its
    // place.
    case bvNone:
        return;
    case bvRaised:
        PaintFrames(canvas, rect, clBtnHighlight, clBtnShadow, width);
        return;
    case bvLowered:
        PaintFrames(canvas, rect, clBtnShadow, clBtnHighlight, width);
        return;
    case bvSpace:
        PaintFrames(canvas, rect, clBtnHighlight, clBtnHighlight, width);
        return;
    }
}

} // namespace

void PaintPanelBevels(TChartCanvas3D &canvas, const TRect &rect, const TPanelBevels &bevels)
{
    // Frames are drawn as plain lines without filling the inside.
    canvas.SetPenMode(pmCopy);
    canvas.SetBrushStyle(bsClear);
    TRect inner = rect;
    if (bevels.SingleLine)
        PaintFrames(canvas, inner, clWindowFrame, clWindowFrame, 1);
    PaintBevel(canvas, inner, bevels.Outer, bevels.Width);
    // A band in clNone is not painted but still takes its BorderWidth, so the inner bevel lands in
    // the same place either way.
    if (bevels.Color != clNone)
        PaintFrames(canvas, inner, bevels.Color, bevels.Color, bevels.BorderWidth);
    else
        inner = inner.Inflated(-bevels.BorderWidth, -bevels.BorderWidth);
    PaintBevel(canvas, inner, bevels.Inner, bevels.Width);
}

} // namespace kyr
