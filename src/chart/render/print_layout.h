#pragma once

#include "chart/render/chart_margins.h"

#include "chart/canvas/rect.h"

#include <QSize>

namespace kyr {

// The margins every chart starts printing with: 15 percent on each side.
inline constexpr TChartMargins DefaultPrintMargins{15, 15, 15, 15};

// Margins that print a panel of `panel` pixels with its on-screen aspect ratio on a page of
// `page` device pixels, the page having `dpiX` by `dpiY` dots per inch. The panel's longer side
// keeps 15 percent margins; the other two margins are what is left of the page, halved. A margin
// never goes below 0 (a page too small for the aspect ratio is filled), and a panel without area
// keeps `current`.
TChartMargins ProportionalPrintMargins(QSize panel, QSize page, double dpiX, double dpiY, const TChartMargins &current);

// The rectangle of a page of `page` device pixels that the margins (percent of the page) leave.
TRect PrintRectOnPage(const TChartMargins &margins, QSize page);

} // namespace kyr
