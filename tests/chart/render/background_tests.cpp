/*
 * Renders small flat charts to bitmaps over a chosen backdrop colour and checks chosen pixels. One
 * group reads the colour columns at the left and right edges of the middle row, to check the order
 * of the border and bevel frames; another checks that printing leaves frames and background out.
 * The background fixture draws a white 100 x 100 panel with no bevel or axes, then tries a
 * gradient, no colour, and a small picture stretched, tiled, centred, kept inside the plot area or
 * made transparent.
 */
#include "render_test_support.h"

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// The colours of the pixel columns from the left edge inwards, and from the right edge inwards,
// along the middle row of a picture.
struct EdgeColumns
{
    std::vector<TColor> left;
    std::vector<TColor> right;
};

// Element 0 on each side is the outermost column, and later elements step inward along the middle
// row.
EdgeColumns EdgesOf(const QImage &picture, int depth)
{
    EdgeColumns edges;
    const int y = picture.height() / 2;
    for (int i = 0; i < depth; ++i) {
        edges.left.push_back(PixelColor(picture, i, y));
        edges.right.push_back(PixelColor(picture, picture.width() - 1 - i, y));
    }
    return edges;
}

struct BevelCase
{
    const char *name;
    TBevelCut outer;
    TBevelCut inner;
    int bevelWidth;
    int borderWidth;
    // Expected columns by role: 'F' window frame, 'H' highlight, 'S' shadow, 'C' panel colour.
    const char *left;
    const char *right;
    TBorderStyle border = bsNone;
};

class BevelTest : public testing::TestWithParam<BevelCase>
{};

// Axes and the back wall are hidden, so the edge columns show only frames and panel colour.
TEST_P(BevelTest, FramesRunFromTheOutsideIn)
{
    const BevelCase &c = GetParam();
    TChart chart;
    MakeFlat(chart, 120, 80);
    chart.SetColor(clAqua);
    chart.SetBevelOuter(c.outer);
    chart.SetBevelInner(c.inner);
    chart.SetBevelWidth(c.bevelWidth);
    chart.SetBorderWidth(c.borderWidth);
    chart.SetBorderStyle(c.border);
    chart.SetAxisVisible(false);
    // The frame line around the plot area is not a bevel.
    chart.BackWall()->SetVisible(false);

    // System colours are converted to RGB before comparing, and any other role letter means the
    // aqua panel colour.
    const auto colorOf = [](char role) {
        switch (role) {
        case 'F':
            return ColorToRGB(clWindowFrame);
        case 'H':
            return ColorToRGB(clBtnHighlight);
        case 'S':
            return ColorToRGB(clBtnShadow);
        default:
            return clAqua;
        }
    };
    std::vector<TColor> left;
    std::vector<TColor> right;
    for (const char *role = c.left; *role; ++role)
        left.push_back(colorOf(*role));
    for (const char *role = c.right; *role; ++role)
        right.push_back(colorOf(*role));

    // Depth comes from the left pattern; each right pattern here has the same length.
    const EdgeColumns edges = EdgesOf(chart.RenderToBitmap(clWhite, chart.GetPanelRect()), int(left.size()));
    EXPECT_EQ(edges.left, left);
    EXPECT_EQ(edges.right, right);
}

// In the wide case, a raised bevel 2 wide gives HH, a border width of 1 shows C, the lowered inner
// bevel gives SS, and then the panel follows; the right side mirrors this. A single border adds
// one frame column outside everything.
INSTANTIATE_TEST_SUITE_P(
    Panel, BevelTest,
    testing::Values(BevelCase{"Raised", bvRaised, bvNone, 1, 0, "HC", "SC"},
                    BevelCase{"Lowered", bvLowered, bvNone, 1, 0, "SC", "HC"},
                    BevelCase{"Space", bvSpace, bvNone, 1, 0, "HC", "HC"},
                    BevelCase{"None", bvNone, bvNone, 1, 0, "CC", "CC"},
                    BevelCase{"WideRaisedBorderLoweredInside", bvRaised, bvLowered, 2, 1, "HHCSSC", "SSCHHC"},
                    BevelCase{"InnerOnly", bvNone, bvRaised, 1, 2, "CCHC", "CCSC"},
                    BevelCase{"SingleBorderOutsideTheBevels", bvRaised, bvNone, 1, 0, "FHC", "FSC", bsSingle}),
    [](const testing::TestParamInfo<BevelCase> &info) { return info.param.name; });

// While printing, the aqua colour and the default bevel are skipped, so the yellow backdrop shows
// both at the edge and in the middle.
TEST(BevelTest, PrintingLeavesOutBevelsAndBackground)
{
    TChart chart;
    MakeFlat(chart, 120, 80);
    chart.SetColor(clAqua);
    chart.SetAxisVisible(false);
    chart.SetPrintInProgress(true);
    const QImage picture = chart.RenderToBitmap(clYellow, chart.GetPanelRect());
    EXPECT_EQ(PixelColor(picture, 0, 40), clYellow);
    EXPECT_EQ(PixelColor(picture, 60, 40), clYellow);
}

class BackgroundTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeFlat(chart, 100, 100);
        chart.SetBevelOuter(bvNone);
        chart.SetAxisVisible(false);
        chart.SetColor(clWhite);
    }

    QImage Picture() { return chart.RenderToBitmap(clWhite, chart.GetPanelRect()); }

    // A 10 x 10 picture: blue with a red top-left pixel.
    static QImage Tile()
    {
        QImage tile(10, 10, QImage::Format_RGB32);
        tile.fill(Qt::blue);
        tile.setPixelColor(0, 0, Qt::red);
        return tile;
    }

    TChart chart;
};

TEST_F(BackgroundTest, GradientReplacesThePanelColour)
{
    chart.Gradient()->SetVisible(true);
    chart.Gradient()->SetStartColor(clBlack);
    chart.Gradient()->SetEndColor(clWhite);
    const QImage picture = Picture();
    // Top to bottom: the end colour at the top row, the start colour at the bottom row.
    EXPECT_EQ(PixelColor(picture, 50, 0), clWhite);
    EXPECT_EQ(PixelColor(picture, 50, 99), clBlack);
}

// With no panel colour, the backdrop passed to RenderToBitmap shows through.
TEST_F(BackgroundTest, NoColourLeavesWhatLiesBelow)
{
    chart.SetColor(clNone);
    const QImage picture = chart.RenderToBitmap(clYellow, chart.GetPanelRect());
    EXPECT_EQ(PixelColor(picture, 50, 50), clYellow);
}

// The 10 x 10 picture stretched over 100 x 100 turns its single red pixel into a block covering
// 0..9, so (5, 5) is red.
TEST_F(BackgroundTest, StretchedPictureCoversThePanel)
{
    chart.SetBackImage(Tile());
    const QImage picture = Picture();
    EXPECT_EQ(PixelColor(picture, 5, 5), clRed);
    EXPECT_EQ(PixelColor(picture, 50, 50), clBlue);
    EXPECT_EQ(PixelColor(picture, 99, 99), clBlue);
}

TEST_F(BackgroundTest, TiledPictureRepeatsFromTheTopLeft)
{
    chart.SetBackImage(Tile());
    chart.SetBackImageMode(pbmTile);
    const QImage picture = Picture();
    // Tiles start at the top-left corner, so each multiple of 10 is a red pixel.
    for (const QPoint corner : {QPoint(0, 0), QPoint(10, 0), QPoint(0, 90), QPoint(90, 90)})
        EXPECT_EQ(PixelColor(picture, corner.x(), corner.y()), clRed) << corner.x() << "," << corner.y();
    EXPECT_EQ(PixelColor(picture, 11, 11), clBlue);
}

// (100 - 10) / 2 = 45, so the tile covers 45..54 and yellow panel colour surrounds it.
TEST_F(BackgroundTest, CentredPictureSitsOnTheBackground)
{
    chart.SetBackImage(Tile());
    chart.SetBackImageMode(pbmCenter);
    chart.SetColor(clYellow);
    const QImage picture = Picture();
    EXPECT_EQ(PixelColor(picture, 45, 45), clRed);
    EXPECT_EQ(PixelColor(picture, 54, 54), clBlue);
    EXPECT_EQ(PixelColor(picture, 44, 44), clYellow);
    EXPECT_EQ(PixelColor(picture, 55, 55), clYellow);
}

TEST_F(BackgroundTest, PictureInsideThePlotAreaIsNotDrawnOverThePanel)
{
    chart.SetBackImage(Tile());
    chart.SetBackImageInside(true);
    // A picture drawn inside the plot area leaves the white panel colour at the panel's edge.
    EXPECT_EQ(PixelColor(Picture(), 1, 50), clWhite);
}

TEST_F(BackgroundTest, TransparentPictureShowsThePanelThroughItsBackground)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.setPixelColor(5, 5, Qt::red);
    chart.SetBackImageTransp(true);
    // Without a picture, the transparency flag refuses to turn on, and it is cleared again when
    // the picture is removed.
    EXPECT_FALSE(chart.BackImageTransp()) << "no picture to flag";

    chart.SetBackImage(picture);
    chart.SetBackImageMode(pbmTile);
    chart.SetBackImageTransp(true);
    EXPECT_TRUE(chart.BackImageTransp());
    // The green background of the picture lets the white panel through, and its red pixel is
    // drawn.
    const QImage drawn = Picture();
    EXPECT_EQ(PixelColor(drawn, 0, 0), clWhite);
    EXPECT_EQ(PixelColor(drawn, 5, 5), clRed);

    chart.SetBackImage(QImage());
    EXPECT_FALSE(chart.BackImageTransp());
}

} // namespace
} // namespace kyr::test
