// Gradient fills of the canvas: at most 256 bands, each a solid fill in a colour interpolated with
// MulDiv rounding.
#include "chart/canvas/chart_canvas_3d.h"

#include "chart/canvas/copy_mode_scope.h"
#include "chart/canvas/mul_div.h"

#include <QPainter>

#include <algorithm>

namespace kyr {
namespace {

constexpr int MaxBands = 256;

// The colour of band `band` of a ramp from `first` to `last` over `denominator` steps.
class BandColors
{
public:
    BandColors(TColor first, TColor last, int denominator)
        : m_first(ColorToRGB(first))
        , m_last(ColorToRGB(last))
        , m_denominator(denominator)
    {
    }

    QColor At(int band) const
    {
        const auto channel = [&](int first, int last) {
            return m_denominator == 0 ? first : first + MulDiv(band, last - first, m_denominator);
        };
        return {channel(RedOf(m_first), RedOf(m_last)), channel(GreenOf(m_first), GreenOf(m_last)),
                channel(BlueOf(m_first), BlueOf(m_last))};
    }

private:
    TColor m_first;
    TColor m_last;
    int m_denominator;
};

// Bands side by side along one axis, band 0 at the `end` edge (the bottom row or right column).
void FillLinear(QPainter &painter, const TRect &r, const BandColors &colors, int bands, bool vertical)
{
    const int length = vertical ? r.Height() : r.Width();
    const int end = vertical ? r.Bottom : r.Right;
    for (int k = 0; k < bands; ++k) {
        const int from = end - MulDiv(k + 1, length, bands);
        const int to = end - MulDiv(k, length, bands);
        const QColor color = colors.At(k);
        if (vertical)
            painter.fillRect(QRect(r.Left, from, r.Width(), to - from), color);
        else
            painter.fillRect(QRect(from, r.Top, to - from, r.Height()), color);
    }
}

} // namespace

void TChartCanvas3D::FillGradient(const TRect &rect, TColor color1, TColor color2, TGradientDirection direction)
{
    QPainter *painter = ActivePainter();
    const TRect r = rect.Normalized();
    if (!painter || r.IsEmpty())
        return;
    const bool keepOrder = direction == gdTopBottom || direction == gdLeftRight;
    const TColor first = keepOrder ? color1 : color2;
    const TColor last = keepOrder ? color2 : color1;
    const int w = r.Width();
    const int h = r.Height();
    CopyModeScope copy(*painter);

    switch (direction) {
    case gdTopBottom:
    case gdBottomTop:
    case gdLeftRight:
    case gdRightLeft: {
        const bool vertical = direction == gdTopBottom || direction == gdBottomTop;
        const int bands = std::min(vertical ? h : w, MaxBands);
        FillLinear(*painter, r, BandColors(first, last, bands - 1), bands, vertical);
        break;
    }
    case gdFromCenter: {
        // One-pixel rings from the outside inwards.
        const BandColors colors(first, last, w / 2 + h / 2);
        int c = 0; // rows in from the top and bottom
        int d = 0; // columns in from the left and right
        for (;;) {
            const QColor color = colors.At(c + d);
            painter->fillRect(QRect(r.Left + d, r.Top + c, 1, h - 2 * c), color);
            painter->fillRect(QRect(r.Right - d - 1, r.Top + c, 1, h - 2 * c), color);
            painter->fillRect(QRect(r.Left + d, r.Top + c, w - 2 * d, 1), color);
            painter->fillRect(QRect(r.Left + d, r.Bottom - c - 1, w - 2 * d, 1), color);
            if (c < h / 2)
                ++c;
            if (d < w / 2)
                ++d;
            if (c >= h / 2 && d >= w / 2)
                break;
        }
        // With an odd width and height the rings stop one short of the centre pixel.
        if (w % 2 == 1 && h % 2 == 1)
            painter->fillRect(QRect(r.Left + d, r.Top + c, 1, 1), colors.At(c + d));
        break;
    }
    case gdFromTopLeft:
    case gdFromBottomLeft: {
        // An L-shaped band grows from the anchor corner: column i reaches the rows done so far, and
        // every new row reaches the columns done so far. Both stay inside the rectangle.
        const bool fromTop = direction == gdFromTopLeft;
        const BandColors colors(first, last, w + h);
        int i = 0;
        int j = 0;
        for (;;) {
            const QColor color = colors.At(i + j);
            if (i < w) {
                if (fromTop)
                    painter->fillRect(QRect(r.Left + i, r.Top, 1, j), color);
                else
                    painter->fillRect(QRect(r.Left + i, r.Bottom - j, 1, j), color);
            }
            if (j < h) {
                ++j;
                const int row = fromTop ? r.Top + j - 1 : r.Bottom - j;
                painter->fillRect(QRect(r.Left, row, std::min(i + 1, w), 1), color);
            }
            if (i < w)
                ++i;
            if (i == w && j == h)
                break;
        }
        break;
    }
    }
}

} // namespace kyr
