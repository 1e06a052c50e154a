#pragma once

#include <QByteArray>

class QImage;

namespace kyr {

// The image as a file of the given kind ("BMP", "PNG").
QByteArray ImageFileBytes(const QImage &image, const char *format);

} // namespace kyr
