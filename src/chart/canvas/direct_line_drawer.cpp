#include "direct_line_drawer.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace kyr {
namespace {

// Coordinates beyond this are left to Qt, so the integer steps below cannot overflow.
constexpr int CoordinateLimit = 1 << 24;

class PixelTarget {
public:
    PixelTarget(QImage &image, const QRect &clip, QRgb color)
        : m_bits(image.bits()), m_stride(image.bytesPerLine()), m_clip(clip), m_color(color)
    {
    }

    const QRect &Clip() const { return m_clip; }

    void Plot(int x, int y)
    {
        if (m_clip.contains(x, y))
            Row(y)[x] = m_color;
    }

    // The 2 x 2 nib (x - 1 .. x, y - 1 .. y).
    void PlotNib(int x, int y)
    {
        if (x > m_clip.left() && x <= m_clip.right() && y > m_clip.top() && y <= m_clip.bottom()) {
            Row(y)[x] = Row(y)[x - 1] = Row(y - 1)[x] = Row(y - 1)[x - 1] = m_color;
            return;
        }
        Plot(x, y);
        Plot(x - 1, y);
        Plot(x, y - 1);
        Plot(x - 1, y - 1);
    }

private:
    QRgb *Row(int y) { return reinterpret_cast<QRgb *>(m_bits + qsizetype(y) * m_stride); }

    uchar *m_bits;
    qsizetype m_stride;
    QRect m_clip;
    QRgb m_color;
};

// Narrows [first, last] to the steps whose major coordinate start + step * direction lies within
// [low, high].
void VisibleSteps(int start, int direction, int low, int high, qint64 &first, qint64 &last)
{
    const qint64 toLow = qint64(low) - start;
    const qint64 toHigh = qint64(high) - start;
    first = std::max(first, direction > 0 ? toLow : -toHigh);
    last = std::min(last, direction > 0 ? toHigh : -toLow);
}

void DrawSegment(PixelTarget &target, QPoint from, QPoint to, int width)
{
    const qint64 dx = qint64(to.x()) - from.x();
    const qint64 dy = qint64(to.y()) - from.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const qint64 steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0)
        return;
    const int majorStep = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const qint64 minorDelta = xMajor ? dy : dx;
    const int minorStep = minorDelta < 0 ? -1 : 1;
    const qint64 rise = std::llabs(minorDelta);

    // Only the steps whose pixel (or nib, reaching one pixel left and up) can touch the clip.
    qint64 first = 0;
    qint64 last = width == 1 ? steps - 1 : steps;
    const QRect &clip = target.Clip();
    const int reach = width - 1;
    if (xMajor)
        VisibleSteps(from.x(), majorStep, clip.left(), clip.right() + reach, first, last);
    else
        VisibleSteps(from.y(), majorStep, clip.top(), clip.bottom() + reach, first, last);
    if (first > last)
        return;

    // The minor offset of step i is i * rise / steps rounded half up: the quotient of
    // (2 i rise + steps) / (2 steps), kept incrementally with its remainder.
    const qint64 twiceSteps = 2 * steps;
    const qint64 numerator = 2 * first * rise + steps;
    qint64 remainder = numerator % twiceSteps;
    int major = int((xMajor ? from.x() : from.y()) + first * majorStep);
    int minor = int((xMajor ? from.y() : from.x()) + numerator / twiceSteps * minorStep);
    for (qint64 i = first; i <= last; ++i) {
        const int x = xMajor ? major : minor;
        const int y = xMajor ? minor : major;
        if (width == 1)
            target.Plot(x, y);
        else
            target.PlotNib(x, y);
        major += majorStep;
        remainder += 2 * rise;
        if (remainder >= twiceSteps) {
            remainder -= twiceSteps;
            minor += minorStep;
        }
    }
}

bool WithinLimits(std::span<const QPoint> points)
{
    return std::all_of(points.begin(), points.end(), [](const QPoint &p) {
        return std::abs(p.x()) < CoordinateLimit && std::abs(p.y()) < CoordinateLimit;
    });
}

// The clip rectangle in image pixels; false when the clip is not a rectangle.
bool PlainClip(const QPainter &painter, const QImage &image, QRect &clip)
{
    clip = image.rect();
    if (!painter.hasClipping())
        return true;
    // An empty region may also be Qt's way of reporting a clip it cannot express; leave that to Qt.
    const QRegion region = painter.clipRegion();
    if (region.rectCount() != 1)
        return false;
    clip &= region.boundingRect();
    return true;
}

} // namespace

bool DrawLinesDirect(QPainter &painter, std::span<const QPoint> points, QRgb color, int width)
{
    if (width < 1 || width > 2 || points.size() < 2 || !WithinLimits(points))
        return false;
    QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Image || !painter.paintEngine()
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    auto &image = *static_cast<QImage *>(device);
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Writing into shared pixels would detach them from the painter; scaled pixels need Qt.
    if (!image.isDetached() || image.devicePixelRatio() != 1.0 || !painter.transform().isIdentity()
        || painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QRect clip;
    if (!PlainClip(painter, image, clip))
        return false;

    PixelTarget target(image, clip, color | 0xFF000000u);
    if (clip.isEmpty())
        return true;
    for (std::size_t i = 1; i < points.size(); ++i)
        DrawSegment(target, points[i - 1], points[i], width);
    return true;
}

} // namespace kyr
