/*
 * Defines the twenty brush fills as one table of names and per-pixel rules, and derives from it
 * the names, the 8 x 8 one-bit pictures and the coloured samples for the list. The entries before
 * FirstPicture map one to one onto TBrushStyle values and have no picture. The rest are stored in
 * a brush as its Image, with a solid style. BrushPatternOf reverses ApplyBrushPattern by comparing
 * a brush's picture with each generated picture. A changed rule therefore makes brushes that carry
 * the old picture read as a picture of their own (-1).
 */
#include "chart/editor/brush_patterns.h"

#include "chart/canvas/chart_brush.h"

#include <array>

namespace kyr {
namespace {

constexpr int PatternSize = 8;

// Ordered dithering: a cell is set when its rank is below the fill's share of 16.
constexpr int Dither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// The ranks run from 0 to 15. For 80 the limit is 1280, so ranks 0 to 12 are set, 13 cells of 16.
// For 10 the limit is 160, so only ranks 0 and 1 are set.
constexpr bool Filled(int x, int y, int percent)
{
    return Dither[y % 4][x % 4] * 100 < percent * 16;
}

// Rows of the zig zag: up and down once across the eight columns.
constexpr int ZigZagRow[PatternSize] = {0, 1, 2, 3, 4, 3, 2, 1};

struct TPatternEntry
{
    const char *Name;
    // Whether pixel (x, y), 0 to 7 each, takes the brush colour.
    bool (*Set)(int x, int y);
};

// The first eight entries must follow the order of TBrushStyle, because ApplyBrushPattern casts
// the index straight to the style and BrushPatternOf casts the style straight back. In the small
// diagonals (x - y) can be negative, but a multiple of 4 leaves remainder 0 in either sign, so the
// test holds.
constexpr std::array<TPatternEntry, BrushPatternCount> Entries{{
    {"Solid", [](int, int) { return true; }},
    {"None", [](int, int) { return false; }},
    {"Horizontal", [](int, int y) { return y == 0; }},
    {"Vertical", [](int x, int) { return x == 0; }},
    {"Diagonal", [](int x, int y) { return x == y; }},
    {"Back Diagonal", [](int x, int y) { return x + y == PatternSize - 1; }},
    {"Cross", [](int x, int y) { return x == 0 || y == 0; }},
    {"Diagonal Cross", [](int x, int y) { return x == y || x + y == PatternSize - 1; }},
    {"Fill 80%", [](int x, int y) { return Filled(x, y, 80); }},
    {"Fill 60%", [](int x, int y) { return Filled(x, y, 60); }},
    {"Fill 40%", [](int x, int y) { return Filled(x, y, 40); }},
    {"Fill 20%", [](int x, int y) { return Filled(x, y, 20); }},
    {"Fill 10%", [](int x, int y) { return Filled(x, y, 10); }},
    {"Zig zag", [](int x, int y) { return y == ZigZagRow[x]; }},
    {"Vertical small", [](int x, int) { return x % 4 == 0; }},
    {"Horiz. small", [](int, int y) { return y % 4 == 0; }},
    {"Diag. small", [](int x, int y) { return (x - y) % 4 == 0; }},
    {"Back Diag. small", [](int x, int y) { return (x + y) % 4 == 3; }},
    {"Cross small", [](int x, int y) { return x % 4 == 0 || y % 4 == 0; }},
    {"Diag. Cross small", [](int x, int y) { return (x - y) % 4 == 0 || (x + y) % 4 == 3; }},
}};

// Entries before this one are brush styles, the rest pictures.
constexpr int FirstPicture = int(bsDiagCross) + 1;

bool IsValid(int index)
{
    return index >= 0 && index < BrushPatternCount;
}

} // namespace

QString BrushPatternName(int index)
{
    return IsValid(index) ? QString::fromLatin1(Entries[std::size_t(index)].Name) : QString();
}

QImage BrushPatternImage(int index)
{
    // The brush styles are drawn by the canvas from Style and carry no picture. Out-of-range
    // indexes also give a null image.
    if (!IsValid(index) || index < FirstPicture)
        return {};
    // Colour 1 is dark, which the canvas paints in the brush's fore colour.
    QImage image(PatternSize, PatternSize, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    for (int y = 0; y < PatternSize; ++y)
        for (int x = 0; x < PatternSize; ++x)
            image.setPixel(x, y, Entries[std::size_t(index)].Set(x, y) ? 1 : 0);
    return image;
}

int BrushPatternOf(const TChartBrush &brush)
{
    // A brush without a picture shows its Style, whose value is also the index of that style's
    // entry.
    const QImage image = brush.Image();
    if (image.isNull())
        return int(brush.Style());
    // Only the pattern entries are compared. Any other picture gives -1, which the editor treats
    // as the brush's own picture.
    for (int index = FirstPicture; index < BrushPatternCount; ++index)
        if (image == BrushPatternImage(index))
            return index;
    return -1;
}

void ApplyBrushPattern(TChartBrush &brush, int index)
{
    if (!IsValid(index))
        return;
    // For a style the picture is null, so choosing a style also removes a pattern picture.
    brush.SetImage(BrushPatternImage(index));
    brush.SetStyle(index < FirstPicture ? TBrushStyle(index) : bsSolid);
}

QImage BrushPatternSample(int index, TColor color, QSize size)
{
    // Filled with grey first. The loops below skip the outer ring of pixels, so a one-pixel grey
    // frame remains around the sample.
    QImage sample(size, QImage::Format_RGB32);
    sample.fill(Qt::gray);
    if (!IsValid(index))
        return sample;
    const QRgb ink = ToQColor(ColorToRGB(color)).rgb();
    const QRgb paper = qRgb(255, 255, 255);
    for (int y = 1; y < size.height() - 1; ++y)
        for (int x = 1; x < size.width() - 1; ++x)
            sample.setPixel(x, y, Entries[std::size_t(index)].Set(x % PatternSize, y % PatternSize) ? ink : paper);
    return sample;
}

} // namespace kyr
