// Arcs, pies, ring sectors, pictures, arrows and the depth primitives.
#include "canvas_test_support.h"
#include "chart/canvas/chart_brush.h"
#include "chart/canvas/view_3d_options.h"

#include <numbers>
#include <vector>

namespace kyr::test {
namespace {

// Each test here starts from the 64 by 48 white image of CanvasOnImage with a red brush, so any
// filled shape shows as red ink on white.
class PrimitivesTest : public CanvasOnImage
{
protected:
    PrimitivesTest() { canvas.SetBrushColor(clRed); }
};

TEST_F(PrimitivesTest, PiesAndArcsRunCounterClockwiseFromTheFirstRayToTheSecond)
{
    canvas.DrawPie(0, 0, 40, 40, 40, 20, 20, 0); // from 3 o'clock to 12 o'clock
    canvas.DrawArc(0, 0, 40, 40, 20, 40, 20, 40); // equal rays: the whole ellipse
    const QImage &picture = Picture();
    // The ellipse centre is (20, 20), so (30, 10) lies in the upper-right quarter swept from 3 to
    // 12 o'clock. The other three probes, one in each remaining quarter, must stay white, and they
    // would not if the sweep ran clockwise.
    EXPECT_EQ(PixelAt(picture, 30, 10), clRed);
    EXPECT_EQ(PixelAt(picture, 10, 10), clWhite);
    EXPECT_EQ(PixelAt(picture, 10, 30), clWhite);
    EXPECT_EQ(PixelAt(picture, 30, 30), clWhite);
    // The whole-ellipse arc is only an outline, so it leaves the quarter probes white. Its ink
    // must stay inside the box and span at least 39 of the 40 pixels in each direction.
    const QRect ellipse = InkBounds(picture);
    EXPECT_TRUE(QRect(0, 0, 40, 40).contains(ellipse));
    EXPECT_GE(ellipse.width(), 39);
    EXPECT_GE(ellipse.height(), 39);
}

TEST_F(PrimitivesTest, ADonutSliceLeavesItsHoleOpen)
{
    // The centre is (30, 30) and the outer radius 20. The angles run from 0 to a quarter turn,
    // which on screen is the upper-right quarter. (41, 19) lies about 15.6 from the centre, in the
    // ring. (33, 27) lies about 4.2 from it, in the hole. (20, 40) is below and left, outside the
    // sector.
    canvas.DrawDonutSlice(30, 30, 20, 20, 0, std::numbers::pi / 2, 50);
    const QImage &picture = Picture();
    EXPECT_EQ(PixelAt(picture, 41, 19), clRed) << "radius 15 at 45 degrees";
    EXPECT_EQ(PixelAt(picture, 33, 27), clWhite) << "inside the hole";
    EXPECT_EQ(PixelAt(picture, 20, 40), clWhite) << "outside the sector";
}

TEST_F(PrimitivesTest, PicturesAreDrawnAtTheirSizeOrStretchedAndAbsentOnesDrawNothing)
{
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::blue);
    // The null images go first. Both calls must leave the image white, so the ink bounds below
    // come only from the blue dot.
    canvas.DrawGraphic(5, 5, QImage());
    canvas.StretchGraphic({0, 0, 64, 48}, QImage());
    canvas.DrawGraphic(5, 5, dot);
    canvas.StretchGraphic({10, 10, 20, 20}, dot);
    const QImage &picture = Picture();
    // The first crop sees the dot at its own 2 by 2 size at (5, 5). The crop from (9, 9) sees the
    // stretched dot at (1, 1), 10 by 10. So the rectangle {10, 10, 20, 20} covers columns and rows
    // 10..19, and (19, 19) is its last blue pixel.
    EXPECT_EQ(InkBounds(picture.copy(0, 0, 9, 9)), QRect(5, 5, 2, 2));
    EXPECT_EQ(InkBounds(picture.copy(9, 9, 20, 20)), QRect(1, 1, 10, 10));
    EXPECT_EQ(PixelAt(picture, 19, 19), clBlue);
}

TEST_F(PrimitivesTest, ArrowsEndAtTheirPointWithAHeadOfTheGivenSize)
{
    // The first argument gives an outline head (false) or a filled one (true). The image is split
    // into two 20-pixel bands so that each arrow is measured alone.
    canvas.DrawArrow(false, {5, 10}, {40, 10}, 8, 6, 0);
    canvas.DrawArrow(true, {5, 30}, {40, 30}, 8, 6, 0);
    const QImage &picture = Picture();
    const QRect open = InkBounds(picture.copy(0, 0, 64, 20));
    const QRect filled = InkBounds(picture.copy(0, 20, 64, 20));
    // The open arrow's ink starts exactly at x = 5, reaches the tip at x = 40 within a pixel, and
    // is about 9 pixels tall.
    EXPECT_EQ(open.left(), 5);
    EXPECT_NEAR(open.right(), 40, 1);
    EXPECT_NEAR(open.height(), 9, 1);
    EXPECT_NEAR(filled.right(), 40, 1);
    // (37, 30) lies on the axis three pixels behind the tip. Red there is the brush colour, so the
    // filled head takes the brush.
    EXPECT_EQ(PixelAt(picture, 37, 30), clRed) << "the head is filled";
}

TEST_F(PrimitivesTest, TrianglesTakeTheFirstColourAsTheirFill)
{
    // (3, 3) is well inside the triangle with corners (0, 0), (20, 0) and (0, 20). Lime there
    // shows that the fill is the first colour alone, with no blend toward the red or blue corners.
    canvas.TriangleColoured({QPoint(0, 0), QPoint(20, 0), QPoint(0, 20)}, {clLime, clRed, clBlue});
    EXPECT_EQ(Pixel(3, 3), clLime);
}

TEST_F(PrimitivesTest, PixelsAtDepthFollowThePenWidth)
{
    // The fixture frame is not 3D, so the depth 30 plays no part. At the default pen width the
    // point is a single pixel; after SetPenWidth(5) it is at least 4 pixels across.
    canvas.PixelAtDepth(5, 5, 30, clBlue);
    canvas.SetPenWidth(5);
    canvas.PixelAtDepth(30, 30, 30, clBlue);
    const QImage &picture = Picture();
    EXPECT_EQ(InkBounds(picture.copy(0, 0, 20, 20)), QRect(5, 5, 1, 1));
    EXPECT_GE(InkBounds(picture.copy(20, 20, 20, 20)).width(), 4);
}

TEST_F(PrimitivesTest, BoxesInThreeDShowDarkerSideFacesBehindTheFront)
{
    TView3DOptions options; // orthogonal at 45 degrees: (x, y, z) -> (x + z, y - z)
    // The frame restarts in 3D with default options, and SetProjectionCentre follows with depth 10
    // over the whole image.
    canvas.BeginFrame(painter, &options, {0, 0, 64, 48}, true);
    canvas.SetProjectionCentre(10, {0, 0, 64, 48});
    canvas.SetBrushColor(RGBColor(200, 200, 200));
    // The pen is clear, so the probes read face fills rather than outlines.
    canvas.SetPenStyle(psClear);
    canvas.DrawBox(10, 30, 20, 40, 0, 10, true);
    EXPECT_EQ(canvas.BrushColor(), RGBColor(200, 200, 200)) << "the brush gets its colour back";
    // (20, 30) lies on the front face and keeps the brush grey 200. (25, 15) lies above the front
    // face, where only a face reaching back in depth can show, and it is shaded to 168.
    EXPECT_EQ(Pixel(25, 15), RGBColor(168, 168, 168));
    EXPECT_EQ(Pixel(20, 30), RGBColor(200, 200, 200));
}

} // namespace
} // namespace kyr::test

namespace kyr::test {
namespace {

// Rectangles handed over at once set the pixels of each drawn on its own: with and without an
// outline, filled or hatched, overlapping, one pixel wide or empty.
TEST(RectanglesAtDepth, SetThePixelsOfEachRectangleDrawnOnItsOwn)
{
    // The list mixes overlapping rectangles, a zero-width one, one whose left and top lie beyond
    // its right and bottom, one-pixel-wide ones and a single pixel. The batch call must treat each
    // of them exactly as RectangleAtDepth does.
    const std::vector<TRect> rects{{2, 3, 3, 30},    {3, 10, 4, 12},   {5, 5, 20, 9},   {8, 2, 12, 40},
                                   {30, 30, 30, 35}, {40, 20, 33, 10}, {50, 40, 51, 41}};
    // Each pairing of pen and brush style is checked separately; SCOPED_TRACE names the pairing
    // that fails.
    for (const TPenStyle pen : {psSolid, psClear}) {
        for (const TBrushStyle brush : {bsSolid, bsFDiagonal}) {
            SCOPED_TRACE(EnumKey(pen) + " " + EnumKey(brush));
            // draw renders onto a fresh white image with a fresh canvas, so the two results share
            // no state. Detaching the surface before returning ends the drawing, as Picture does
            // in the fixture.
            const auto draw = [&](auto drawRects) {
                QImage image(64, 48, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                TChartCanvas3D canvas;
                canvas.SetSurface(&painter);
                canvas.SetPenStyle(pen);
                canvas.SetBrushStyle(brush);
                canvas.SetBrushColor(clRed);
                drawRects(canvas);
                canvas.SetSurface(nullptr);
                return image;
            };
            const QImage together = draw([&](TChartCanvas3D &canvas) { canvas.RectanglesAtDepth(rects, 0); });
            const QImage apart = draw([&](TChartCanvas3D &canvas) {
                for (const TRect &rect : rects)
                    canvas.RectangleAtDepth(rect, 0);
            });
            EXPECT_EQ(together, apart);
            // A blank image guards against both paths drawing nothing, which would make the
            // equality above pass trivially.
            EXPECT_NE(together, draw([](TChartCanvas3D &) {}));
        }
    }
}

} // namespace
} // namespace kyr::test
