// The off-screen buffer and its frames, clipping and see-through blending.
#include "canvas_test_support.h"
#include "chart/canvas/chart_blend.h"
#include "chart/canvas/chart_brush.h"

#include <QPicture>

#include <cstdlib>

namespace kyr::test {
namespace {

// Each test gets a white 60 by 40 RGB32 target; owner is handed to the canvas, and its Count is
// read below after the monochrome changes.
class CanvasBufferTest : public ::testing::Test
{
protected:
    CanvasBufferTest() : target(60, 40, QImage::Format_RGB32) { target.fill(Qt::white); }

    // One frame that fills its whole picture with `color`.
    TRect DrawFrame(const TRect &targetRect, TColor color, QPoint origin)
    {
        QPainter painter(&target);
        // With buffering, BeginFrame answers a rectangle in buffer coordinates that starts at 0, 0
        // and has the size of targetRect, so {10, 5, 40, 25} becomes {0, 0, 30, 20}; without
        // buffering it answers targetRect itself. Filling the answered rectangle covers the whole
        // frame in both cases.
        const TRect frame = canvas.BeginFrame(painter, nullptr, targetRect, false);
        canvas.SetBrushColor(color);
        canvas.FillRectangle(frame);
        // EndFrame puts the frame on painter with its top left at origin; the painter is local, so
        // it ends when the helper returns and each frame is finished before the next begins.
        canvas.EndFrame(painter, nullptr, origin);
        return frame;
    }

    RepaintCounter owner;
    // Members are built in declaration order, so owner exists before the canvas takes its address.
    TChartCanvas3D canvas{&owner};
    QImage target;
};

// A new canvas starts buffered and dirty. One frame sizes the buffer to the target rectangle,
// clears the dirty flag and lands at 10, 5 on the target.
TEST_F(CanvasBufferTest, AFrameDrawsIntoTheBufferAndCopiesItToTheTargetAtTheOrigin)
{
    EXPECT_TRUE(canvas.Buffered());
    EXPECT_TRUE(canvas.BufferDirty());
    const TRect frame = DrawFrame({10, 5, 40, 25}, clRed, {10, 5});
    EXPECT_EQ(frame, (TRect{0, 0, 30, 20}));
    EXPECT_EQ(canvas.Buffer().size(), QSize(30, 20));
    EXPECT_FALSE(canvas.BufferDirty());
    EXPECT_EQ(InkBounds(target), QRect(10, 5, 30, 20));
    EXPECT_EQ(PixelAt(target, 10, 5), clRed);
    EXPECT_EQ(canvas.SurfaceHandle(), nullptr) << "after a frame the canvas is bound to the window surface";
}

// Once a frame has left the buffer clean, RepaintFromBuffer copies it onto the window and answers
// true; after MarkBufferDirty it answers false, so the caller must draw a new frame. The surface
// is set back to nullptr before windowPainter goes out of scope.
TEST_F(CanvasBufferTest, ACleanBufferRepaintsTheWindowWithoutDrawingAndADirtyOneDoesNot)
{
    DrawFrame({0, 0, 60, 40}, clRed, {0, 0});
    QImage window(60, 40, QImage::Format_RGB32);
    window.fill(Qt::white);
    QPainter windowPainter(&window);
    canvas.SetSurface(&windowPainter);
    EXPECT_TRUE(canvas.RepaintFromBuffer());
    EXPECT_EQ(PixelAt(window, 30, 20), clRed);

    canvas.MarkBufferDirty();
    EXPECT_FALSE(canvas.RepaintFromBuffer());
    canvas.SetSurface(nullptr);
}

// Keeping the same size keeps the same pixel storage, shown by an unchanged constBits pointer; a
// new width makes a new buffer.
TEST_F(CanvasBufferTest, TheBufferIsKeptWhileTheSizeStaysAndRemadeWhenItChanges)
{
    DrawFrame({0, 0, 60, 40}, clRed, {0, 0});
    const uchar *bits = canvas.Buffer().constBits();
    DrawFrame({0, 0, 60, 40}, clBlue, {0, 0});
    EXPECT_EQ(canvas.Buffer().constBits(), bits);
    DrawFrame({0, 0, 30, 40}, clBlue, {0, 0});
    EXPECT_EQ(canvas.Buffer().size(), QSize(30, 40));
}

// Unbuffered, a frame draws straight into the target at the target rectangle, the dirty flag stays
// set, and RepaintFromBuffer answers false.
TEST_F(CanvasBufferTest, SwitchingBufferingOffFreesTheBufferAndDrawsStraightToTheTarget)
{
    DrawFrame({0, 0, 60, 40}, clRed, {0, 0});
    canvas.SetBuffered(false);
    EXPECT_TRUE(canvas.Buffer().isNull());
    EXPECT_TRUE(canvas.BufferDirty());

    const TRect frame = DrawFrame({5, 6, 20, 30}, clBlue, {0, 0});
    EXPECT_EQ(frame, (TRect{5, 6, 20, 30}));
    EXPECT_EQ(PixelAt(target, 5, 6), clBlue);
    EXPECT_TRUE(canvas.BufferDirty()) << "without a buffer every repaint draws";
    QPainter painter(&target);
    canvas.SetSurface(&painter);
    EXPECT_FALSE(canvas.RepaintFromBuffer());
    canvas.SetSurface(nullptr);
}

// A clip set inside one frame and never removed does not narrow the next frame: the red fill
// reaches 30, 30, far outside the 5 by 5 clip.
TEST_F(CanvasBufferTest, AClipLeftOpenInOneFrameDoesNotReachTheNext)
{
    {
        QPainter painter(&target);
        canvas.BeginFrame(painter, nullptr, {0, 0, 60, 40}, false);
        canvas.ClipToRect({0, 0, 5, 5});
        canvas.EndFrame(painter, nullptr, {0, 0});
    }
    DrawFrame({0, 0, 60, 40}, clRed, {0, 0});
    EXPECT_EQ(PixelAt(target, 30, 30), clRed);
}

// Setting monochrome twice to the same value reaches the owner only once, and the buffer is marked
// dirty so that the next repaint redraws; AssignCanvas carries the setting over to another canvas.
TEST_F(CanvasBufferTest, MonochromeMarksTheBufferDirtyAndRepaintsOnlyOnChange)
{
    DrawFrame({0, 0, 60, 40}, clRed, {0, 0});
    canvas.SetMonochrome(true);
    canvas.SetMonochrome(true);
    EXPECT_EQ(owner.Count, 1);
    EXPECT_TRUE(canvas.BufferDirty());

    TChartCanvas3D other;
    other.AssignCanvas(canvas);
    EXPECT_TRUE(other.Monochrome());
}

using CanvasClipTest = CanvasOnImage;

// Clips nest: the second one is intersected with the first, giving 20..29 by 10..19 for the red
// fill. The first RemoveClip restores the first clip, so blue reaches only 10, 28, and the second
// RemoveClip removes all clipping, which lets lime reach the far corner.
TEST_F(CanvasClipTest, ASecondClipIsUndoneToTheFirstAndTheNextRemoveClipRemovesAll)
{
    canvas.SetBrushColor(clRed);
    canvas.ClipToRect({10, 10, 30, 30});
    canvas.ClipToRect({20, 0, 40, 20}); // within the first: 20..29 x 10..19
    canvas.FillRectangle({0, 0, 64, 48});
    canvas.RemoveClip();
    canvas.SetBrushColor(clBlue);
    canvas.FillRectangle({0, 40, 64, 48}); // outside the first clip: nothing
    canvas.FillRectangle({10, 28, 12, 30});
    canvas.RemoveClip();
    canvas.SetBrushColor(clLime);
    canvas.FillRectangle({60, 44, 64, 48});

    const QImage &picture = Picture();
    EXPECT_EQ(InkBounds(picture, clWhite), QRect(QPoint(10, 10), QPoint(63, 47)));
    EXPECT_EQ(PixelAt(picture, 20, 10), clRed);
    EXPECT_EQ(PixelAt(picture, 29, 19), clRed);
    EXPECT_EQ(PixelAt(picture, 19, 15), clWhite);
    EXPECT_EQ(PixelAt(picture, 10, 28), clBlue);
    EXPECT_EQ(PixelAt(picture, 5, 42), clWhite);
    EXPECT_EQ(PixelAt(picture, 63, 47), clLime);
}

// The box {10, 10, 30, 20} lets ink through only at 11..29 by 11..18: the left, top and bottom
// edge pixels of the rectangle stay clear.
TEST_F(CanvasClipTest, ClipToBoxInTwoDimensionsKeepsInsideTheFrameLines)
{
    canvas.SetBrushColor(clRed);
    canvas.ClipToBox({10, 10, 30, 20}, 0, 50);
    canvas.FillRectangle({0, 0, 64, 48});
    canvas.RemoveClip();
    EXPECT_EQ(InkBounds(Picture()), QRect(QPoint(11, 11), QPoint(29, 18)));
}

// The ellipse clip keeps 0, 0 white although the fill covers it, and the triangle clip keeps 58,
// 28 white because it lies beyond the slanted edge from 60, 0 to 30, 30.
TEST_F(CanvasClipTest, EllipseAndPolygonClipsCutTheCorners)
{
    canvas.SetBrushColor(clRed);
    canvas.ClipToEllipse({0, 0, 20, 20});
    canvas.FillRectangle({0, 0, 20, 20});
    canvas.RemoveClip();
    const std::array<QPoint, 3> triangle{QPoint(30, 0), QPoint(60, 0), QPoint(30, 30)};
    canvas.ClipToPolygon(triangle);
    canvas.FillRectangle({30, 0, 60, 30});
    canvas.RemoveClip();
    EXPECT_EQ(Pixel(0, 0), clWhite);
    EXPECT_EQ(Pixel(10, 10), clRed);
    EXPECT_EQ(Pixel(32, 2), clRed);
    EXPECT_EQ(Pixel(58, 28), clWhite);
}

// The blend is made after the blue background and before the yellow fill, and Finish comes after
// that fill; the tests expect Finish to leave a mix of the two inside rect and plain blue outside
// it.
class BlendTest : public CanvasOnImage
{
protected:
    void DrawBlended(const TRect &rect, int transparency)
    {
        canvas.SetBrushColor(clBlue);
        canvas.FillRectangle({0, 0, 64, 48});
        TChartBlend blend(canvas, rect, transparency);
        canvas.SetBrushColor(clYellow);
        canvas.FillRectangle(rect);
        blend.Finish();
    }
};

// Transparency is the share of the colour that was there before: 0 keeps yellow, 100 keeps blue,
// and 25 keeps 75 per cent yellow, giving red and green 255 × 0.75 = 191.25 → 191 and blue 255 ×
// 0.25 = 63.75 → 64. Each pass repaints the blue background first, so passes do not build on each
// other.
TEST_F(BlendTest, EachChannelMixesBeforeAndAfterByTheTransparency)
{
    struct Case
    {
        int Transparency;
        TColor Expected;
    };
    for (const Case c :
         {Case{0, clYellow}, Case{100, clBlue}, Case{50, RGBColor(128, 128, 128)}, Case{25, RGBColor(191, 191, 64)}}) {
        DrawBlended({10, 10, 20, 20}, c.Transparency);
        EXPECT_EQ(PixelAt(image, 15, 15), c.Expected) << c.Transparency;
        EXPECT_EQ(PixelAt(image, 25, 25), clBlue);
    }
}

// The parts of the rectangle above and left of the image are dropped, so the mix covers 0..7 in
// both directions and 8, 8 stays blue.
TEST_F(BlendTest, RectanglesReachingLeftOrAboveTheSurfaceAreCutAtZero)
{
    DrawBlended({-10, -10, 8, 8}, 50);
    EXPECT_EQ(PixelAt(image, 0, 0), RGBColor(128, 128, 128));
    EXPECT_EQ(PixelAt(image, 7, 7), RGBColor(128, 128, 128));
    EXPECT_EQ(PixelAt(image, 8, 8), clBlue);
}

// A QPicture only records commands, so the blend cannot read pixels back from it. The played
// result still mixes to within 2 of 128 in red and blue, and the red square drawn after Finish
// stays opaque.
TEST(BlendOnPictureTest, SurfacesThatCannotBeReadGetTheShapeWithMatchingOpacity)
{
    QPicture picture;
    {
        QPainter recorder(&picture);
        TChartCanvas3D canvas;
        canvas.SetBuffered(false);
        canvas.BeginFrame(recorder, nullptr, {0, 0, 40, 40}, false);
        canvas.SetBrushColor(clBlue);
        canvas.FillRectangle({0, 0, 40, 40});
        TChartBlend blend(canvas, {10, 10, 30, 30}, 50);
        canvas.SetBrushColor(clYellow);
        canvas.FillRectangle({10, 10, 30, 30});
        blend.Finish();
        canvas.SetBrushColor(clRed);
        canvas.FillRectangle({0, 0, 5, 5}); // opaque again after the blend
        // Unbinds the canvas before recorder ends at the close of this scope.
        canvas.SetSurface(nullptr);
    }
    QImage played(40, 40, QImage::Format_RGB32);
    played.fill(Qt::white);
    QPainter player(&played);
    player.drawPicture(0, 0, picture);
    player.end();
    const TColor mixed = PixelAt(played, 20, 20);
    EXPECT_LE(std::abs(RedOf(mixed) - 128), 2);
    EXPECT_LE(std::abs(BlueOf(mixed) - 128), 2);
    EXPECT_EQ(PixelAt(played, 2, 2), clRed);
}

} // namespace
} // namespace kyr::test
