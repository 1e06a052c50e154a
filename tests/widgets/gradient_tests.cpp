// The gradient fill: the step colours, the 26 patterns probed at their start, middle and end and
// counted band by band, and how the fill sits in the figure.
#include "figure_image.h"

#include "widgets/gradient_colour.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <set>

namespace kyr::test {
namespace {

std::string DirectionName(TFillDirection direction)
{
    return QMetaEnum::fromType<TFillDirection>().valueToKey(direction);
}

// ---- GradientStepColour -----------------------------------------------------------------------

struct StepCase
{
    const char *name;
    QRgb start;
    QRgb end;
    int i;
    int n;
    QRgb expected;
};

class GradientStepColourTest : public testing::TestWithParam<StepCase>
{};

TEST_P(GradientStepColourTest, GivesTheStepsColour)
{
    const StepCase &c = GetParam();
    EXPECT_EQ(GradientStepColour({c.start, c.end}, c.i, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GradientStepColourTest,
    testing::Values(
        StepCase{"FirstStepIsTheStartColour", qRgb(10, 20, 30), qRgb(200, 100, 0), 0, 255, qRgb(10, 20, 30)},
        StepCase{"LastStepIsTheEndColour", qRgb(10, 20, 30), qRgb(200, 100, 0), 255, 255, qRgb(200, 100, 0)},
        StepCase{"ChannelsMoveApart", qRgb(0, 255, 100), qRgb(255, 0, 100), 51, 255, qRgb(51, 204, 100)},
        // 1 * 1 / 2 and 1 * -1 / 2: halves round away from zero.
        StepCase{"HalfUpRoundsUp", qRgb(0, 0, 0), qRgb(1, 1, 1), 1, 2, qRgb(1, 1, 1)},
        StepCase{"HalfDownRoundsDown", qRgb(1, 1, 1), qRgb(0, 0, 0), 1, 2, qRgb(0, 0, 0)},
        // 200 + 55 * 300 / 255 = 264.7, rounded 265, kept to its low 8 bits.
        StepCase{"BeyondTheEndWrapsRound", qRgb(200, 0, 0), qRgb(255, 0, 0), 300, 255, qRgb(9, 0, 0)},
        StepCase{"PatternOfNoLengthIsTheStartColour", qRgb(7, 8, 9), qRgb(200, 200, 200), 0, 0, qRgb(7, 8, 9)}),
    [](const testing::TestParamInfo<StepCase> &info) { return info.param.name; });

TEST(GradientEnds, PatternsGrowingTowardsTheBrushStartWithTheGradientColour)
{
    const QRgb brush = qRgb(1, 2, 3);
    const QRgb gradient = qRgb(4, 5, 6);
    for (int d = fdUp; d <= fdLeftRight; ++d) {
        const auto direction = TFillDirection(d);
        const bool fromGradient
            = direction == fdDown || direction == fdRight || direction == fdRectOut || direction == fdCircOut;
        const GradientEnds ends = GradientEndsFor(direction, brush, gradient);
        EXPECT_EQ(ends.Start, fromGradient ? gradient : brush) << DirectionName(direction);
        EXPECT_EQ(ends.End, fromGradient ? brush : gradient) << DirectionName(direction);
    }
}

// ---- The patterns -------------------------------------------------------------------------------

// A rectangle without a pen filled from a black brush to a white gradient colour: a pixel's grey
// level is the step that painted it, counted from the brush's end.
FigureImage RenderPattern(TFillDirection direction, QSize size)
{
    FigureStyle style = TestStyle(fkRectangle);
    style.Pen = Qt::NoPen;
    style.Brush = QBrush(Qt::black);
    style.GradientColor = Qt::white;
    style.Gradient = true;
    style.FillDirection = direction;
    return RenderFigure(style, size);
}

int Grey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) ? qRed(pixel) : -1;
}

struct GreyProbe
{
    QPoint at;
    int grey;
};

struct PatternCase
{
    TFillDirection direction;
    GreyProbe start;
    GreyProbe middle;
    GreyProbe end;
};

class GradientPatternTest : public testing::TestWithParam<PatternCase>
{};

// On a 200 x 100 control: the start and the end within a few steps of their colours (up to five
// steps share a pixel), the middle about halfway.
TEST_P(GradientPatternTest, RunsFromItsStartColourToItsEndColour)
{
    const PatternCase &c = GetParam();
    const FigureImage picture = RenderPattern(c.direction, {200, 100});
    const auto expectGrey = [&](const GreyProbe &probe, int tolerance, const char *where) {
        const int grey = Grey(picture.At(probe.at.x(), probe.at.y()));
        EXPECT_NEAR(grey, probe.grey, tolerance) << where << " at " << probe.at.x() << "," << probe.at.y();
    };
    expectGrey(c.start, 6, "start");
    expectGrey(c.middle, 12, "middle");
    expectGrey(c.end, 6, "end");
}

constexpr int kBrushGrey = 0;
constexpr int kGradientGrey = 255;
constexpr int kHalfway = 128;

INSTANTIATE_TEST_SUITE_P(
    AllPatterns, GradientPatternTest,
    testing::Values(
        PatternCase{fdUp, {{100, 0}, kBrushGrey}, {{100, 50}, kHalfway}, {{100, 99}, kGradientGrey}},
        PatternCase{fdDown, {{100, 0}, kGradientGrey}, {{100, 50}, kHalfway}, {{100, 99}, kBrushGrey}},
        PatternCase{fdLeft, {{0, 50}, kBrushGrey}, {{100, 50}, kHalfway}, {{199, 50}, kGradientGrey}},
        PatternCase{fdRight, {{0, 50}, kGradientGrey}, {{100, 50}, kHalfway}, {{199, 50}, kBrushGrey}},
        PatternCase{fdRectOut, {{0, 50}, kGradientGrey}, {{50, 50}, kHalfway}, {{100, 50}, kBrushGrey}},
        PatternCase{fdRectIn, {{0, 50}, kBrushGrey}, {{50, 50}, kHalfway}, {{100, 50}, kGradientGrey}},
        PatternCase{fdHorizCenter, {{0, 50}, kBrushGrey}, {{50, 50}, kHalfway}, {{100, 50}, kGradientGrey}},
        PatternCase{fdVertCenter, {{100, 0}, kBrushGrey}, {{100, 25}, kHalfway}, {{100, 50}, kGradientGrey}},
        PatternCase{fdCircOut, {{1, 50}, kGradientGrey}, {{50, 50}, kHalfway}, {{100, 50}, kBrushGrey}},
        PatternCase{fdCircIn, {{1, 50}, kBrushGrey}, {{50, 50}, kHalfway}, {{100, 50}, kGradientGrey}},
        PatternCase{fdNWSE, {{0, 0}, kBrushGrey}, {{100, 50}, kHalfway}, {{199, 99}, kGradientGrey}},
        PatternCase{fdNESW, {{199, 0}, kBrushGrey}, {{100, 50}, kHalfway}, {{0, 99}, kGradientGrey}},
        PatternCase{fdSENW, {{199, 99}, kBrushGrey}, {{100, 50}, kHalfway}, {{0, 0}, kGradientGrey}},
        PatternCase{fdSWNE, {{0, 99}, kBrushGrey}, {{100, 50}, kHalfway}, {{199, 0}, kGradientGrey}},
        // The U bands: the outer U along the closed side, the last one at the open side's middle.
        PatternCase{fdUright, {{0, 50}, kBrushGrey}, {{100, 50}, kHalfway}, {{199, 50}, kGradientGrey}},
        PatternCase{fdULeft, {{199, 50}, kBrushGrey}, {{100, 50}, kHalfway}, {{0, 50}, kGradientGrey}},
        PatternCase{fdUUp, {{100, 99}, kBrushGrey}, {{100, 50}, kHalfway}, {{100, 0}, kGradientGrey}},
        PatternCase{fdUDown, {{100, 0}, kBrushGrey}, {{100, 50}, kHalfway}, {{100, 99}, kGradientGrey}},
        PatternCase{fdRCMix, {{0, 50}, kBrushGrey}, {{50, 50}, kHalfway}, {{100, 49}, kGradientGrey}},
        PatternCase{fdRCModulo, {{0, 50}, kBrushGrey}, {{50, 50}, kHalfway}, {{100, 49}, kGradientGrey}},
        PatternCase{fdQuatro, {{0, 25}, kBrushGrey}, {{25, 25}, kHalfway}, {{50, 25}, kGradientGrey}},
        PatternCase{fdDuo, {{0, 50}, kBrushGrey}, {{25, 50}, kHalfway}, {{50, 50}, kGradientGrey}},
        // The L bands: the corner moves from bottom-left (the start) to top-right, or top-left.
        PatternCase{fdLNE, {{0, 99}, kBrushGrey}, {{100, 50}, kHalfway}, {{199, 0}, kGradientGrey}},
        PatternCase{fdLNW, {{199, 99}, kBrushGrey}, {{100, 50}, kHalfway}, {{0, 0}, kGradientGrey}},
        PatternCase{fdUpDown, {{0, 0}, kBrushGrey}, {{0, 50}, kHalfway}, {{199, 0}, kGradientGrey}},
        PatternCase{fdLeftRight, {{0, 0}, kBrushGrey}, {{100, 0}, kHalfway}, {{0, 99}, kGradientGrey}}),
    [](const testing::TestParamInfo<PatternCase> &info) { return DirectionName(info.param.direction); });

// The number of different steps met walking along a line of pixels.
struct BandCase
{
    TFillDirection direction;
    QSize size;
    QPoint from;
    QPoint step;
    int bands;
};

class GradientBandTest : public testing::TestWithParam<BandCase>
{};

TEST_P(GradientBandTest, ShowsEveryBandOnALargeControl)
{
    const BandCase &c = GetParam();
    const FigureImage picture = RenderPattern(c.direction, c.size);
    std::set<QRgb> colours;
    for (QPoint p = c.from; QRect(QPoint(), c.size).contains(p); p += c.step)
        colours.insert(picture.At(p.x(), p.y()));
    EXPECT_EQ(int(colours.size()), c.bands);
}

const QSize kTall(40, 600);
const QSize kWide(600, 40);
const QSize kLarge(521, 521);
const QSize kHuge(1041, 1041);

INSTANTIATE_TEST_SUITE_P(
    AllPatterns, GradientBandTest,
    testing::Values(
        BandCase{fdUp, kTall, {20, 0}, {0, 1}, 256}, BandCase{fdDown, kTall, {20, 0}, {0, 1}, 256},
        BandCase{fdLeft, kWide, {0, 20}, {1, 0}, 256}, BandCase{fdRight, kWide, {0, 20}, {1, 0}, 256},
        BandCase{fdRectOut, kLarge, {0, 260}, {1, 0}, 256}, BandCase{fdRectIn, kLarge, {0, 260}, {1, 0}, 256},
        // n = W div 2 = 150: the steps 0 to 150.
        BandCase{fdHorizCenter, {301, 40}, {0, 20}, {1, 0}, 151},
        BandCase{fdVertCenter, {40, 301}, {20, 0}, {0, 1}, 151}, BandCase{fdCircOut, kLarge, {0, 260}, {1, 0}, 256},
        BandCase{fdCircIn, kLarge, {0, 260}, {1, 0}, 256},
        // 255 diagonal bands: the last step, 255, is never painted.
        BandCase{fdNWSE, kLarge, {0, 0}, {1, 1}, 255}, BandCase{fdNESW, kLarge, {520, 0}, {-1, 1}, 255},
        BandCase{fdSENW, kLarge, {0, 0}, {1, 1}, 255}, BandCase{fdSWNE, kLarge, {520, 0}, {-1, 1}, 255},
        BandCase{fdQuatro, kHuge, {0, 260}, {1, 0}, 256}, BandCase{fdDuo, kHuge, {0, 520}, {1, 0}, 256},
        // Steps of 1/255 of the length, or a box shrunk to nothing: the last band, 255,
        // falls outside the control.
        BandCase{fdUright, kLarge, {0, 260}, {1, 0}, 255}, BandCase{fdULeft, kLarge, {0, 260}, {1, 0}, 255},
        BandCase{fdUUp, kLarge, {260, 0}, {0, 1}, 255}, BandCase{fdUDown, kLarge, {260, 0}, {0, 1}, 255},
        BandCase{fdRCMix, kLarge, {0, 259}, {1, 0}, 255}, BandCase{fdRCModulo, kLarge, {0, 259}, {1, 0}, 255},
        BandCase{fdLNE, kLarge, {0, 520}, {1, -1}, 255}, BandCase{fdLNW, kLarge, {520, 520}, {-1, -1}, 255},
        BandCase{fdUpDown, kTall, {0, 0}, {0, 1}, 255}, BandCase{fdLeftRight, kWide, {0, 0}, {1, 0}, 255}),
    [](const testing::TestParamInfo<BandCase> &info) { return DirectionName(info.param.direction); });

// ---- Edge cases --------------------------------------------------------------------------------

TEST(GradientFill, UpFromWhiteToBlackOnAHundredRows)
{
    FigureStyle style = TestStyle(fkRectangle);
    style.Pen = Qt::NoPen;
    style.Brush = QBrush(Qt::white);
    style.GradientColor = Qt::black;
    style.Gradient = true;
    const FigureImage picture = RenderFigure(style, {20, 100});
    EXPECT_GE(Grey(picture.At(10, 0)), 253);
    EXPECT_LE(Grey(picture.At(10, 99)), 2);
    // 256 bands on 100 rows: every row two or three steps darker than the one above.
    for (int y = 1; y < 100; ++y) {
        const int darker = Grey(picture.At(10, y - 1)) - Grey(picture.At(10, y));
        EXPECT_TRUE(darker == 2 || darker == 3) << "row " << y << " is " << darker << " steps darker";
    }
}

TEST(GradientFill, DiagonalStopsOneStepShortOfTheEndColour)
{
    FigureStyle style = TestStyle(fkRectangle);
    style.Pen = Qt::NoPen;
    style.Brush = QBrush(QColor(0, 100, 200));
    style.GradientColor = QColor(255, 0, 0);
    style.Gradient = true;
    style.FillDirection = fdNWSE;
    // W + H = 300: band 0 holds the corner pixel, band 254 the opposite one.
    const FigureImage picture = RenderFigure(style, {200, 100});
    const GradientEnds ends{style.Brush.color().rgb(), style.GradientColor.rgb()};
    EXPECT_EQ(picture.At(0, 0), GradientStepColour(ends, 0, 255));
    EXPECT_EQ(picture.At(199, 99), GradientStepColour(ends, 254, 255));
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x)
            ASSERT_NE(picture.At(x, y), ends.End) << x << "," << y;
    }
}

// The first four patterns keep the figure's outline; from fdRectOut on the pen is cleared and a
// filled figure shows its gradient up to its edge.
TEST(GradientFill, OnlyTheFirstFourPatternsKeepTheOutline)
{
    for (int d = fdUp; d <= fdLeftRight; ++d) {
        FigureStyle style = TestStyle(fkRectangle);
        style.Gradient = true;
        style.FillDirection = TFillDirection(d);
        const FigureImage picture = RenderFigure(style, {80, 60});
        const bool outlined = d <= fdRight;
        for (const QPoint edge : {QPoint(0, 30), QPoint(79, 30), QPoint(40, 0), QPoint(40, 59)}) {
            EXPECT_EQ(picture.At(edge.x(), edge.y()) == kPenColour, outlined)
                << DirectionName(TFillDirection(d)) << " at " << edge.x() << "," << edge.y();
            EXPECT_NE(picture.At(edge.x(), edge.y()), kBackdrop)
                << DirectionName(TFillDirection(d)) << " at " << edge.x() << "," << edge.y();
        }
    }
}

// A centre-line pattern across a single column has no steps to go (n = 0): all start colour.
TEST(GradientFill, CentreLinesOnASingleColumnAreTheStartColour)
{
    FigureStyle style = TestStyle(fkRectangle, 0);
    style.Pen = Qt::NoPen;
    style.Gradient = true;
    style.GradientColor = Qt::black;
    style.FillDirection = fdHorizCenter;
    const FigureImage picture = RenderFigure(style, {1, 20});
    EXPECT_EQ(picture.At(0, 10), kFillColour);
}

TEST(GradientFill, StaysInsideTheFiguresOutline)
{
    FigureStyle style = TestStyle(fkTorus);
    style.Gradient = true;
    style.FillDirection = fdCircIn;
    const FigureImage picture = RenderFigure(style, {100, 80});
    EXPECT_EQ(picture.At(1, 1), kBackdrop) << "corner outside the ellipse";
    EXPECT_EQ(picture.At(50, 40), kBackdrop) << "the hole";
    EXPECT_NE(picture.At(50, 8), kBackdrop) << "the ring";
}

} // namespace
} // namespace kyr::test
