// Clipping of the canvas. Clips do not nest: one slot keeps the clip that was in force before the
// last clip call, and RemoveClip puts it back (or removes all clipping when there was none).
#include "chart/canvas/chart_canvas_3d.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

namespace kyr {

void TChartCanvas3D::SaveClipAndIntersect(const QRegion &region)
{
    QPainter *painter = ActivePainter();
    if (!painter)
        return;
    if (painter->hasClipping()) {
        m_savedClip = painter->clipRegion();
        painter->setClipRegion(region, Qt::IntersectClip);
    } else {
        // Intersecting with no clip would clip right but make clipRegion() report an empty region.
        m_savedClip.reset();
        painter->setClipRegion(region);
    }
}

void TChartCanvas3D::ClipToRect(const TRect &rect)
{
    SaveClipAndIntersect(QRegion(rect.Normalized().ToQRect()));
}

void TChartCanvas3D::ClipToRoundRect(const TRect &rect, int corner)
{
    QPainterPath path;
    path.addRoundedRect(rect.Normalized().ToQRect(), corner / 2.0, corner / 2.0);
    SaveClipAndIntersect(QRegion(path.toFillPolygon().toPolygon()));
}

void TChartCanvas3D::ClipToEllipse(const TRect &rect)
{
    SaveClipAndIntersect(QRegion(rect.Normalized().ToQRect(), QRegion::Ellipse));
}

void TChartCanvas3D::ClipToPolygon(std::span<const QPoint> points)
{
    SaveClipAndIntersect(QRegion(QPolygon(QList<QPoint>(points.begin(), points.end()))));
}

void TChartCanvas3D::ClipToBox(const TRect &rect, int z0, int z1)
{
    const TRect inner{rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom - 1};
    if (!Is3D()) {
        ClipToRect(inner);
        return;
    }
    // The screen area the box covers between its two depths.
    QPolygon corners;
    for (const int z : {z0, z1}) {
        corners << ProjectPoint(inner.Left, inner.Top, z) << ProjectPoint(inner.Right, inner.Top, z)
                << ProjectPoint(inner.Right, inner.Bottom, z) << ProjectPoint(inner.Left, inner.Bottom, z);
    }
    ClipToRect(TRect::FromQRect(corners.boundingRect()));
}

void TChartCanvas3D::RemoveClip()
{
    QPainter *painter = ActivePainter();
    if (!painter)
        return;
    if (m_savedClip)
        painter->setClipRegion(*m_savedClip);
    else // not setClipping(false): Qt then mishandles the next non-rectangular clip
        painter->setClipRegion(QRegion(), Qt::NoClip);
    m_savedClip.reset();
}

} // namespace kyr
