/*
 * Writes the chart as vector graphics by recording it once into a QPicture and replaying that
 * recording onto an SVG generator or a PDF writer. The enhanced flag picks SVG over PDF for files
 * and clipboard alike, and the options page edits that flag directly on the format object.
 */
#include "chart/export/emf_export_format.h"

#include "chart/render/chart.h"
#include "chart/render/chart_title.h"

#include <QBuffer>
#include <QCheckBox>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace kyr {
namespace {

QPicture RecordChart(TChart &chart, QSize size)
{
    return chart.RenderToMetafile({0, 0, size.width(), size.height()});
}

void Play(const QPicture &picture, QPaintDevice &device)
{
    // The painter ends when it leaves scope, which completes the drawing on the device.
    QPainter painter(&device);
    painter.drawPicture(0, 0, picture);
}

// The "&Enhanced" option.
QWidget *EnhancedOption(TEMFExportFormat &format, QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *enhanced = new QCheckBox(QStringLiteral("&Enhanced"), page);
    enhanced->setObjectName(QStringLiteral("CBEnhanced"));
    enhanced->setChecked(format.Enhanced());
    // The lambda holds the format by reference, so the format must outlive the page.
    QObject::connect(enhanced, &QCheckBox::toggled, page, [&format](bool on) { format.SetEnhanced(on); });
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(enhanced);
    layout->addStretch();
    return page;
}

} // namespace

QByteArray ChartSvgBytes(TChart &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QPicture picture = RecordChart(chart, size);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // At the picture's resolution a recorded pixel stays one pixel of the SVG.
    generator.setResolution(picture.logicalDpiX());
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.Title()->Text().join(u' '));
    Play(picture, generator);
    return bytes;
}

QByteArray ChartPdfBytes(TChart &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QPicture picture = RecordChart(chart, size);
    // The PDF uses the recording's resolution so a recorded pixel stays one pixel; the page is
    // given in points: 640x480 at 96 dpi gives 480x360 points, and ExactMatch keeps that size
    // instead of snapping to a standard page.
    const int dpi = picture.logicalDpiX();
    {
        // The writer lives in its own block so that its destruction finishes the PDF into the
        // buffer before the bytes are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setPageSize(QPageSize(QSizeF(size) * 72.0 / dpi, QPageSize::Point, QString(), QPageSize::ExactMatch));
        Play(picture, writer);
    }
    return bytes;
}

QWidget *TEMFExportFormat::CreateOptions(QWidget *parent)
{
    return EnhancedOption(*this, parent);
}

QByteArray TEMFExportFormat::Encode(TChart &chart, QSize size)
{
    return m_enhanced ? ChartSvgBytes(chart, size) : ChartPdfBytes(chart, size);
}

void TEMFExportFormat::FillMimeData(QMimeData &data, TChart &chart, QSize size)
{
    // The vector bytes go under their matching MIME type, plus a raster image of the same size for
    // programs that only take images.
    data.setData(m_enhanced ? QStringLiteral("image/svg+xml") : QStringLiteral("application/pdf"), Encode(chart, size));
    data.setImageData(RenderImage(chart, size));
}

} // namespace kyr
