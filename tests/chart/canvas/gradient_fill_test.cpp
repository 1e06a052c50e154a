// Gradient bands probed as pixels.
#include "canvas_test_support.h"
#include "chart/canvas/chart_gradient.h"

#include <QMetaEnum>

#include <set>
#include <vector>

namespace kyr::test {
namespace {

// Fixture whose image leaves rows below the 300-row fill, so the row just past that fill can still
// be read.
class GradientFillTest : public CanvasOnImage
{
protected:
    GradientFillTest() : CanvasOnImage(40, 320) {}

    // Reads column x from row top down to, but not including, row bottom, so index 0 holds row top
    // and the vector has bottom - top entries.
    std::vector<TColor> Column(int x, int top, int bottom)
    {
        std::vector<TColor> colors;
        for (int y = top; y < bottom; ++y)
            colors.push_back(Pixel(x, y));
        return colors;
    }
};

// With gdTopBottom colour 1 shows on the bottom row. 300 rows split into 256 bands of one or two
// rows means 44 bands of two rows and 212 of one, since 44 * 2 + 212 = 300.
TEST_F(GradientFillTest, TallTopBottomFillHas256BandsOfOneOrTwoRowsWhiteAtTheBottom)
{
    canvas.FillGradient({0, 0, 10, 300}, clWhite, clBlack, gdTopBottom);
    const std::vector<TColor> column = Column(5, 0, 300);
    EXPECT_EQ(column.back(), clWhite);
    EXPECT_EQ(column.front(), clBlack);
    // Row 0 opens the first band; each row equal to the one above lengthens the last band, and any
    // change opens a new one.
    std::vector<int> bandHeights{1};
    for (std::size_t y = 1; y < column.size(); ++y) {
        if (column[y] == column[y - 1])
            ++bandHeights.back();
        else
            bandHeights.push_back(1);
    }
    EXPECT_EQ(bandHeights.size(), 256u);
    for (const int height : bandHeights)
        EXPECT_TRUE(height == 1 || height == 2) << height;
    // Row 300 is the rectangle's exclusive bottom edge, so it must keep the untouched white.
    EXPECT_EQ(Pixel(5, 300), clWhite) << "nothing below the rectangle";
}

TEST_F(GradientFillTest, BandColoursRoundHalvesAwayFromZero)
{
    // Five rows from red to blue: per channel first + MulDiv(k, last - first, 4).
    canvas.FillGradient({0, 0, 3, 5}, clRed, clBlue, gdTopBottom);
    // Counting k up from the bottom row: for k = 2, blue is 0 + MulDiv(2, 255, 4) = 127.5, rounded
    // away from zero to 128, and red is 255 - 128 = 127; for k = 1 the exact 63.75 gives 64 and
    // 191.
    const std::vector<TColor> expected{RGBColor(0, 0, 255), RGBColor(64, 0, 191), RGBColor(127, 0, 128),
                                       RGBColor(191, 0, 64), RGBColor(255, 0, 0)};
    EXPECT_EQ(Column(1, 0, 5), expected);
}

// A one-row rectangle has no room for a ramp, so it takes colour 1; a zero-height and a zero-width
// rectangle must leave no pixel.
TEST_F(GradientFillTest, OneRowIsTheFirstColourAndNoRowsDrawNothing)
{
    canvas.FillGradient({0, 10, 10, 11}, clRed, clBlue, gdTopBottom);
    canvas.FillGradient({0, 20, 10, 20}, clRed, clBlue, gdTopBottom);
    canvas.FillGradient({0, 30, 0, 40}, clRed, clBlue, gdLeftRight);
    EXPECT_EQ(Pixel(5, 10), clRed);
    // Ink bounds of exactly the one row at y = 10 prove that the two empty rectangles drew
    // nothing.
    EXPECT_EQ(InkBounds(Picture()), QRect(0, 10, 10, 1));
}

// The expected extremes of one direction in a 20 x 12 rectangle, with points relative to its
// top-left corner.
struct EdgeCase
{
    TGradientDirection Direction;
    QPoint FirstColourAt; // where colour 1 shows (or is approached), relative to a 20 x 12 rectangle
    QPoint SecondColourAt;
    // True when the pixel at FirstColourAt is exactly colour 1; false when the fill only comes
    // near it there.
    bool ReachesFirstColour;
};

// Lets gtest print a case by the key name of its direction.
void PrintTo(const EdgeCase &c, std::ostream *out)
{
    *out << EnumKey(c.Direction);
}

class GradientEdgeTest : public CanvasOnImage, public ::testing::WithParamInterface<EdgeCase>
{};

TEST_P(GradientEdgeTest, EachDirectionPutsItsColoursAtItsEdges)
{
    // The rectangle spans x 10 to 29 and y 10 to 21, so each case's relative points are shifted by
    // (10, 10).
    canvas.FillGradient({10, 10, 30, 22}, clRed, clBlue, GetParam().Direction);
    const QPoint first = GetParam().FirstColourAt + QPoint(10, 10);
    const QPoint second = GetParam().SecondColourAt + QPoint(10, 10);
    const TColor far = Pixel(first.x(), first.y());
    if (GetParam().ReachesFirstColour) {
        EXPECT_EQ(far, clRed);
    } else {
        // Near colour 1 without demanding an exact value: red above 200 and blue below 55.
        EXPECT_GT(RedOf(far), 200);
        EXPECT_LT(BlueOf(far), 55);
    }
    EXPECT_EQ(Pixel(second.x(), second.y()), clBlue);
}

// Linear directions put colour 1 on the far edge of the sweep, e.g. gdTopBottom has red on row 11
// and blue on row 0; centre and corner directions put blue at an outer corner and only approach
// red at the centre or at the opposite corner.
INSTANTIATE_TEST_SUITE_P(
    Directions, GradientEdgeTest,
    ::testing::Values(EdgeCase{gdTopBottom, {5, 11}, {5, 0}, true}, EdgeCase{gdBottomTop, {5, 0}, {5, 11}, true},
                      EdgeCase{gdLeftRight, {19, 5}, {0, 5}, true}, EdgeCase{gdRightLeft, {0, 5}, {19, 5}, true},
                      // centre and corners: colour 2 outside or at the corner, colour 1 approached
                      EdgeCase{gdFromCenter, {10, 6}, {0, 0}, false}, EdgeCase{gdFromTopLeft, {19, 11}, {0, 0}, false},
                      EdgeCase{gdFromBottomLeft, {19, 0}, {0, 11}, false}));

struct CoverageCase
{
    TGradientDirection Direction;
    int Width;
    int Height;
};

void PrintTo(const CoverageCase &c, std::ostream *out)
{
    *out << EnumKey(c.Direction) << " " << c.Width << "x" << c.Height;
}

class GradientCoverageTest : public CanvasOnImage, public ::testing::WithParamInterface<CoverageCase>
{};

// Every direction and size must colour exactly the pixels the rectangle contains; the (3, 4)
// offset leaves rows and columns before the rectangle to check as well.
TEST_P(GradientCoverageTest, FillsEveryPixelOfTheRectangleAndNothingElse)
{
    const CoverageCase c = GetParam();
    const TRect rect{3, 4, 3 + c.Width, 4 + c.Height};
    canvas.FillGradient(rect, clRed, clBlue, c.Direction); // no band is white
    const QImage &picture = Picture();
    // A pixel counts as drawn when it is not white; ASSERT ends the test at the first mismatch
    // instead of reporting every pixel.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(PixelAt(picture, x, y) != clWhite, rect.Contains({x, y})) << x << "," << y;
}

// Crosses each key the TGradientDirection enum declares with nine sizes, including one-pixel
// lines, odd and even sides and a square, so every declared key is covered without listing it
// here.
std::vector<CoverageCase> CoverageCases()
{
    std::vector<CoverageCase> cases;
    // fromType needs the enum to be registered with Qt's meta-object system.
    const QMetaEnum directions = QMetaEnum::fromType<TGradientDirection>();
    for (int i = 0; i < directions.keyCount(); ++i)
        for (const auto &[w, h] : std::vector<
                 std::pair<int, int>>{{1, 1}, {1, 7}, {7, 1}, {5, 5}, {6, 4}, {3, 2}, {17, 9}, {2, 11}, {40, 30}})
            cases.push_back({TGradientDirection(directions.value(i)), w, h});
    return cases;
}

// Names each case as the direction key, an underscore, then width x height, which keeps the names
// unique.
INSTANTIATE_TEST_SUITE_P(DirectionsAndSizes, GradientCoverageTest, ::testing::ValuesIn(CoverageCases()),
                         [](const auto &info) {
                             return EnumKey(info.param.Direction) + "_" + std::to_string(info.param.Width) + "x"
                                 + std::to_string(info.param.Height);
                         });

// Ring 0 is blue and ring 4 red; ring 1 works out to red 64 and blue 191, from 2 * 255 / 8 =
// 63.75.
TEST_F(GradientFillTest, FromCenterRingsChangeColourStepByStepToTheMiddle)
{
    canvas.FillGradient({0, 0, 9, 9}, clRed, clBlue, gdFromCenter);
    // Rings 0..4 towards the centre pixel, colours first + MulDiv(2 * ring, last - first, 8).
    std::set<TColor> seen;
    // Each ring's left edge (ring, 4), top edge (4, ring) and bottom-right corner (8 - ring, 8 -
    // ring) must match, so a ring is one colour all round.
    for (int ring = 0; ring <= 4; ++ring) {
        const TColor color = Pixel(ring, 4);
        EXPECT_EQ(Pixel(4, ring), color) << ring;
        EXPECT_EQ(Pixel(8 - ring, 8 - ring), color) << ring;
        seen.insert(color);
    }
    // Five distinct colours mean every ring steps, with none repeating its neighbour's colour.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Pixel(0, 0), clBlue);
    EXPECT_EQ(Pixel(4, 4), clRed);
}

TEST_F(GradientFillTest, SystemColoursAreResolvedBeforeMixing)
{
    // Start and end are the same system colour, so every pixel must equal that colour's RGB value
    // after resolution.
    canvas.FillGradient({0, 0, 4, 1}, clBtnFace, clBtnFace, gdLeftRight);
    EXPECT_EQ(Pixel(2, 0), ColorToRGB(clBtnFace));
}

// The odd sizes 21 x 9 give a single middle row 4 and a single middle column 10.
struct MiddleCase
{
    TGradientDirection Direction;
    QPoint Start, Middle, End; // in a 21 x 9 rectangle at (0, 0)
};

void PrintTo(const MiddleCase &c, std::ostream *out)
{
    *out << EnumKey(c.Direction);
}

class MiddleColourTest : public CanvasOnImage, public ::testing::WithParamInterface<MiddleCase>
{};

TEST_P(MiddleColourTest, TheMiddleColourShowsInTheMiddleRowOrColumn)
{
    TChartGradient gradient;
    // Start, middle and end colours are all distinct, so each probe shows which colour lands
    // where.
    gradient.SetDirection(GetParam().Direction);
    gradient.SetStartColor(clRed);
    gradient.SetMidColor(clLime);
    gradient.SetEndColor(clBlue);
    gradient.PaintGradient(canvas, {0, 0, 21, 9});
    const MiddleCase c = GetParam();
    EXPECT_EQ(Pixel(c.Start.x(), c.Start.y()), clRed);
    EXPECT_EQ(Pixel(c.Middle.x(), c.Middle.y()), clLime);
    EXPECT_EQ(Pixel(c.End.x(), c.End.y()), clBlue);
}

// The start colour shows where FillGradient's colour 1 would: gdLeftRight puts red at column 20
// and blue at column 0, with lime in column 10.
INSTANTIATE_TEST_SUITE_P(LinearDirections, MiddleColourTest,
                         ::testing::Values(MiddleCase{gdTopBottom, {3, 8}, {3, 4}, {3, 0}},
                                           MiddleCase{gdBottomTop, {3, 0}, {3, 4}, {3, 8}},
                                           MiddleCase{gdLeftRight, {20, 3}, {10, 3}, {0, 3}},
                                           MiddleCase{gdRightLeft, {0, 3}, {10, 3}, {20, 3}}));

TEST_F(GradientFillTest, WithoutMiddleColourTheRampRunsStraightThrough)
{
    TChartGradient gradient;
    gradient.SetStartColor(clRed);
    gradient.SetEndColor(clBlue);
    // Setting lime and then clNone checks that clNone removes a middle colour already set, not
    // just the default.
    gradient.SetMidColor(clLime);
    gradient.SetMidColor(clNone);
    gradient.PaintGradient(canvas, {0, 0, 5, 9});
    // No lime is mixed in, so the middle pixel's green stays 0.
    EXPECT_EQ(GreenOf(Pixel(2, 4)), 0);
    EXPECT_EQ(Pixel(2, 8), clRed);
    EXPECT_EQ(Pixel(2, 0), clBlue);
}

TEST_F(GradientFillTest, RoundCornersClipTheFillAndTheClipIsRemovedAfterwards)
{
    TChartGradient gradient;
    gradient.SetStartColor(clRed);
    gradient.SetEndColor(clRed);
    // The third argument 16 rounds the corners: pixel (0, 0) stays white, while (15, 0) on the top
    // edge and the centre are red.
    gradient.PaintGradient(canvas, {0, 0, 30, 30}, 16);
    // Drawn after the fill and outside its rectangle; if the clip stayed in place, this pixel
    // would remain white.
    canvas.PaintPixel(35, 35, clBlue);
    EXPECT_EQ(Pixel(0, 0), clWhite);
    EXPECT_EQ(Pixel(15, 15), clRed);
    EXPECT_EQ(Pixel(15, 0), clRed);
    EXPECT_EQ(Pixel(35, 35), clBlue);
}

} // namespace
} // namespace kyr::test
