#include "chart/canvas/raster_target.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace kyr {

std::optional<TRasterTarget> PlainRasterTarget(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Image || !painter.paintEngine()
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return std::nullopt;
    auto &image = *static_cast<QImage *>(device);
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return std::nullopt;
    // Writing into shared pixels would detach them from the painter; scaled pixels need Qt.
    if (!image.isDetached() || image.devicePixelRatio() != 1.0 || !painter.transform().isIdentity()
        || painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    TRasterTarget target{&image, image.bits(), image.bytesPerLine(), image.rect()};
    if (!painter.hasClipping())
        return target;
    // An empty region may also be Qt's way of reporting a clip it cannot express; leave that to Qt.
    const QRegion region = painter.clipRegion();
    if (region.rectCount() != 1)
        return std::nullopt;
    target.Clip &= region.boundingRect();
    return target;
}

} // namespace kyr
