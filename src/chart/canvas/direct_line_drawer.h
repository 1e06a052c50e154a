#pragma once

#include <QPoint>
#include <QRgb>

#include <span>

class QPainter;

namespace kyr {

// Draws connected solid lines straight into the 32-bit image a painter draws on: the fast path for
// series lines of tens of thousands of points, which QPainter strokes far too slowly.
//
// Only when the painter is in a plain state (raster image of 32 bits per pixel, no transform,
// full opacity, copy mode, no clip or a rectangular one) does it draw and answer true; otherwise it
// draws nothing and answers false, and the caller draws through QPainter.
//
// Width 1: each segment covers its start pixel and not its end pixel. Width 2 (round ends and joins):
// every pixel whose centre lies less than one pixel from a segment, the pixels Qt sets.
bool DrawLinesDirect(QPainter &painter, std::span<const QPoint> points, QRgb color, int width);

} // namespace kyr
