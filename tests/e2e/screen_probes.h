#pragma once

#include "end_to_end_fixture.h"
#include "x_driver.h"

#include <QImage>
#include <QString>

#include <chrono>

namespace kyr::e2e {

inline constexpr auto kMainWindow = "Kyr Graph";

// Below the legends of the chart pages: only plotted lines show there in the series' colours.
inline constexpr int kBelowLegends = 200;
inline constexpr QRgb kRed = 0xffff0000;
inline constexpr QRgb kLime = 0xff00ff00;
inline constexpr QRgb kDarkRed = 0xff400000;
inline constexpr QRgb kBlue = 0xff0000ff;

// Saves a screenshot into the folder KYR_SCREENSHOT_DIR names, if any, to be looked at.
inline void SaveScreenshot(const QImage &image, const QString &name)
{
    if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + u'/' + name);
}

// Pixels of exactly this colour in the rows from `top` down.
inline int PixelsOfColor(const QImage &image, QRgb color, int top)
{
    int count = 0;
    for (int y = top; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color ? 1 : 0;
    }
    return count;
}

// Ctrl+Tab to the next page of the window, then waits until its chart shows a line in `shownColor`;
// returns the window as it was seen last.
inline QImage ShowNextPage(XDriver &x, xcb_window_t window, QRgb shownColor)
{
    x.TypeKey(window, kKeyTab, XCB_MOD_MASK_CONTROL);
    QImage screenshot;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        screenshot = x.Grab(window);
    } while (PixelsOfColor(screenshot, shownColor, kBelowLegends) < 200 && std::chrono::steady_clock::now() < deadline);
    return screenshot;
}

} // namespace kyr::e2e
