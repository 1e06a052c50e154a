/*
 * Builds the 3D geometry of a chart's back, left, bottom and right walls from the plot area, the
 * total depth and the wall thicknesses, then paints walls flat or through a 3D canvas. Each wall
 * function gives a plane when its thickness is below one and a box otherwise. PaintWallSolid
 * projects the four corners, paints the gradient clipped to that outline, then draws the polygon
 * or the box. Pen and brush come from the wall through UseWallStyle.
 */
#include "chart/render/wall_painting.h"

#include "chart/render/chart_wall.h"
#include "chart/render/panel_brush.h"

#include "chart/canvas/chart_blend.h"
#include "chart/canvas/chart_canvas_3d.h"

#include <QPolygon>

#include <optional>

namespace kyr {
namespace {

TWallSolid Plane(TWallSolid::Corner a, TWallSolid::Corner b, TWallSolid::Corner c, TWallSolid::Corner d)
{
    // IsBox stays false, so the Box and Z fields are left unused.
    TWallSolid solid;
    solid.Outline = {a, b, c, d};
    return solid;
}

TWallSolid Box(const TRect &box, int z0, int z1)
{
    // The outline is the box's front face at z0; the box reaches back to z1.
    TWallSolid solid = Plane({box.Left, box.Top, z0}, {box.Right, box.Top, z0}, {box.Right, box.Bottom, z0},
                             {box.Left, box.Bottom, z0});
    solid.IsBox = true;
    solid.Box = box;
    solid.Z0 = z0;
    solid.Z1 = z1;
    return solid;
}

// A vertical plane along the depth at column x.
TWallSolid DepthPlane(int x, int top, int bottom, int z0, int z1)
{
    return Plane({x, top, z0}, {x, top, z1}, {x, bottom, z1}, {x, bottom, z0});
}

// The wall's pen, and its brush in its colour over the brush colour (none when transparent).
void UseWallStyle(TChartCanvas3D &canvas, const TCustomChartWall &wall)
{
    // The brush goes through UsePanelBrush so a hatch whose colour matches the brush colour still
    // shows.
    canvas.UsePen(*wall.Frame());
    if (wall.Transparent())
        canvas.SetBrushStyle(bsClear);
    else
        UsePanelBrush(canvas, *wall.Brush(), wall.Color(), wall.Brush()->Color());
}

} // namespace

TWallSolid BackWallSolid(const TWallBounds &bounds)
{
    const TRect &plot = bounds.Plot;
    const int depth = bounds.Depth;
    // A thin back wall is a plane at the full depth. A thick one is a box behind it, widened left
    // by LeftSize and down by BottomSize over the ends of those walls: plot 50,20,350,200,
    // LeftSize 5, BottomSize 4, depth 30, BackSize 6 gives box 45,20,350,204 from z 30 to 36.
    if (bounds.BackSize < 1)
        return Plane({plot.Left, plot.Top, depth}, {plot.Right, plot.Top, depth}, {plot.Right, plot.Bottom, depth},
                     {plot.Left, plot.Bottom, depth});
    return Box({plot.Left - bounds.LeftSize, plot.Top, plot.Right, plot.Bottom + bounds.BottomSize}, depth,
               depth + bounds.BackSize);
}

TWallSolid LeftWallSolid(const TWallBounds &bounds)
{
    const TRect &plot = bounds.Plot;
    // The left wall reaches down by BottomSize to meet the bottom wall's thickness.
    const int bottom = plot.Bottom + bounds.BottomSize;
    if (bounds.LeftSize < 1)
        return DepthPlane(plot.Left, plot.Top, bottom, 0, bounds.Depth);
    return Box({plot.Left - bounds.LeftSize, plot.Top, plot.Left, bottom}, 0, bounds.Depth);
}

TWallSolid BottomWallSolid(const TWallBounds &bounds)
{
    const TRect &plot = bounds.Plot;
    const int depth = bounds.Depth;
    if (bounds.BottomSize < 1)
        return Plane({plot.Left, plot.Bottom, 0}, {plot.Right, plot.Bottom, 0}, {plot.Right, plot.Bottom, depth},
                     {plot.Left, plot.Bottom, depth});
    // A thick bottom wall sits below the plot area, spanning the depth from front to back.
    return Box({plot.Left, plot.Bottom, plot.Right, plot.Bottom + bounds.BottomSize}, 0, depth);
}

TWallSolid RightWallSolid(const TWallBounds &bounds, int size)
{
    const TRect &plot = bounds.Plot;
    const int bottom = plot.Bottom + bounds.BottomSize;
    // The right wall spans one more unit of depth than the left and bottom walls.
    if (size < 1)
        return DepthPlane(plot.Right, plot.Top, bottom, 0, bounds.Depth + 1);
    return Box({plot.Right, plot.Top, plot.Right + size, bottom}, 0, bounds.Depth + 1);
}

bool RightWallInFront(const TChartCanvas3D &canvas, const TWallBounds &bounds)
{
    const TRect &plot = bounds.Plot;
    // The far point is the right edge's bottom at the back of the back wall, the near point its
    // top at the front; the wall counts as in front when the far point does not project left of
    // the near one.
    const QPoint far = canvas.ProjectPoint(plot.Right, plot.Bottom + bounds.BottomSize, bounds.BackSize + bounds.Depth);
    const QPoint near = canvas.ProjectPoint(plot.Right, plot.Top, 0);
    return far.x() >= near.x();
}

void PaintFlatBackWall(TChartCanvas3D &canvas, const TCustomChartWall &wall, const TRect &plot)
{
    // The outline runs on the plot area's edge pixels, the right and bottom ones included.
    const TRect rect{plot.Left, plot.Top, plot.Right + 1, plot.Bottom + 1};
    UseWallStyle(canvas, wall);
    // The blend is opened before drawing so everything drawn into rect up to Finish is mixed with
    // what lay below; with Transparency 0 none is made.
    std::optional<TChartBlend> blend;
    if (wall.Transparency() > 0)
        blend.emplace(canvas, rect, wall.Transparency());
    // The gradient takes the place of the brush fill, so the brush is cleared and DrawRect only
    // adds the outline.
    if (wall.Gradient()->Visible() && !wall.Transparent()) {
        wall.Gradient()->PaintGradient(canvas, rect);
        canvas.SetBrushStyle(bsClear);
    }
    canvas.DrawRect(rect);
    if (blend)
        blend->Finish();
}

void PaintWallSolid(TChartCanvas3D &canvas, const TCustomChartWall &wall, const TWallSolid &solid)
{
    UseWallStyle(canvas, wall);
    QPolygon outline;
    for (const TWallSolid::Corner &corner : solid.Outline)
        outline << canvas.ProjectPoint(corner.X, corner.Y, corner.Z);
    // The gradient fills the outline's bounding box, but the clip lets only the wall's projected
    // shape receive it; the clip is removed before the outline is drawn.
    if (wall.Gradient()->Visible() && !wall.Transparent()) {
        canvas.ClipToPolygon(outline);
        wall.Gradient()->PaintGradient(canvas, TRect::FromQRect(outline.boundingRect()));
        canvas.RemoveClip();
        canvas.SetBrushStyle(bsClear);
    }
    if (!solid.IsBox) {
        canvas.DrawPolygon(outline);
        return;
    }
    // Sides are shaded only for a box filled with a brush without an image; a transparent wall, or
    // one whose gradient cleared the brush, gets no dark sides.
    const bool darkSides = wall.Dark3D() && canvas.BrushStyle() != bsClear && wall.Brush()->Image().isNull();
    canvas.DrawBox(solid.Box.Left, solid.Box.Right, solid.Box.Top, solid.Box.Bottom, solid.Z0, solid.Z1, darkSides);
}

} // namespace kyr
