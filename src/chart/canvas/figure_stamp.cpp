#include "chart/canvas/figure_stamp.h"

#include <algorithm>

namespace kyr {
namespace {

QRgb *PixelAt(const TRasterTarget &target, int x, int y)
{
    return reinterpret_cast<QRgb *>(target.Bits + qsizetype(y) * target.Stride) + x;
}

// Runs are a few pixels long: a loop of its own beats a call to memcpy.
void CopyRun(QRgb *to, const QRgb *from, int length)
{
    for (int x = 0; x < length; ++x)
        to[x] = from[x];
}

} // namespace

bool TFigureStamp::DrawsOpaque(const TChartCanvas3D &canvas)
{
    // A hatch or an image brush is laid out from the surface's origin, not the figure's.
    const bool plainBrush = canvas.BrushStyle() == bsSolid || canvas.BrushStyle() == bsClear;
    return canvas.PenMode() == pmCopy && plainBrush && !canvas.HasBrushPattern();
}

bool TFigureStamp::TakePixels(QPoint corner)
{
    const int width = m_scratch.width();
    const int height = m_scratch.height();
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(m_scratch.constScanLine(y));
        for (int x = 0; x < width;) {
            const int alpha = qAlpha(row[x]);
            if (alpha == 0) {
                ++x;
                continue;
            }
            // A blended pixel depends on what is under it; a pixel on the edge may belong to a
            // figure larger than the box.
            if (alpha != 255 || x == 0 || y == 0 || x == width - 1 || y == height - 1)
                return false;
            const int start = x;
            while (x < width && qAlpha(row[x]) == 255)
                ++x;
            m_runs.push_back({corner.x() + start, corner.y() + y, x - start, int(m_pixels.size())});
            m_pixels.insert(m_pixels.end(), row + start, row + x);
            m_bounds |= QRect(corner.x() + start, corner.y() + y, x - start, 1);
        }
    }
    return true;
}

std::optional<TFigureStamp::TRows> TFigureStamp::RectangleRows() const
{
    if (m_runs.empty())
        return std::nullopt;
    const TRun &top = m_runs.front();
    for (std::size_t i = 1; i < m_runs.size(); ++i) {
        const TRun &run = m_runs[i];
        if (run.Dx != top.Dx || run.Length != top.Length || run.Dy != top.Dy + int(i))
            return std::nullopt;
    }
    return TRows{top.Dy, m_runs.back().Dy};
}

void TFigureStamp::CopyTo(const TRasterTarget &target, QPoint anchor) const
{
    const QRect &clip = target.Clip;
    if (clip.contains(m_bounds.translated(anchor))) {
        CopyWhole(target, anchor);
        return;
    }
    for (const TRun &run : m_runs) {
        const int y = anchor.y() + run.Dy;
        if (y < clip.top() || y > clip.bottom())
            continue;
        const int left = anchor.x() + run.Dx;
        const int from = std::max(left, clip.left());
        const int to = std::min(left + run.Length - 1, clip.right());
        if (from > to)
            continue;
        CopyRun(PixelAt(target, from, y), m_pixels.data() + run.Offset + (from - left), to - from + 1);
    }
}

void TFigureStamp::CopyWhole(const TRasterTarget &target, QPoint anchor) const
{
    for (const TRun &run : m_runs)
        CopyRun(PixelAt(target, anchor.x() + run.Dx, anchor.y() + run.Dy), m_pixels.data() + run.Offset, run.Length);
}

} // namespace kyr
