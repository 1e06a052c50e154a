// The walls of a chart and the background picture inside its plot area.
#include "chart/render/custom_chart.h"

#include "chart/render/wall_painting.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_series.h"

namespace kyr {

bool TCustomChart::WallsWanted() const
{
    // Example: one active series that needs no axes and one inactive series that does gives false;
    // any active series that needs axes gives true at once, and no active series at all gives
    // true.
    bool anyActive = false;
    for (const TChartSeries *series : SeriesList()) {
        if (!series->Active())
            continue;
        if (series->NeedsAxes())
            return true;
        anyActive = true;
    }
    return !anyActive;
}

int TCustomChart::WallSizeOf(const TChartAxis &axis) const
{
    // Only the left and bottom walls give an axis thickness to make room for; every other axis,
    // and every axis while 3D walls are not drawn, gets 0.
    if (!Walls3DDrawn())
        return 0;
    if (&axis == LeftAxis())
        return m_leftWall->Size();
    if (&axis == BottomAxis())
        return m_bottomWall->Size();
    return 0;
}

bool TCustomChart::LeftWallBehind() const
{
    const TView3DOptions &view = View3DOptions();
    // Example: rotation 270 puts the left wall behind and PaintWalls draws it; 260 leaves it in
    // front, so PaintWallsInFront draws it after the series.
    return view.Orthogonal() || view.Rotation() > 269;
}

void TCustomChart::PaintWalls()
{
    if (!WallsWanted())
        return;
    TChartCanvas3D &canvas = Canvas();
    // In 2D only the back wall is drawn, flat over the plot area, with the inside picture on top
    // of it.
    if (!View3D()) {
        if (!m_backWall->Visible())
            return;
        PaintFlatBackWall(canvas, *m_backWall, PlotArea());
        PaintBackImageInside();
        return;
    }
    if (!m_view3DWalls)
        return;
    const TWallBounds bounds{PlotArea(), DepthSizes().TotalDepth, m_leftWall->Size(), m_bottomWall->Size(),
                             m_backWall->Size()};
    // Back to front: the right wall only when it is behind, then the back wall and its picture,
    // the left wall when behind, then the bottom wall.
    if (m_rightWall->Visible() && !RightWallInFront(canvas, bounds))
        PaintWallSolid(canvas, *m_rightWall, RightWallSolid(bounds, m_rightWall->Size()));
    if (m_backWall->Visible()) {
        PaintWallSolid(canvas, *m_backWall, BackWallSolid(bounds));
        PaintBackImageInside();
    }
    if (m_leftWall->Visible() && LeftWallBehind())
        PaintWallSolid(canvas, *m_leftWall, LeftWallSolid(bounds));
    if (m_bottomWall->Visible())
        PaintWallSolid(canvas, *m_bottomWall, BottomWallSolid(bounds));
}

void TCustomChart::PaintWallsInFront()
{
    // Draws the walls that PaintWalls skipped because they stand in front, so they cover the
    // series.
    if (!Walls3DDrawn())
        return;
    TChartCanvas3D &canvas = Canvas();
    const TWallBounds bounds{PlotArea(), DepthSizes().TotalDepth, m_leftWall->Size(), m_bottomWall->Size(),
                             m_backWall->Size()};
    if (m_rightWall->Visible() && RightWallInFront(canvas, bounds))
        PaintWallSolid(canvas, *m_rightWall, RightWallSolid(bounds, m_rightWall->Size()));
    if (m_leftWall->Visible() && !LeftWallBehind())
        PaintWallSolid(canvas, *m_leftWall, LeftWallSolid(bounds));
}

void TCustomChart::PaintBackImageInside()
{
    if (BackImage().isNull() || !BackImageInside())
        return;
    // Inside the frame line at the top and left, at the back of the depth in 3D.
    const TRect plot = PlotArea();
    // With a visible back-wall pen the picture starts one pixel in, leaving the frame line
    // uncovered.
    const int inset = m_backWall->Pen()->Visible() ? 1 : 0;
    const int depth = DepthSizes().TotalDepth;
    const QPoint topLeft = Canvas().ProjectPoint(plot.Left + inset, plot.Top + inset, depth);
    const QPoint bottomRight = Canvas().ProjectPoint(plot.Right, plot.Bottom, depth);
    PaintBackImageIn({topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y()});
}

} // namespace kyr
