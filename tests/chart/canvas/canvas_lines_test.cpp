// Pixel rules of lines, outlines and fills, pen variants and raster modes.
#include "canvas_test_support.h"
#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace kyr::test {
namespace {

using CanvasPixelTest = CanvasOnImage;

// A one-pixel line covers its start but not its end, so 2..9 are set and 10 is not. In a polyline
// each segment starts where the last one stopped, which fills the corner at 30, 2, and the pen
// position is left at the end of the last line drawn, 40, 8.
TEST_F(CanvasPixelTest, OnePixelLinesLeaveOutTheirEndPointAndJoinWithoutGaps)
{
    canvas.DrawLine(2, 5, 10, 5);
    canvas.PenMoveTo(20, 2);
    canvas.PenLineTo(30, 2);
    canvas.PenLineTo(30, 9);
    canvas.VerticalLine(40, 3, 8);

    for (int x = 2; x <= 9; ++x)
        EXPECT_EQ(Pixel(x, 5), clBlack) << x;
    EXPECT_EQ(Pixel(10, 5), clWhite);
    EXPECT_EQ(Pixel(30, 2), clBlack) << "the corner of a polyline is drawn";
    EXPECT_EQ(Pixel(30, 8), clBlack);
    EXPECT_EQ(Pixel(30, 9), clWhite);
    EXPECT_EQ(Pixel(40, 3), clBlack);
    EXPECT_EQ(Pixel(40, 8), clWhite);
    EXPECT_EQ(canvas.PenPosition(), QPoint(40, 8));
}

class LineDirectionTest : public ::testing::TestWithParam<Surface>
{};

// Across twelve directions, covering both diagonals and steep and shallow slopes, the start pixel
// is set and the end pixel clear on each surface. Because the end is left out, the longer axis
// spans exactly its delta: towards 47, 30 that is dx 15 and dy 6, so the ink is 15 wide and at
// most 7 high.
TEST_P(LineDirectionTest, LinesKeepTheirStartPixelAndLeaveOutTheirEndPixelInEveryDirection)
{
    const QPoint centre(32, 24);
    const std::vector<QPoint> ends{{50, 24}, {14, 24}, {32, 40}, {32, 6},  {47, 30}, {17, 18},
                                   {38, 45}, {26, 3},  {45, 37}, {19, 11}, {20, 37}, {44, 11}};
    for (const QPoint &end : ends) {
        const QImage picture = Render(GetParam(), {64, 48}, [&](TChartCanvas3D &canvas) {
            canvas.DrawLine(centre.x(), centre.y(), end.x(), end.y());
        });
        EXPECT_EQ(PixelAt(picture, centre.x(), centre.y()), clBlack) << end.x() << "," << end.y();
        EXPECT_EQ(PixelAt(picture, end.x(), end.y()), clWhite) << end.x() << "," << end.y();
        // Along its longer axis the line covers exactly |delta| pixels.
        const QRect ink = InkBounds(picture);
        const int dx = std::abs(end.x() - centre.x());
        const int dy = std::abs(end.y() - centre.y());
        if (dx >= dy) {
            EXPECT_EQ(ink.width(), dx) << end.x() << "," << end.y();
            EXPECT_LE(ink.height(), dy + 1);
        } else {
            EXPECT_EQ(ink.height(), dy) << end.x() << "," << end.y();
            EXPECT_LE(ink.width(), dx + 1);
        }
    }
}

// A two-pixel pen also takes the row or column before its coordinate: the line at y 20 covers rows
// 19 and 20, and the one at x 50 covers columns 49 and 50. The picture is cut in two so that each
// line is measured alone, 40 is added back to the right half's columns, and the horizontal ends
// are checked only to within a pixel.
TEST_P(LineDirectionTest, TwoPixelLinesCoverTheRowOrColumnBeforeTheirCentre)
{
    const QImage picture = Render(GetParam(), {64, 48}, [](TChartCanvas3D &canvas) {
        TChartAxisPen pen; // two pixels wide
        canvas.UsePen(pen);
        canvas.HorizontalLine(10, 30, 20);
        canvas.VerticalLine(50, 10, 40);
    });
    const QRect horizontal = InkBounds(picture.copy(0, 0, 40, 48));
    const QRect vertical = InkBounds(picture.copy(40, 0, 24, 48));
    EXPECT_EQ(horizontal.top(), 19);
    EXPECT_EQ(horizontal.bottom(), 20);
    EXPECT_NEAR(horizontal.left(), 9, 1);
    EXPECT_NEAR(horizontal.right(), 30, 1);
    EXPECT_EQ(vertical.left() + 40, 49);
    EXPECT_EQ(vertical.right() + 40, 50);
}

// Both widths are drawn under the clip {10, 10, 40, 30}. The horizontal lines cross it fully, so
// the ink touches every edge of the clip and goes no further; the two-pixel vertical line at x 45
// lies wholly outside the clip and has to leave nothing.
TEST_P(LineDirectionTest, LinesStopAtTheClipRectangle)
{
    const QImage picture = Render(GetParam(), {64, 48}, [](TChartCanvas3D &canvas) {
        canvas.ClipToRect({10, 10, 40, 30});
        for (const int width : {1, 2}) {
            canvas.SetPenWidth(width);
            canvas.DrawLine(0, 5 + 10 * width, 63, 5 + 10 * width);
            canvas.DrawLine(5 + 20 * width, 0, 5 + 20 * width, 47);
        }
        canvas.RemoveClip();
    });
    EXPECT_EQ(InkBounds(picture), QRect(QPoint(10, 10), QPoint(39, 29)));
}

// Every direction test runs on each of the three surfaces, with the test named after the
// parameter.
INSTANTIATE_TEST_SUITE_P(Surfaces, LineDirectionTest,
                         ::testing::Values(Surface::Image, Surface::SharedImage, Surface::Picture),
                         ::testing::PrintToStringParamName());

// Projects p onto the segment from a to b and clamps the position to 0..1, so a point beyond
// either end is measured to that end point: p (5, 0) with a (0, 0) and b (2, 0) clamps t to 1 and
// gives 3.
double DistanceToSegment(QPointF p, QPoint a, QPoint b)
{
    const QPointF d = b - a;
    const double t = std::clamp(QPointF::dotProduct(p - QPointF(a), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
    const QPointF nearest = QPointF(a) + t * d;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// The fixed seed 11 makes the 150 random segments the same on every run, and keeping the points in
// 6..57 keeps the lines away from the 64 by 64 border. A pixel may differ only if its centre, at x
// + 0.5 and y + 0.5, lies within 0.01 of distance 1 from the segment.
TEST(DirectLineTest, TwoPixelLinesWrittenIntoAnImageSetThePixelsQtSets)
{
    // Qt sets the pixels whose centre lies within one pixel of the line; with its own rounding it
    // may differ only where a centre lies right on that edge.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(6, 57);
    for (int i = 0; i < 150; ++i) {
        const QPoint a(coordinate(random), coordinate(random));
        const QPoint b(coordinate(random), coordinate(random));
        const auto draw = [&](TChartCanvas3D &canvas) {
            canvas.SetPenWidth(2);
            canvas.DrawLine(a.x(), a.y(), b.x(), b.y());
        };
        const QImage direct = Render(Surface::Image, {64, 64}, draw);
        const QImage qt = Render(Surface::Picture, {64, 64}, draw);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (direct.pixel(x, y) != qt.pixel(x, y)) {
                    EXPECT_NEAR(DistanceToSegment({x + 0.5, y + 0.5}, a, b), 1.0, 0.01)
                        << a.x() << "," << a.y() << " to " << b.x() << "," << b.y() << " at " << x << "," << y;
                }
            }
        }
    }
}

// End points millions of pixels outside the image still draw only the visible part, and the test
// name asks that they finish at once despite their length. The two-pixel lines keep the
// before-the-centre rule, so y 10 covers row 9 and x 30 covers column 29, and the one-pixel
// diagonal still sets 20, 20 exactly with 21, 20 clear.
TEST_F(CanvasPixelTest, LinesFromFarOutsideDrawOnlyTheirVisiblePartAndFinishAtOnce)
{
    canvas.SetPenWidth(2);
    canvas.DrawLine(-10'000'000, 10, 10'000'000, 10);
    canvas.DrawLine(30, -2'000'000'000, 30, 2'000'000'000);
    canvas.SetPenWidth(1);
    canvas.DrawLine(-5'000'000, -5'000'000, 5'000'000, 5'000'000);
    const QImage &picture = Picture();
    EXPECT_EQ(PixelAt(picture, 0, 9), clBlack);
    EXPECT_EQ(PixelAt(picture, 63, 10), clBlack);
    EXPECT_EQ(PixelAt(picture, 29, 0), clBlack);
    EXPECT_EQ(PixelAt(picture, 30, 47), clBlack);
    EXPECT_EQ(PixelAt(picture, 20, 20), clBlack);
    EXPECT_EQ(PixelAt(picture, 21, 20), clWhite);
}

// A line one pixel long is only its start pixel: 5, 5, and 9, 9 for the upward line, which appears
// at 1, 1 in the copy that begins at 8, 8.
TEST_F(CanvasPixelTest, AOnePixelLongLineIsItsStartPixel)
{
    canvas.DrawLine(5, 5, 6, 5);
    canvas.DrawLine(9, 9, 9, 8);
    EXPECT_EQ(InkBounds(Picture().copy(0, 0, 8, 8)), QRect(5, 5, 1, 1));
    EXPECT_EQ(InkBounds(Picture().copy(8, 8, 8, 8)), QRect(1, 1, 1, 1));
}

TEST_F(CanvasPixelTest, ACollectedPolylineDrawsTheSameAsSeparateLines)
{
    // Straight and 45-degree segments, where both ways must agree pixel for pixel, including a
    // repeated point and segments running backwards.
    const std::vector<QPoint> points{{1, 40}, {11, 30}, {11, 30}, {11, 44}, {30, 44}, {20, 44},
                                     {20, 2}, {40, 22}, {30, 32}, {62, 32}, {62, 46}};
    // The first PenLineTo goes to points[0] itself, a zero-length segment, so the batched drawing
    // must not add anything for it; the separate lines start from the second point.
    canvas.PenMoveTo(points[0].x(), points[0].y());
    for (const QPoint &p : points)
        canvas.PenLineTo(p.x(), p.y());
    const QImage batched = Picture().copy();

    QImage single(image.size(), QImage::Format_RGB32);
    single.fill(Qt::white);
    QPainter singlePainter(&single);
    // The second canvas is unbuffered, so its frame draws straight into single, and its surface is
    // cleared before singlePainter ends.
    TChartCanvas3D other;
    other.SetBuffered(false);
    other.BeginFrame(singlePainter, nullptr, {0, 0, single.width(), single.height()}, false);
    for (std::size_t i = 1; i < points.size(); ++i)
        other.DrawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
    other.SetSurface(nullptr);
    singlePainter.end();
    EXPECT_EQ(batched, single);
}

// A rectangle covers Left to Right − 1 and Top to Bottom − 1: (2, 2, 8, 6) gives 2..7 by 2..5,
// with the black outline on those edge pixels and the red fill inside.
TEST_F(CanvasPixelTest, RectanglesCoverLeftToRightMinusOneWithOrWithoutOutline)
{
    TChartBrush brush;
    TChartPen pen;
    canvas.UseBrush(brush, clRed);
    canvas.UsePen(pen);
    canvas.DrawRectangle(2, 2, 8, 6);
    EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(2, 2), QPoint(7, 5)));
    EXPECT_EQ(Pixel(2, 2), clBlack);
    EXPECT_EQ(Pixel(7, 5), clBlack);
    EXPECT_EQ(Pixel(4, 3), clRed);
}

// With a hidden pen the fill alone covers the same pixels. The rectangle gives 2..7 by 2..5,
// FillRectangle {20, 10, 25, 13} gives 20..24 by 10..12, which is 5..9 by 2..4 in the copy taken
// from 15, 8, and the ellipse from 30 to 40 is 10 pixels wide inside its box.
TEST_F(CanvasPixelTest, FillsWithoutOutlineCoverExactlyTheRectangle)
{
    TChartBrush brush;
    TChartHiddenPen hidden;
    canvas.UseBrush(brush, clRed);
    canvas.UsePen(hidden);
    canvas.DrawRectangle(2, 2, 8, 6);
    canvas.FillRectangle({20, 10, 25, 13});
    canvas.DrawEllipse(30, 10, 40, 20);
    const QImage &picture = Picture();
    EXPECT_EQ(InkBounds(picture.copy(0, 0, 10, 10)), QRect(QPoint(2, 2), QPoint(7, 5)));
    EXPECT_EQ(InkBounds(picture.copy(15, 8, 12, 8)), QRect(QPoint(5, 2), QPoint(9, 4)));
    const QRect ellipse = InkBounds(picture.copy(28, 8, 16, 16));
    EXPECT_TRUE(QRect(QPoint(2, 2), QPoint(11, 11)).contains(ellipse)) << "inside its box";
    EXPECT_EQ(ellipse.width(), 10);
    EXPECT_EQ(PixelAt(picture, 4, 3), clRed);
}

// An ellipse covers its box without the right and bottom edges, 10 by 10 for 0..10, while
// EllipseAtDepth includes them and covers 11 by 11.
TEST_F(CanvasPixelTest, EllipsesCoverTheirBoxAndEllipseAtDepthIncludesRightAndBottom)
{
    canvas.DrawEllipse(0, 0, 10, 10);
    canvas.EllipseAtDepth(20, 0, 30, 10, 99);
    const QImage &picture = Picture();
    EXPECT_EQ(InkBounds(picture.copy(0, 0, 15, 15)), QRect(0, 0, 10, 10));
    EXPECT_EQ(InkBounds(picture.copy(20, 0, 15, 15)), QRect(0, 0, 11, 11));
}

// Flat ends stop at the line's ends, while round and square ends reach past them.
struct EndStyleCase
{
    TPenEndStyle EndStyle;
    bool ReachesBeyondEnds;
};

// Lets gtest print a case by its end style in failure messages instead of as raw bytes.
void PrintTo(const EndStyleCase &c, std::ostream *out)
{
    *out << EnumKey(c.EndStyle);
}

class PenEndStyleTest : public CanvasOnImage, public ::testing::WithParamInterface<EndStyleCase>
{};

// A three-pixel pen keeps the height at 3. Flat ends leave ink from 10 to 29 or 30, while round or
// square ends add to each end, so the 20-pixel line becomes at least 22 wide.
TEST_P(PenEndStyleTest, WidePensShapeTheirEnds)
{
    TChartPen pen;
    pen.SetWidth(3);
    pen.SetEndStyle(GetParam().EndStyle);
    canvas.UsePen(pen);
    canvas.DrawLine(10, 20, 30, 20);
    const QRect ink = InkBounds(Picture());
    EXPECT_EQ(ink.height(), 3);
    if (GetParam().ReachesBeyondEnds) {
        EXPECT_GE(ink.width(), 22) << ink.left() << ".." << ink.right();
    } else {
        EXPECT_EQ(ink.left(), 10);
        EXPECT_GE(ink.right(), 29);
        EXPECT_LE(ink.right(), 30);
    }
}

INSTANTIATE_TEST_SUITE_P(EndStyles, PenEndStyleTest,
                         ::testing::Values(EndStyleCase{esFlat, false}, EndStyleCase{esRound, true},
                                           EndStyleCase{esSquare, true}));

// An invisible pen draws neither lines nor outlines, so the rectangle's ink is its fill alone and
// the edge pixel 2, 2 is red.
TEST_F(CanvasPixelTest, HiddenPensDrawNothingAndOutlineNothing)
{
    TChartPen pen;
    pen.SetWidth(3);
    pen.SetEndStyle(esFlat);
    pen.SetVisible(false);
    canvas.UsePen(pen);
    canvas.DrawLine(10, 20, 30, 20);
    canvas.PenLineTo(40, 40);
    TChartBrush brush;
    canvas.UseBrush(brush, clRed);
    canvas.DrawRectangle(2, 2, 8, 6);
    const QImage &picture = Picture();
    EXPECT_EQ(InkBounds(picture), QRect(QPoint(2, 2), QPoint(7, 5)));
    EXPECT_EQ(PixelAt(picture, 2, 2), clRed) << "no outline colour on the edge";
}

// With small dots the width of 4 is ignored: the line is one row, set at every even x from the
// start and clear at every odd x. Only x below 20 is checked, since 21 is the end point.
TEST_F(CanvasPixelTest, SmallDotsSetEveryOtherPixelInThePenColour)
{
    TChartPen pen;
    pen.SetSmallDots(true);
    pen.SetWidth(4);
    pen.SetColor(clBlue);
    canvas.UsePen(pen);
    canvas.DrawLine(0, 3, 21, 3);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(Pixel(x, 3), x % 2 == 0 ? clBlue : clWhite) << x;
    EXPECT_EQ(InkBounds(Picture()).height(), 1);
}

// The bounds only ask for some gaps, between 6 and 24 set pixels out of 30, without pinning the
// dash pattern.
TEST_F(CanvasPixelTest, DottedPensLeaveGaps)
{
    TDottedGrayPen pen;
    canvas.UsePen(pen);
    canvas.DrawLine(0, 3, 30, 3);
    int set = 0;
    for (int x = 0; x < 30; ++x)
        set += Pixel(x, 3) == clGray ? 1 : 0;
    EXPECT_GT(set, 5);
    EXPECT_LT(set, 25);
}

struct ModeCase
{
    TPenMode Mode;
    TColor OnWhite; // a red pen drawn over white
};

void PrintTo(const ModeCase &c, std::ostream *out)
{
    *out << EnumKey(c.Mode);
}

class PenModeTest : public CanvasOnImage, public ::testing::WithParamInterface<ModeCase>
{};

// Each mode combines the red pen with white bit by bit: pmXor gives (255, 0, 0) xor (255, 255,
// 255) = (0, 255, 255), which is aqua, and pmNotXor inverts that back to red. pmMergePenNot ORs
// red with inverted white, which is black, so the result stays red.
TEST_P(PenModeTest, RasterModesCombinePenAndDestination)
{
    TChartPen pen;
    pen.SetColor(clRed);
    pen.SetMode(GetParam().Mode);
    canvas.UsePen(pen);
    canvas.DrawLine(0, 3, 10, 3);
    EXPECT_EQ(Pixel(5, 3), GetParam().OnWhite) << EnumKey(GetParam().Mode);
}

INSTANTIATE_TEST_SUITE_P(AllModes, PenModeTest,
                         ::testing::Values(ModeCase{pmBlack, clBlack}, ModeCase{pmWhite, clWhite},
                                           ModeCase{pmNop, clWhite}, ModeCase{pmNot, clBlack}, ModeCase{pmCopy, clRed},
                                           ModeCase{pmNotCopy, clAqua}, ModeCase{pmMergePenNot, clRed},
                                           ModeCase{pmMaskPenNot, clBlack}, ModeCase{pmMergeNotPen, clWhite},
                                           ModeCase{pmMaskNotPen, clAqua}, ModeCase{pmMerge, clWhite},
                                           ModeCase{pmNotMerge, clBlack}, ModeCase{pmMask, clRed},
                                           ModeCase{pmNotMask, clAqua}, ModeCase{pmXor, clAqua},
                                           ModeCase{pmNotXor, clRed}));

// XOR with the same colour twice cancels out and leaves white, while the brush fill drawn after it
// paints plain blue, unaffected by the pen's mode.
TEST_F(CanvasPixelTest, XorDrawnTwiceRestoresTheBackgroundWhileFillsIgnoreTheMode)
{
    TChartPen pen;
    pen.SetMode(pmXor);
    pen.SetColor(clRed);
    canvas.UsePen(pen);
    canvas.DrawLine(0, 3, 10, 3);
    canvas.DrawLine(0, 3, 10, 3);
    TChartBrush brush;
    canvas.UseBrush(brush, clBlue);
    canvas.FillRectangle({0, 10, 5, 15});
    EXPECT_EQ(Pixel(5, 3), clWhite);
    EXPECT_EQ(Pixel(2, 12), clBlue);
}

// clNone turns off each kind of painting: the line, the pixel, the rectangle's fill and the text
// leave only the black outline, a 10..19 square, in the left part. For a hatched brush, an opaque
// background in clNone still leaves the gaps white.
TEST_F(CanvasPixelTest, NoneColoursPaintNothing)
{
    canvas.SetPenColor(clNone);
    canvas.DrawLine(0, 3, 30, 3);
    canvas.PaintPixel(5, 5, clNone);
    canvas.SetBrushColor(clNone);
    canvas.SetPenColor(clBlack);
    canvas.DrawRectangle(10, 10, 20, 20);
    canvas.SetFontColor(clNone);
    canvas.PaintText(30, 30, QStringLiteral("Hidden"));
    canvas.SetBrushStyle(bsCross);
    canvas.SetBrushColor(clRed);
    canvas.SetBackgroundColor(clNone);
    canvas.SetBackgroundMode(bkOpaque);
    canvas.FillRectangle({40, 0, 60, 20});
    const QImage &picture = Picture();
    EXPECT_EQ(InkBounds(picture.copy(0, 0, 40, 48)), QRect(QPoint(10, 10), QPoint(19, 19)));
    EXPECT_EQ(PixelAt(picture, 15, 15), clWhite) << "no fill in clNone";
    int background = 0;
    for (int x = 40; x < 60; ++x)
        background += PixelAt(picture, x, 1) == clWhite ? 1 : 0;
    EXPECT_GT(background, 0) << "the hatch gaps stay see-through with a clNone background";
}

// Monochrome turns the red pen black and the yellow fill white, and the outline at the rectangle's
// left edge, 20, 30, is black.
TEST_F(CanvasPixelTest, MonochromeDrawsLinesBlackAndFillsWhite)
{
    canvas.SetMonochrome(true);
    TChartPen pen;
    pen.SetColor(clRed);
    canvas.UsePen(pen);
    canvas.DrawLine(0, 3, 10, 3);
    TChartBrush brush;
    canvas.UseBrush(brush, clYellow);
    canvas.DrawRectangle(20, 20, 40, 40);
    EXPECT_EQ(Pixel(5, 3), clBlack);
    EXPECT_EQ(Pixel(30, 30), clWhite);
    EXPECT_EQ(Pixel(20, 30), clBlack);
}

// For a hatched brush the colour given to UseBrush draws the lines and the brush's own colour
// fills the gaps, so column 3 shows both red and blue.
TEST_F(CanvasPixelTest, HatchedBrushesShowTheBackColourOrWhatIsBelow)
{
    TChartBrush brush;
    brush.SetStyle(bsHorizontal);
    brush.SetColor(clBlue); // the hatch background
    canvas.UseBrush(brush, clRed);
    canvas.FillRectangle({0, 0, 16, 16});
    const QImage &picture = Picture();
    bool red = false;
    bool blue = false;
    for (int y = 0; y < 16; ++y) {
        red = red || PixelAt(picture, 3, y) == clRed;
        blue = blue || PixelAt(picture, 3, y) == clBlue;
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

TEST_F(CanvasPixelTest, BrushImagesFillAsARepeatingPatternAndOneBitImagesTakeTheColours)
{
    QImage bits(2, 1, QImage::Format_Mono);
    bits.setColor(0, qRgb(0, 0, 0));
    bits.setColor(1, qRgb(255, 255, 255));
    bits.setPixel(0, 0, 0); // dark: fore colour
    bits.setPixel(1, 0, 1); // light: back colour
    TChartBrush brush;
    brush.SetImage(bits);
    brush.SetColor(clYellow);
    canvas.UseBrush(brush, clRed);
    canvas.FillRectangle({0, 0, 8, 2});
    // The two-pixel pattern repeats across 0..7, so with red given to UseBrush and yellow as the
    // brush's colour, even x must be red and odd x yellow.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Pixel(x, 1), x % 2 == 0 ? clRed : clYellow) << x;
}

// Each of the 2 rings lies one pixel inside the one before it, starting at the rectangle's edges
// with Right and Bottom exclusive: the outer ring is 2..11 by 3..9 and the inner one 3..10 by
// 4..8. Top and left take the first colour and right and bottom the second; the expected loop
// checks blue first, so the top-right and bottom-left corners are blue and only the top-left is
// red. The pen width is 1 afterwards.
TEST_F(CanvasPixelTest, Frame3DDrawsNestedBevelLinesInsideTheRectangle)
{
    canvas.UsePen(TChartHiddenPen()); // bevels are drawn even when the pen was hidden
    const TRect rect{2, 3, 12, 10};
    canvas.DrawFrame3D(rect, clRed, clBlue, 2);
    const QImage &picture = Picture();

    for (int y = 0; y < 14; ++y) {
        for (int x = 0; x < 16; ++x) {
            TColor expected = clWhite;
            for (int ring = 1; ring >= 0; --ring) { // outer ring last: rings do not overlap
                const int l = rect.Left + ring, t = rect.Top + ring;
                const int r = rect.Right - 1 - ring, b = rect.Bottom - 1 - ring;
                if ((x == r && y >= t && y <= b) || (y == b && x >= l && x <= r))
                    expected = clBlue;
                else if ((x == l && y >= t && y < b) || (y == t && x >= l && x < r))
                    expected = clRed;
            }
            EXPECT_EQ(PixelAt(picture, x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.PenWidth(), 1);
}

// RestoreDefaults returns pen, brush, font, background and alignment to the values listed, and the
// line drawn afterwards shows that the pen copies black again instead of using XOR.
TEST_F(CanvasPixelTest, RestoreDefaultsResetsPenBrushFontAndText)
{
    TChartPen pen;
    pen.SetWidth(5);
    pen.SetMode(pmXor);
    canvas.UsePen(pen);
    canvas.SetBrushStyle(bsClear);
    canvas.SetTextAlignment(taRight | taBottom);
    canvas.SetBackgroundMode(bkOpaque);
    canvas.RestoreDefaults();
    EXPECT_EQ(canvas.PenColor(), clBlack);
    EXPECT_EQ(canvas.PenWidth(), 1);
    EXPECT_EQ(canvas.PenStyle(), psSolid);
    EXPECT_EQ(canvas.PenMode(), pmCopy);
    EXPECT_EQ(canvas.BrushColor(), clWhite);
    EXPECT_EQ(canvas.BrushStyle(), bsSolid);
    EXPECT_EQ(canvas.FontColor(), clBlack);
    EXPECT_EQ(canvas.BackgroundColor(), clWhite);
    EXPECT_EQ(canvas.BackgroundMode(), bkTransparent);
    EXPECT_EQ(canvas.TextAlignment(), 0);
    canvas.DrawLine(0, 3, 10, 3);
    EXPECT_EQ(Pixel(5, 3), clBlack);
}

// Each channel drops by the amount and stops at 0: (100, 20, 200) less 50 is (50, 0, 150). With a
// hatch style set, the test reads the background colour instead, and white less 16 gives 239.
TEST_F(CanvasPixelTest, DarkenFillLowersEachChannelOfTheFill)
{
    canvas.DarkenFill(RGBColor(100, 20, 200), 50);
    EXPECT_EQ(canvas.BrushColor(), RGBColor(50, 0, 150));
    canvas.SetBrushStyle(bsCross);
    canvas.DarkenFill(clWhite, 16);
    EXPECT_EQ(canvas.BackgroundColor(), RGBColor(239, 239, 239));
}

} // namespace
} // namespace kyr::test
