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

void PlayChart(TChart &chart, QSize size, QPaintDevice &device)
{
    const QPicture picture = chart.RenderToMetafile({0, 0, size.width(), size.height()});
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
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.Title()->Text().join(u' '));
    PlayChart(chart, size, generator);
    return bytes;
}

QByteArray ChartPdfBytes(TChart &chart, QSize size)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        PlayChart(chart, size, writer);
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
    data.setData(m_enhanced ? QStringLiteral("image/svg+xml") : QStringLiteral("application/pdf"), Encode(chart, size));
    data.setImageData(RenderImage(chart, size));
}

} // namespace kyr
