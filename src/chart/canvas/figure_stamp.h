#pragma once

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/raster_target.h"

#include <QImage>
#include <QPainter>
#include <QRgb>

#include <optional>
#include <vector>

namespace kyr {

// One figure (a marker, a task's bar, an arrow) recorded once as the pixels the canvas sets for
// it, then copied to every place it goes: a row of pixels is one copy instead of a trip through
// QPainter per figure.
//
// The copies are the pixels the canvas would draw there because, without antialiasing, a shape
// given in whole pixels rasterises the same at every whole-pixel offset, and because a figure is
// only recorded when each pixel it sets is opaque and overwrites what is under it (the copy pen
// mode, a solid brush or none, no 3D projection).
class TFigureStamp
{
public:
    // Records the figure that `draw(origin)` draws through the canvas, in the canvas's state, with
    // its anchor at `origin`; `box` (around the anchor) must hold all of it. False, with nothing
    // recorded, when the figure is not opaque in the sense above or reaches the box's edge.
    template <typename Draw>
    bool Record(TChartCanvas3D &canvas, const QRect &box, Draw &&draw);

    // The recorded pixels with the figure's anchor at `anchor`, within the target's clip.
    void CopyTo(const TRasterTarget &target, QPoint anchor) const;

    // Rows Top..Bottom from the anchor.
    struct TRows
    {
        int Top;
        int Bottom;
    };
    // The figure's rows when it is a solid rectangle, each row the same run of pixels.
    std::optional<TRows> RectangleRows() const;

private:
    // Larger figures (long arrows) are drawn through the canvas: a record would cost more than it saves.
    static constexpr qint64 MaxPixels = 256 * 256;

    // Opaque pixels in one row: m_pixels[Offset] on, at Dx, Dy from the anchor.
    struct TRun
    {
        int Dx;
        int Dy;
        int Length;
        int Offset;
    };

    // Whether the canvas's pen and brush overwrite the pixels they set.
    static bool DrawsOpaque(const TChartCanvas3D &canvas);
    // Takes the runs from m_scratch, whose top left is at `corner` from the anchor.
    bool TakePixels(QPoint corner);
    // CopyTo for a figure that lies within the target's clip.
    void CopyWhole(const TRasterTarget &target, QPoint anchor) const;

    std::vector<TRun> m_runs;
    std::vector<QRgb> m_pixels;
    // The rectangle around the runs, from the anchor.
    QRect m_bounds;
    // The picture the figure is drawn on; kept so that recording again reuses it.
    QImage m_scratch;
};

template <typename Draw>
bool TFigureStamp::Record(TChartCanvas3D &canvas, const QRect &box, Draw &&draw)
{
    m_runs.clear();
    m_pixels.clear();
    m_bounds = QRect();
    if (canvas.Is3D() || box.isEmpty() || qint64(box.width()) * box.height() > MaxPixels)
        return false;
    if (m_scratch.width() < box.width() || m_scratch.height() < box.height())
        m_scratch = QImage(box.size().expandedTo(m_scratch.size()), QImage::Format_ARGB32_Premultiplied);
    m_scratch.fill(Qt::transparent);
    QPainter *surface = canvas.SurfaceHandle();
    bool opaque = false;
    {
        QPainter painter(&m_scratch);
        canvas.SetSurface(&painter);
        draw(-box.topLeft());
        opaque = DrawsOpaque(canvas);
        canvas.SetSurface(surface);
    }
    return opaque && TakePixels(box.topLeft());
}

} // namespace kyr
