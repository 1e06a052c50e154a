/*
 * Encodes the image in the named format into a QBuffer backed by the returned array.
 */
#include "chart/file/image_bytes.h"

#include <QBuffer>
#include <QImage>

namespace kyr {

QByteArray ImageFileBytes(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace kyr
