#include "chart/canvas/direct_line_drawer.h"

#include "chart/canvas/raster_target.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kyr {
namespace {

// Coordinates beyond this are left to Qt, so the integer steps below cannot overflow.
constexpr int DrawableCoordinateLimit = 1 << 24;

class PixelTarget
{
public:
    PixelTarget(const TRasterTarget &raster, QRgb color)
        : m_bits(raster.Bits)
        , m_stride(raster.Stride)
        , m_clip(raster.Clip)
        , m_color(color)
    {
    }

    const QRect &Clip() const { return m_clip; }

    void Plot(int x, int y)
    {
        if (m_clip.contains(x, y))
            Row(y)[x] = m_color;
    }

    // Rows top..bottom (inclusive) of column x.
    void FillColumn(int x, int top, int bottom)
    {
        if (x < m_clip.left() || x > m_clip.right())
            return;
        for (int y = std::max(top, m_clip.top()); y <= std::min(bottom, m_clip.bottom()); ++y)
            Row(y)[x] = m_color;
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

// Width 1: the start pixel and not the end pixel; in between, one pixel per step of the longer axis,
// its offset along the shorter axis rounded half up.
void DrawThinSegment(PixelTarget &target, QPoint from, QPoint to)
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

    // Only the steps whose pixel can lie inside the clip along the longer axis.
    qint64 first = 0;
    qint64 last = steps - 1;
    const QRect &clip = target.Clip();
    if (xMajor)
        VisibleSteps(from.x(), majorStep, clip.left(), clip.right(), first, last);
    else
        VisibleSteps(from.y(), majorStep, clip.top(), clip.bottom(), first, last);
    if (first > last)
        return;

    // The offset of step i is the quotient of (2 i rise + steps) / (2 steps), kept incrementally
    // with its remainder.
    const qint64 twiceSteps = 2 * steps;
    const qint64 numerator = 2 * first * rise + steps;
    qint64 remainder = numerator % twiceSteps;
    int major = int((xMajor ? from.x() : from.y()) + first * majorStep);
    int minor = int((xMajor ? from.y() : from.x()) + numerator / twiceSteps * minorStep);
    for (qint64 i = first; i <= last; ++i) {
        target.Plot(xMajor ? major : minor, xMajor ? minor : major);
        major += majorStep;
        remainder += 2 * rise;
        if (remainder >= twiceSteps) {
            remainder -= twiceSteps;
            minor += minorStep;
        }
    }
}

// The rows [low, high] of a column that a piece of the pen's shape covers; empty when low > high.
struct Span
{
    double Low = std::numeric_limits<double>::infinity();
    double High = -std::numeric_limits<double>::infinity();

    void Add(double low, double high)
    {
        if (low >= high)
            return;
        Low = std::min(Low, low);
        High = std::max(High, high);
    }
};

// Width 2 with round ends: every pixel whose centre lies less than one pixel from the segment, as
// Qt draws a two-pixel round-ended line. Column by column, the centres inside the capsule around the
// segment form one run: the union of the parts inside the two end discs and inside the band.
void DrawRoundSegment(PixelTarget &target, QPoint from, QPoint to)
{
    const double x0 = from.x(), y0 = from.y();
    const double dx = double(to.x()) - x0;
    const double dy = double(to.y()) - y0;
    const double lengthSquared = dx * dx + dy * dy;
    const double length = std::sqrt(lengthSquared);
    const QRect &clip = target.Clip();
    const int firstColumn = std::max(std::min(from.x(), to.x()) - 1, clip.left());
    const int lastColumn = std::min(std::max(from.x(), to.x()), clip.right());

    for (int column = firstColumn; column <= lastColumn; ++column) {
        const double cx = column + 0.5;
        Span span;
        for (const QPoint &end : {from, to}) {
            const double across = cx - end.x();
            if (std::abs(across) < 1) {
                const double half = std::sqrt(1 - across * across);
                span.Add(end.y() - half, end.y() + half);
            }
        }
        const double along = cx - x0;
        if (lengthSquared > 0 && dx == 0) {
            if (std::abs(along) < 1)
                span.Add(std::min(y0, y0 + dy), std::max(y0, y0 + dy));
        } else if (lengthSquared > 0) {
            // Within distance 1 of the line: |dx (cy - y0) - dy (cx - x0)| < length.
            const double bandLow = y0 + (dy * along - length) / std::abs(dx) * (dx > 0 ? 1 : -1);
            const double bandHigh = y0 + (dy * along + length) / std::abs(dx) * (dx > 0 ? 1 : -1);
            double low = std::min(bandLow, bandHigh);
            double high = std::max(bandLow, bandHigh);
            // Projecting between the ends: 0 <= dx (cx - x0) + dy (cy - y0) <= length^2.
            if (dy != 0) {
                const double atStart = y0 - dx * along / dy;
                const double atEnd = y0 + (lengthSquared - dx * along) / dy;
                low = std::max(low, std::min(atStart, atEnd));
                high = std::min(high, std::max(atStart, atEnd));
            } else if (dx * along < 0 || dx * along > lengthSquared) {
                high = low; // beyond an end: only the discs count
            }
            span.Add(low, high);
        }
        // Centres strictly inside: low < row + 0.5 < high.
        if (span.Low < span.High)
            target.FillColumn(column, int(std::floor(span.Low - 0.5)) + 1, int(std::ceil(span.High - 0.5)) - 1);
    }
}

bool WithinLimits(std::span<const QPoint> points)
{
    return std::all_of(points.begin(), points.end(), [](const QPoint &p) {
        return std::abs(p.x()) < DrawableCoordinateLimit && std::abs(p.y()) < DrawableCoordinateLimit;
    });
}

} // namespace

bool DrawLinesDirect(QPainter &painter, std::span<const QPoint> points, QRgb color, int width)
{
    if (width < 1 || width > 2 || points.size() < 2 || !WithinLimits(points))
        return false;
    const std::optional<TRasterTarget> raster = PlainRasterTarget(painter);
    if (!raster)
        return false;
    PixelTarget target(*raster, color | 0xFF000000u);
    if (raster->Clip.isEmpty())
        return true;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (width == 1)
            DrawThinSegment(target, points[i - 1], points[i]);
        else
            DrawRoundSegment(target, points[i - 1], points[i]);
    }
    return true;
}

} // namespace kyr
