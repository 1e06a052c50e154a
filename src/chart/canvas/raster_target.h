#pragma once

#include <QRect>

#include <optional>

class QImage;
class QPainter;

namespace kyr {

// The 32-bit image a painter draws on, for code that writes its pixels itself, and the rectangle
// the painter's clip leaves of it.
struct TRasterTarget
{
    QImage *Image = nullptr;
    // The image's first pixel and the bytes from one row to the next.
    uchar *Bits = nullptr;
    qsizetype Stride = 0;
    QRect Clip;
};

// The painter's image when the painter is in a plain state: a raster image of 32 bits per pixel
// with its own pixels, no transform or scaling, full opacity, the copy mode and no clip or a
// rectangular one. Opaque pixels written there are what Qt would write; otherwise none.
std::optional<TRasterTarget> PlainRasterTarget(QPainter &painter);

} // namespace kyr
