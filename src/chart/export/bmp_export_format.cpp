/*
 * Renders the chart to an image and, for bitmaps, converts it to the depth chosen in the options
 * before encoding it as a BMP file or putting it in clipboard data. Monochrome overrides the
 * chosen depth. The PNG format uses the rendered image in true colour, without conversion.
 */
#include "chart/export/bmp_export_format.h"

#include "chart/export/bmp_options.h"
#include "chart/file/image_bytes.h"
#include "chart/render/chart.h"

#include <QMimeData>

namespace kyr {
namespace {

// Sixteen colours: the standard VGA palette.
QList<QRgb> SixteenColors()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// Fixed thresholds rather than dithering, so that lines stay lines.
constexpr Qt::ImageConversionFlags Conversion = Qt::ThresholdDither | Qt::AvoidDither;

} // namespace

QImage::Format TBMPExportFormat::ImageFormat() const
{
    // Monochrome wins over any entry of the colour list; the options panel disables the list while
    // it is checked.
    if (m_monochrome)
        return QImage::Format_Mono;
    switch (m_colors) {
    case TBMPColors::Bits1:
        return QImage::Format_Mono;
    case TBMPColors::Bits4:
    case TBMPColors::Bits8:
        return QImage::Format_Indexed8;
    case TBMPColors::Bits15:
        return QImage::Format_RGB555;
    case TBMPColors::Bits16:
        return QImage::Format_RGB16;
    case TBMPColors::Bits24:
        return QImage::Format_RGB888;
    case TBMPColors::Default:
    case TBMPColors::Bits32:
        break;
    }
    // Default and Bits32 both end here, at 32-bit RGB.
    return QImage::Format_RGB32;
}

QImage TBMPExportFormat::Bitmap(TChart &chart, QSize size) const
{
    const QImage picture = RenderImage(chart, size);
    // QImage has no 4-bit format, so a 4-bit choice becomes 8-bit indexed, limited to the
    // sixteen-colour table. An 8-bit choice lets the conversion build its own table.
    if (!m_monochrome && m_colors == TBMPColors::Bits4)
        return picture.convertToFormat(QImage::Format_Indexed8, SixteenColors(), Conversion);
    return picture.convertToFormat(ImageFormat(), Conversion);
}

QWidget *TBMPExportFormat::CreateOptions(QWidget *parent)
{
    return new TBMPOptions(*this, parent);
}

QByteArray TBMPExportFormat::Encode(TChart &chart, QSize size)
{
    // Files and clipboard both go through Bitmap, so the saved and the pasted picture have the
    // same depth.
    return ImageFileBytes(Bitmap(chart, size), "BMP");
}

void TBMPExportFormat::FillMimeData(QMimeData &data, TChart &chart, QSize size)
{
    data.setImageData(Bitmap(chart, size));
}

QByteArray TPNGExportFormat::Encode(TChart &chart, QSize size)
{
    return ImageFileBytes(RenderImage(chart, size), "PNG");
}

void TPNGExportFormat::FillMimeData(QMimeData &data, TChart &chart, QSize size)
{
    data.setImageData(RenderImage(chart, size));
}

} // namespace kyr
