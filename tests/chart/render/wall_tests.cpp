/*
 * Checks how walls are drawn around and behind the plot area. For the back wall this covers its
 * frame on the plot's edge pixels, its fill, transparency and gradient, and a background image
 * kept inside the frame. In 3D it covers the side and bottom walls along the depth and the room
 * thick walls take. Each test draws a white 600 x 400 chart without series and reads pixels
 * relative to the plot area recorded when series would be drawn. A separate test checks the hatch
 * colour chosen by UsePanelBrush.
 */
#include "titles_legend_test_support.h"

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_gradient.h"
#include "chart/canvas/chart_pen.h"
#include "chart/render/panel_brush.h"

namespace kyr::test {
namespace {

// Walls and the picture inside the plot area. The chart has no series, so no legend takes room.
class WallTest : public TitlesLegendTest
{
protected:
    // Integer centre of the plot area as last recorded, so Draw must have run before this is
    // called.
    QPoint Middle() const { return {(plot.Left + plot.Right) / 2, (plot.Top + plot.Bottom) / 2}; }

    TChartBackWall &wall = *chart.BackWall();
};

TEST_F(WallTest, BackWallFramesThePlotOnItsEdgePixels)
{
    const QImage picture = Draw();
    const QPoint m = Middle();
    // The frame lies on Left, Right, Top and Bottom themselves, so the plot rectangle includes its
    // right and bottom edge pixels.
    for (const QPoint edge :
         {QPoint(plot.Left, m.y()), QPoint(plot.Right, m.y()), QPoint(m.x(), plot.Top), QPoint(m.x(), plot.Bottom)})
        EXPECT_EQ(PixelColor(picture, edge.x(), edge.y()), clBlack) << edge.x() << "," << edge.y();
    // Pixels one step inside or outside the frame stay white: the frame is one pixel wide, and a
    // transparent wall shows the white panel.
    for (const QPoint free : {QPoint(plot.Left + 1, m.y()), QPoint(plot.Right - 1, m.y()), QPoint(plot.Left - 1, m.y()),
                              QPoint(plot.Right + 1, m.y()), m})
        EXPECT_EQ(PixelColor(picture, free.x(), free.y()), clWhite) << free.x() << "," << free.y();
    EXPECT_EQ(chart.PlotBackColor(), clWhite) << "a transparent wall shows the panel";

    wall.SetVisible(false);
    // A hidden wall draws no frame either.
    EXPECT_EQ(PixelColor(Draw(), plot.Left, m.y()), clWhite);
}

TEST_F(WallTest, FrameIsTheBackWallPen)
{
    // Frame returns the back wall's own pen, so changing the frame changes the wall.
    EXPECT_EQ(chart.Frame(), wall.Pen());
    chart.Frame()->SetColor(clRed);
    chart.Frame()->SetWidth(1);
    const QImage picture = Draw();
    EXPECT_EQ(PixelColor(picture, plot.Left, Middle().y()), clRed);
}

TEST_F(WallTest, OpaqueWallFillsThePlot)
{
    wall.SetTransparent(false);
    const QImage picture = Draw();
    EXPECT_EQ(PixelColor(picture, Middle().x(), Middle().y()), clSilver);
    EXPECT_EQ(PixelColor(picture, plot.Right - 1, plot.Bottom - 1), clSilver);
    // The fill stops one pixel short of Right and Bottom, where the frame is drawn.
    EXPECT_EQ(PixelColor(picture, plot.Right, plot.Bottom), clBlack);
    EXPECT_EQ(chart.PlotBackColor(), clSilver);

    wall.SetTransparency(50);
    const QColor blended = Draw().pixelColor(Middle());
    // At transparency 50 the silver fill mixes with the white panel behind it; 224 lies between
    // silver's 192 and white's 255.
    EXPECT_EQ(blended, QColor(224, 224, 224)) << "half silver, half white";
}

TEST_F(WallTest, GradientFillsAnOpaqueWall)
{
    wall.Gradient()->SetVisible(true);
    wall.Gradient()->SetStartColor(clBlack);
    wall.Gradient()->SetEndColor(clWhite);
    const QImage transparent = Draw();
    EXPECT_EQ(PixelColor(transparent, Middle().x(), plot.Bottom - 1), clWhite) << "no fill while transparent";

    wall.SetTransparent(false);
    const QImage picture = Draw();
    // Top to bottom: the end colour at the top, the start colour at the bottom.
    EXPECT_GT(picture.pixelColor(Middle().x(), plot.Top + 1).red(), 240);
    EXPECT_LT(picture.pixelColor(Middle().x(), plot.Bottom - 1).red(), 15);
    EXPECT_EQ(PixelColor(picture, Middle().x(), plot.Top), clBlack) << "the frame over the gradient";
}

TEST_F(WallTest, PictureInsideThePlotStartsInsideTheFrame)
{
    // A blue tile marked red at its top-left pixel, so the start of each tile can be found in the
    // picture.
    QImage tile(10, 10, QImage::Format_RGB32);
    tile.fill(Qt::blue);
    tile.setPixelColor(0, 0, Qt::red);
    chart.SetBackImage(tile);
    chart.SetBackImageMode(pbmTile);
    chart.SetBackImageInside(true);
    QImage picture = Draw();
    EXPECT_EQ(PixelColor(picture, plot.Left, plot.Top + 5), clBlack) << "frame kept";
    EXPECT_EQ(PixelColor(picture, plot.Left + 1, plot.Top + 1), clRed) << "first tile at the inner corner";
    // Tiles repeat every 10 pixels, so the next tile starts at plot corner + 11.
    EXPECT_EQ(PixelColor(picture, plot.Left + 11, plot.Top + 11), clRed);
    EXPECT_EQ(PixelColor(picture, plot.Left - 1, plot.Top + 5), clWhite) << "not over the panel";

    wall.Pen()->SetVisible(false);
    picture = Draw();
    // Without a pen, the tiles start on the plot's corner pixel instead of one pixel inside it.
    EXPECT_EQ(PixelColor(picture, plot.Left, plot.Top), clRed) << "without a frame line from the plot's corner";
}

TEST_F(WallTest, ChartOfAxislessSeriesHasNoWalls)
{
    // This series needs no axes; with the legend hidden, the plot's left edge shows no frame.
    AddSeries<AxislessSeries>(chart, clRed, {{0, 1}});
    chart.Legend()->SetVisible(false);
    const QImage picture = Draw();
    EXPECT_EQ(PixelColor(picture, plot.Left, Middle().y()), clWhite);
}

TEST(PanelBrushTest, HatchInTheColourOfItsGapsIsDrawnBlackOrWhite)
{
    struct Case
    {
        TBrushStyle style;
        TColor fore;
        TColor back;
        TColor expected;
    };
    // A hatch in the same colour as its gaps is drawn black for silver and white for black; a
    // hatch in another colour and a solid brush keep their colour.
    const Case cases[] = {{bsCross, clSilver, clSilver, clBlack},
                          {bsCross, clBlack, clBlack, clWhite},
                          {bsCross, clRed, clSilver, clRed},
                          {bsSolid, clSilver, clSilver, clSilver}};
    TChartCanvas3D canvas;
    TChartBrush brush;
    for (const Case &c : cases) {
        brush.SetStyle(c.style);
        UsePanelBrush(canvas, brush, c.fore, c.back);
        EXPECT_EQ(canvas.BrushColor(), c.expected) << c.style << " " << c.fore;
    }
}

// A 3D chart's walls: planes along the depth, and the room they take.
class Wall3DTest : public TitlesLegendTest
{
protected:
    void SetUp() override
    {
        TitlesLegendTest::SetUp();
        // 3D is turned on after the fixture's flat setup. The left and bottom walls get colours
        // used nowhere else in the picture, so their pixels can be recognised.
        chart.SetView3D(true);
        chart.LeftWall()->SetColor(clLime);
        chart.BottomWall()->SetColor(clFuchsia);
    }

    // The colour drawn at the middle depth of a point of the plot area.
    TColor ColourAtHalfDepth(const QImage &picture, int x, int y)
    {
        // Projects a plot point at half the total depth onto the picture; for the plot's left edge
        // that lands on the side wall, for its bottom edge on the bottom wall.
        const QPoint p = chart.Canvas().ProjectPoint(x, y, chart.DepthSizes().TotalDepth / 2);
        return PixelColor(picture, p.x(), p.y());
    }
};

TEST_F(Wall3DTest, SideAndBottomWallsAreDrawnAlongTheDepth)
{
    const QImage picture = Draw();
    // This ensures there is depth to project into before the walls are sampled.
    ASSERT_GT(chart.DepthSizes().TotalDepth, 4);
    const int middleY = (plot.Top + plot.Bottom) / 2;
    const int middleX = (plot.Left + plot.Right) / 2;
    EXPECT_EQ(ColourAtHalfDepth(picture, plot.Left, middleY), clLime);
    EXPECT_EQ(ColourAtHalfDepth(picture, middleX, plot.Bottom), clFuchsia);

    chart.SetView3DWalls(false);
    const QImage bare = Draw();
    EXPECT_NE(ColourAtHalfDepth(bare, plot.Left, middleY), clLime);
    EXPECT_NE(ColourAtHalfDepth(bare, middleX, plot.Bottom), clFuchsia);
}

TEST_F(Wall3DTest, ThickWallsTakeRoomFromThePlot)
{
    Draw();
    const TRect thin = plot;
    const TDepthSizes depth = chart.DepthSizes();

    chart.BackWall()->SetSize(5);
    chart.RightWall()->SetVisible(true);
    chart.RightWall()->SetSize(4);
    Draw();
    // The depth is unchanged, so any change in the plot area comes from the wall sizes.
    ASSERT_EQ(chart.DepthSizes(), depth);
    // The right side loses the back wall's 5, the right wall's 4 and one more pixel; with
    // thin.Right at 590, Right becomes 580. The back wall's 5 also comes off the top.
    EXPECT_EQ(plot.Right, thin.Right - 5 - 4 - 1);
    EXPECT_EQ(plot.Top, thin.Top + 5);

    chart.SetView3DWalls(false);
    Draw();
    EXPECT_EQ(plot, thin) << "walls that are not drawn take no room";
}

} // namespace
} // namespace kyr::test
