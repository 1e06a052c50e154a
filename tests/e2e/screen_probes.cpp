#include "screen_probes.h"

#include "end_to_end_fixture.h"

#include <chrono>
#include <vector>

namespace kyr::e2e {
namespace {

constexpr QRgb kBlack = 0xff000000;
constexpr double kScaleTop = 2.5;
constexpr double kScaleBottom = -0.5;

int PixelsOfColorInRow(const QImage &image, QRgb color, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixel(x, y) == color ? 1 : 0;
    return count;
}

} // namespace

void SaveScreenshot(const QImage &image, const QString &name)
{
    if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
        image.save(QString::fromLocal8Bit(folder) + u'/' + name);
}

int PixelsOfColor(const QImage &image, QRgb color, int top)
{
    int count = 0;
    for (int y = top; y < image.height(); ++y)
        count += PixelsOfColorInRow(image, color, y);
    return count;
}

QImage ShowNextPage(XDriver &x, xcb_window_t window, QRgb shownColor)
{
    x.TypeKey(window, kKeyTab, XCB_MOD_MASK_CONTROL);
    QImage screenshot;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    do {
        screenshot = x.Grab(window);
    } while (PixelsOfColor(screenshot, shownColor, kBelowLegends) < 200 && std::chrono::steady_clock::now() < deadline);
    return screenshot;
}

std::optional<double> PlottedVolts(const QImage &voltagePage, QRgb color)
{
    // The plot frame's top and bottom edges are the only rows that are black for more than half
    // the page's width.
    std::vector<int> frameRows;
    for (int y = 0; y < voltagePage.height(); ++y) {
        if (PixelsOfColorInRow(voltagePage, kBlack, y) > voltagePage.width() / 2)
            frameRows.push_back(y);
    }
    if (frameRows.size() < 2)
        return std::nullopt;
    const int top = frameRows.front();
    const int bottom = frameRows.back();

    // The middle of the line's rows, weighted by their pixels.
    long long weightedRows = 0;
    long long pixels = 0;
    for (int y = top + 1; y < bottom; ++y) {
        const int count = PixelsOfColorInRow(voltagePage, color, y);
        weightedRows += static_cast<long long>(count) * y;
        pixels += count;
    }
    if (pixels == 0)
        return std::nullopt;
    const double row = double(weightedRows) / double(pixels);
    return kScaleTop - (row - top) / (bottom - top) * (kScaleTop - kScaleBottom);
}

} // namespace kyr::e2e
