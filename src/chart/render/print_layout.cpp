/*
 * Works out print margins in percent of the page so a chart keeps its screen shape, and the page
 * rectangle the margins leave.
 */
#include "chart/render/print_layout.h"

#include <algorithm>
#include <cmath>

namespace kyr {
namespace {

// Half of the percentage of `pageSide` that a picture side of `pictureSide` device pixels leaves.
int HalfFreePercent(double pageSide, double pictureSide)
{
    // A page side of 1000 with a picture side of 600 leaves 40 percent, so each margin is 20; a
    // picture larger than the page gives a negative percent, clamped to 0.
    const int freePercent = int(std::lround((pageSide - pictureSide) * 100.0 / pageSide));
    return std::max(0, freePercent / 2);
}

} // namespace

TChartMargins ProportionalPrintMargins(QSize panel, QSize page, double dpiX, double dpiY, const TChartMargins &current)
{
    if (panel.isEmpty() || page.isEmpty() || dpiX <= 0 || dpiY <= 0)
        return current;
    const double w = panel.width();
    const double h = panel.height();
    const double pw = page.width();
    const double ph = page.height();
    // A wider panel takes 60 percent of the page width; its height follows the aspect ratio,
    // scaled by dpiX/dpiY into vertical device pixels. Panel 400x200 on page 1000x1400, equal dpi:
    // height 300, free 79 percent, margins 39.
    if (h < w) {
        const int m = HalfFreePercent(ph, 0.6 * pw * (h / w) * (dpiX / dpiY));
        return {15, m, 15, m};
    }
    // A square or taller panel takes 60 percent of the page height instead and halves the free
    // width.
    const int m = HalfFreePercent(pw, 0.6 * ph * (w / h) * (dpiX / dpiY));
    return {m, 15, m, 15};
}

TRect PrintRectOnPage(const TChartMargins &margins, QSize page)
{
    const double pw = page.width();
    const double ph = page.height();
    // Right and bottom are measured back from the page's far edges.
    return {int(std::lround(margins.Left * pw / 100.0)), int(std::lround(margins.Top * ph / 100.0)),
            page.width() - int(std::lround(margins.Right * pw / 100.0)),
            page.height() - int(std::lround(margins.Bottom * ph / 100.0))};
}

} // namespace kyr
