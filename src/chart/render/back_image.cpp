/*
 * Draws a chart's background picture stretched, tiled or centred, and prepares pictures flagged
 * transparent. Stretching draws at once; tiling and centring run under a clip scope, which removes
 * its clip when the drawing ends.
 */
#include "chart/render/back_image.h"

#include "chart/render/canvas_clip_scope.h"

#include "chart/canvas/chart_canvas_3d.h"

namespace kyr {
namespace {

void TilePicture(TChartCanvas3D &canvas, const QImage &picture, const TRect &rect)
{
    // A zero-sized picture would never advance the loops below.
    if (picture.width() <= 0 || picture.height() <= 0)
        return;
    // Tiles start at the top-left corner and may overhang the right and bottom edges; the clip
    // trims them when it is allowed.
    for (int y = rect.Top; y < rect.Bottom; y += picture.height())
        for (int x = rect.Left; x < rect.Right; x += picture.width())
            canvas.DrawGraphic(x, y, picture);
}

void CenterPicture(TChartCanvas3D &canvas, const QImage &picture, const TRect &rect)
{
    // For a 100-pixel-wide picture in a 60-pixel-wide rectangle at Left 10, x is 10 + (60 - 100) /
    // 2 = -10, so a larger picture overhangs both sides equally.
    canvas.DrawGraphic(rect.Left + (rect.Width() - picture.width()) / 2,
                       rect.Top + (rect.Height() - picture.height()) / 2, picture);
}

} // namespace

void PaintBackImage(TChartCanvas3D &canvas, const QImage &picture, TChartBackImageMode mode, const TRect &rect,
                    bool clipAllowed, const std::function<void(const TRect &)> &fillBackground)
{
    if (picture.isNull())
        return;
    if (mode == pbmStretch) {
        canvas.StretchGraphic(rect, picture);
        return;
    }
    TCanvasClipScope clip(canvas, rect, clipAllowed);
    if (mode == pbmTile) {
        TilePicture(canvas, picture, rect);
    } else {
        fillBackground(rect);
        CenterPicture(canvas, picture, rect);
    }
}

QImage WithTransparentBackground(const QImage &picture)
{
    if (picture.isNull())
        return picture;
    // The colour of the bottom-left pixel is the one treated as background.
    const QRgb background = picture.pixel(0, picture.height() - 1);
    // ARGB32 gives every pixel an alpha channel that the loop can clear.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == background)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}

} // namespace kyr
