// Framed shapes: shadow, fill or gradient, frame, bevel, rotated outline and transparency.
#include "canvas_test_support.h"
#include "chart/canvas/chart_custom_shape.h"

#include <vector>

namespace kyr::test {
namespace {

// Every test starts on a 100 by 80 image with a yellow shape in {10, 10, 50, 40} and a grey
// shadow. The ink bounds below show that the shape covers columns 10..49 and rows 10..39.
class ShapePaintTest : public CanvasOnImage
{
protected:
    ShapePaintTest() : CanvasOnImage(100, 80)
    {
        shape.SetColor(clYellow);
        shape.SetShadowColor(clGray);
        shape.SetShapeRect({10, 10, 50, 40});
    }

    TChartCustomShape shape;
};

// ShadowAt must be the shadow's far grey corner and BackgroundAt the white pixel just past it
// diagonally.
struct ShadowCase
{
    int FrameWidth;
    bool FrameVisible;
    int ShadowSize;
    QPoint ShadowAt;
    QPoint BackgroundAt;
};

void PrintTo(const ShadowCase &c, std::ostream *out)
{
    *out << "frame " << c.FrameWidth << (c.FrameVisible ? " visible" : " hidden") << ", shadow " << c.ShadowSize;
}

class ShapeShadowTest : public ShapePaintTest, public ::testing::WithParamInterface<ShadowCase>
{};

TEST_P(ShapeShadowTest, ShadowIsOffsetBySizePlusAVisibleFrameWidth)
{
    const ShadowCase c = GetParam();
    shape.Frame()->SetWidth(c.FrameWidth);
    shape.Frame()->SetVisible(c.FrameVisible);
    shape.SetShadowSize(c.ShadowSize);
    shape.PaintShape(canvas);
    EXPECT_EQ(Pixel(c.ShadowAt.x(), c.ShadowAt.y()), clGray);
    EXPECT_EQ(Pixel(c.BackgroundAt.x(), c.BackgroundAt.y()), clWhite);
    // (30, 25) stays yellow because the shape is painted over its own shadow.
    EXPECT_EQ(Pixel(30, 25), clYellow);
}

// The last pixel of the shape is (49, 39), so an offset d puts the shadow's last pixel at (49 + d,
// 39 + d). Size 3 with a visible 1-pixel frame gives (53, 43), and a hidden frame adds nothing.
// Size −3 moves the shadow up and left, so it starts at (10 − 3, 10 − 3) = (7, 7).
INSTANTIATE_TEST_SUITE_P(Offsets, ShapeShadowTest,
                         ::testing::Values(ShadowCase{1, true, 3, {53, 43}, {54, 44}}, // offset 4
                                           ShadowCase{2, true, 3, {54, 44}, {55, 45}}, // offset 5
                                           ShadowCase{2, false, 3, {52, 42}, {53, 43}}, // offset 3
                                           ShadowCase{1, true, -3, {7, 7}, {6, 6}})); // offset -3

TEST_F(ShapePaintTest, FrameOutlinesTheFillInsideTheRectangle)
{
    // With no shadow the ink stays inside the rectangle: the black frame on its outermost pixels,
    // the yellow fill just inside.
    shape.SetShadowSize(0);
    shape.PaintShape(canvas);
    EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(10, 10), QPoint(49, 39)));
    EXPECT_EQ(Pixel(10, 10), clBlack);
    EXPECT_EQ(Pixel(49, 39), clBlack);
    EXPECT_EQ(Pixel(11, 11), clYellow);
}

TEST_F(ShapePaintTest, AClearBrushDrawsNeitherFillNorShadow)
{
    shape.Brush()->SetStyle(bsClear);
    shape.PaintShape(canvas);
    EXPECT_EQ(Pixel(30, 25), clWhite);
    // (52, 42) lay inside the shadow in the offset cases above; here it stays white while the
    // frame still draws black.
    EXPECT_EQ(Pixel(52, 42), clWhite);
    EXPECT_EQ(Pixel(10, 10), clBlack);
}

TEST_F(ShapePaintTest, ATransparentShapeDrawsNothingAtAll)
{
    shape.SetBevel(bvRaised);
    // The bevel is set too, to show that a transparent shape draws not even that.
    shape.SetTransparent(true);
    shape.PaintShape(canvas);
    EXPECT_TRUE(InkBounds(Picture()).isEmpty());
}

TEST_F(ShapePaintTest, TransparencyMixesTheShapeWithWhatLiesBelow)
{
    shape.SetShadowSize(0);
    shape.Frame()->SetVisible(false);
    shape.SetColor(clBlack);
    // Transparency 100 leaves the white below unchanged. At 50, black over white mixes to grey
    // 128.
    shape.SetTransparency(100);
    shape.PaintShape(canvas);
    shape.SetTransparency(50);
    shape.SetShapeRect({60, 10, 90, 40});
    shape.PaintShape(canvas);
    EXPECT_EQ(Pixel(30, 25), clWhite);
    EXPECT_EQ(Pixel(70, 25), RGBColor(128, 128, 128));
}

struct BevelCase
{
    TBevelCut Bevel;
    TColor TopLeft;
    TColor BottomRight;
};

void PrintTo(const BevelCase &c, std::ostream *out)
{
    *out << EnumKey(c.Bevel);
}

class ShapeBevelTest : public ShapePaintTest, public ::testing::WithParamInterface<BevelCase>
{};

TEST_P(ShapeBevelTest, BevelLinesUseTheButtonColours)
{
    shape.SetShadowSize(0);
    shape.SetBevel(GetParam().Bevel);
    // With bevel width 2, columns 10 and 11 take the top-left colour. Column 49 and row 38 take
    // the bottom-right one, and column 12 is already fill. ColorToRGB turns the button colours
    // into the RGB values the pixels hold.
    shape.SetBevelWidth(2);
    shape.PaintShape(canvas);
    EXPECT_EQ(Pixel(10, 20), ColorToRGB(GetParam().TopLeft));
    EXPECT_EQ(Pixel(11, 20), ColorToRGB(GetParam().TopLeft));
    EXPECT_EQ(Pixel(49, 20), ColorToRGB(GetParam().BottomRight));
    EXPECT_EQ(Pixel(30, 38), ColorToRGB(GetParam().BottomRight));
    EXPECT_EQ(Pixel(12, 20), clYellow);
}

// bvSpace uses the highlight colour on every side.
INSTANTIATE_TEST_SUITE_P(Cuts, ShapeBevelTest,
                         ::testing::Values(BevelCase{bvRaised, clBtnHighlight, clBtnShadow},
                                           BevelCase{bvLowered, clBtnShadow, clBtnHighlight},
                                           BevelCase{bvSpace, clBtnHighlight, clBtnHighlight}));

TEST_F(ShapePaintTest, AVisibleGradientReplacesTheFill)
{
    shape.SetShadowSize(0);
    shape.SetColor(clRed);
    shape.Frame()->SetVisible(false);
    shape.Gradient()->SetVisible(true);
    shape.Gradient()->SetStartColor(clBlue);
    shape.Gradient()->SetEndColor(clLime);
    shape.PaintShape(canvas);
    // The gradient runs from the start colour at the bottom row 39 to the end colour at the top
    // row 10. The red shape colour appears nowhere.
    EXPECT_EQ(Pixel(30, 39), clBlue);
    EXPECT_EQ(Pixel(30, 10), clLime);
    EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(10, 10), QPoint(49, 39)));
}

TEST_F(ShapePaintTest, RoundRectanglesLeaveTheCornersOut)
{
    shape.SetShadowSize(0);
    shape.SetShapeStyle(fosRoundRectangle);
    shape.Gradient()->SetVisible(true);
    shape.PaintShape(canvas);
    // The corner pixel (10, 10) is cut away, while (30, 10) on the top edge is still the black
    // frame.
    EXPECT_EQ(Pixel(10, 10), clWhite);
    EXPECT_EQ(Pixel(30, 10), clBlack);
    EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(10, 10), QPoint(49, 39)));
}

TEST_F(ShapePaintTest, AnAngleRotatesTheOutlineAboutTheCentre)
{
    shape.SetShadowSize(0);
    // The 40 by 20 rectangle centred at (40, 40), turned a quarter turn about that centre, becomes
    // about 21 wide and 41 tall.
    shape.PaintShapeAt(canvas, {20, 30, 60, 50}, 90, 0);
    const QRect ink = InkBounds(Picture());
    EXPECT_NEAR(ink.center().x(), 40, 1);
    EXPECT_NEAR(ink.center().y(), 40, 1);
    EXPECT_NEAR(ink.width(), 21, 1);
    EXPECT_NEAR(ink.height(), 41, 1);
}

} // namespace
} // namespace kyr::test
