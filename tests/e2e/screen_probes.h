#pragma once

#include "end_to_end_fixture.h"
#include "x_driver.h"

#include <QImage>

#include <optional>

namespace kyr::e2e {

// The colours of the monitors' lines in the charts, monitor 1 to 4.
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kLime = 0xff00ff00;
inline constexpr QRgb kDarkRed = 0xff400000;
inline constexpr QRgb kBlue = 0xff0000ff;

// Below the legends of the chart pages: only plotted lines show there in the series' colours.
inline constexpr int kBelowLegends = 200;

// Saves a picture into the folder named by KYR_SCREENSHOT_DIR, when it is set.
void SaveScreenshot(const QImage &image, const QString &name);

// Pixels of exactly this colour in the rows from `top` down.
int PixelsOfColor(const QImage &image, QRgb color, int top);

// Goes on to the next page of the window's outer tabs (Ctrl+Tab) and returns the window's picture
// once a line in `shownColor` shows below the legends, or when patience runs out.
QImage ShowNextPage(XDriver &x, xcb_window_t window, QRgb shownColor);

// The voltage at which the line in `color` is drawn on the voltage page, read off the chart's
// fixed scale: the plot frame's top edge is 2.5 V, its bottom edge -0.5 V. Nothing when the page
// shows no plot frame or no such line inside it.
std::optional<double> PlottedVolts(const QImage &voltagePage, QRgb color);
// How closely PlottedVolts reads a line: the 3 V of the scale span about 430 rows of pixels.
inline constexpr double kVoltsReadOffThePage = 0.02;

} // namespace kyr::e2e
