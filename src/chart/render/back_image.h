#pragma once

#include "chart/render/render_enums.h"

#include "chart/canvas/rect.h"

#include <QImage>

#include <functional>

namespace kyr {

class TChartCanvas3D;

// Draws a background picture into `rect`: stretched over it, tiled from its top-left corner, or
// at its own size in the middle after `fillBackground` painted the rectangle. Tiles and the
// centred picture are clipped to the rectangle when `clipAllowed`. A null picture draws nothing.
void PaintBackImage(TChartCanvas3D &canvas, const QImage &picture, TChartBackImageMode mode, const TRect &rect,
                    bool clipAllowed, const std::function<void(const TRect &)> &fillBackground);

// The picture with every pixel of its bottom-left pixel's colour made transparent: the way a
// picture flagged transparent is drawn.
QImage WithTransparentBackground(const QImage &picture);

} // namespace kyr
