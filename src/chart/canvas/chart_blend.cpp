/*
 * Snapshots the pixels under a rectangle when constructed, lets the caller draw, then mixes the
 * new pixels with the snapshot and writes them back in Finish. Pixels are read only from QImage
 * surfaces. On any other surface the painter's opacity is lowered instead, and Finish restores it.
 * Finish works once, whether called directly or from the destructor, and does nothing when the
 * constructor had nothing to do.
 */
#include "chart/canvas/chart_blend.h"

#include "chart/canvas/chart_canvas_3d.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kyr {
namespace {

// Pixels can only be read when the painter's device is a QImage; other devices give null.
QImage *ReadableImage(QPainter &painter)
{
    QPaintDevice *device = painter.device();
    return device && device->devType() == QInternal::Image ? static_cast<QImage *>(device) : nullptr;
}

// With p = 0.3, before 200 and after 100: 0.3 * 200 + 0.7 * 100 = 130.
int Mix(float p, int before, int after)
{
    return int(std::lround(p * float(before) + (1.0f - p) * float(after)));
}

} // namespace

TChartBlend::TChartBlend(TChartCanvas3D &canvas, const TRect &rect, int transparency)
    : m_canvas(canvas)
    , m_transparency(std::clamp(transparency, 0, 100))
{
    // Only left and top are clamped here; the intersection with the image bounds the other edges.
    const TRect area{std::max(rect.Left, 0), std::max(rect.Top, 0), rect.Right, rect.Bottom};
    QPainter *painter = canvas.ActivePainter();
    if (area.IsEmpty() || m_transparency == 0 || !painter) {
        m_finished = true;
        return;
    }
    if (QImage *image = ReadableImage(*painter)) {
        // The rectangle is mapped through the painter's current transform into device pixels, so
        // the snapshot covers where the shape will land.
        m_deviceRect = painter->transform().mapRect(area.ToQRect()).intersected(image->rect());
        if (m_deviceRect.isEmpty()) {
            m_finished = true;
            return;
        }
        m_before = image->copy(m_deviceRect).convertToFormat(QImage::Format_RGB32);
    } else {
        m_usesOpacity = true;
        m_savedOpacity = painter->opacity();
        // Multiplies onto the existing opacity: 30 percent transparency at opacity 1 gives 0.7.
        painter->setOpacity(m_savedOpacity * (1.0 - m_transparency / 100.0));
    }
}

TChartBlend::~TChartBlend()
{
    Finish();
}

void TChartBlend::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    QPainter *painter = m_canvas.ActivePainter();
    if (!painter)
        return;
    if (m_usesOpacity) {
        painter->setOpacity(m_savedOpacity);
        return;
    }
    // If the bound surface is not an image by now, nothing is mixed.
    QImage *image = ReadableImage(*painter);
    if (!image)
        return;

    QImage mixed = image->copy(m_deviceRect).convertToFormat(QImage::Format_RGB32);
    const float p = float(m_transparency) / 100.0f;
    for (int y = 0; y < mixed.height(); ++y) {
        auto *after = reinterpret_cast<QRgb *>(mixed.scanLine(y));
        const auto *before = reinterpret_cast<const QRgb *>(m_before.constScanLine(y));
        for (int x = 0; x < mixed.width(); ++x) {
            after[x] = qRgb(Mix(p, qRed(before[x]), qRed(after[x])), Mix(p, qGreen(before[x]), qGreen(after[x])),
                            Mix(p, qBlue(before[x]), qBlue(after[x])));
        }
    }
    // m_deviceRect is already in device pixels, and Source composition makes the mixed pixels
    // replace the old ones rather than blend with them again.
    painter->save();
    painter->resetTransform();
    painter->setOpacity(1.0);
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(m_deviceRect.topLeft(), mixed);
    painter->restore();
}

} // namespace kyr
