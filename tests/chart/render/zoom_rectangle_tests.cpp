// The zoom rectangle and other drawing between pictures: drawn into the kept picture and shown by
// copying it, without drawing a new picture.
#include "zoom_test_support.h"

namespace kyr::test {
namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    // Returns false, so the chart still receives and handles each paint it counts.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

class BetweenPicturesTest : public ZoomChartTest
{
protected:
    void SetUp() override
    {
        ZoomChartTest::SetUp();
        // Counting starts after the fixture's setup, so tests see only pictures drawn after it.
        chart.OnAfterDraw = [this](TCustomAxisPanel &) { ++pictures; };
        chart.installEventFilter(&counter);
        // The line runs low in the plot; the rectangle is dragged above it.
        from = QPoint(plot.Left + 50, plot.Top + 20);
        to = QPoint(plot.Left + 250, plot.Top + 80);
    }

    QImage Shown() { return chart.grab().toImage(); }
    // The plot background is converted to RGB so it compares equal to pixels read from the image.
    TColor Background() const { return ColorToRGB(chart.PlotBackColor()); }

    // The outline runs on the rectangle's edge pixels: columns from.x .. to.x - 1, rows
    // from.y .. to.y - 1.
    void ExpectRectangle(const QImage &image, QPoint start, QPoint end, TColor outline)
    {
        const int middleX = (start.x() + end.x()) / 2;
        const int middleY = (start.y() + end.y()) / 2;
        EXPECT_EQ(PixelColor(image, middleX, start.y()), outline) << "top";
        EXPECT_EQ(PixelColor(image, middleX, end.y() - 1), outline) << "bottom";
        EXPECT_EQ(PixelColor(image, start.x(), middleY), outline) << "left";
        EXPECT_EQ(PixelColor(image, end.x() - 1, middleY), outline) << "right";
        // The inside must show the plot background, so this check holds only for a clear brush.
        EXPECT_EQ(PixelColor(image, middleX, middleY), Background()) << "inside";
        // The row above the top edge shows no outline.
        EXPECT_EQ(PixelColor(image, middleX, start.y() - 1), Background()) << "above";
    }

    PaintCounter counter;
    int pictures = 0;
    QPoint from;
    QPoint to;
};

TEST_F(BetweenPicturesTest, DraggedRectangleIsCopiedToTheWindowWithoutANewPicture)
{
    const QImage before = Shown();
    Press(Qt::LeftButton, from);
    // Two moves are made so that the second must erase the rectangle drawn for the first.
    MoveTo(to - QPoint(40, 20));
    MoveTo(to);
    // The count is reset after the moves, so only paints caused by settling are counted.
    counter.paints = 0;
    Settle();
    EXPECT_EQ(pictures, 0);
    EXPECT_GE(counter.paints, 1) << "the window copies the kept picture";
    ExpectRectangle(Shown(), from, to, clWhite);

    // Back within MinimumPixels: the release erases the rectangle and changes nothing.
    MoveTo(from + QPoint(10, 10));
    // The release point is 10 pixels from the press in each direction. Afterwards the image must
    // equal the one taken before the drag, so the erased rectangle leaves no trace.
    Release(Qt::LeftButton, from + QPoint(10, 10));
    Settle();
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_EQ(pictures, 0);
    EXPECT_EQ(Shown(), before);
}

TEST_F(BetweenPicturesTest, NewPictureDuringTheDragKeepsTheRectangle)
{
    Press(Qt::LeftButton, from);
    MoveTo(to);
    // Adding a point requests a new picture while the rectangle is shown; that picture must have
    // the rectangle drawn back into it.
    line->AddPoint(100, 1);
    Settle();
    ASSERT_EQ(pictures, 1);
    ExpectRectangle(Shown(), from, to, clWhite);

    // The rectangle drawn into the new picture is erased as the drag goes on.
    const QPoint further = to + QPoint(30, 30);
    MoveTo(further);
    Settle();
    const QImage moved = Shown();
    // After the move, the old bottom edge at to.y - 1 shows the background again.
    EXPECT_EQ(PixelColor(moved, (from.x() + to.x()) / 2, to.y() - 1), Background());
    ExpectRectangle(moved, from, further, clWhite);
    EXPECT_EQ(pictures, 1);
    Release(Qt::LeftButton, further);
}

TEST_F(BetweenPicturesTest, DrawingTheRectangleTwiceLeavesThePicture)
{
    TChartZoom &zoom = *chart.Zoom();
    // The start and end are set directly, without a drag; the end is 100 pixels further right and
    // reaches the plot bottom.
    zoom.SetStart(from.x(), from.y());
    zoom.SetEnd(to.x() + 100, plot.Bottom);
    zoom.Brush()->SetStyle(bsSolid);
    zoom.Brush()->SetColor(clYellow);
    Settle();
    // copy() gives a separate image, because the buffer is changed in place below.
    const QImage before = chart.Canvas().Buffer().copy();
    chart.DrawZoomRectangle();
    EXPECT_NE(chart.Canvas().Buffer(), before);
    // A second drawing restores the buffer exactly, so drawing the rectangle undoes a previous
    // drawing of it.
    chart.DrawZoomRectangle();
    EXPECT_EQ(chart.Canvas().Buffer(), before);
}

struct RectangleLook
{
    const char *Name;
    TColor Pen;
    TColor BackWall; // clNone: a transparent back wall, the panel colour behind the plot
    TBrushStyle Brush;
};

class RectangleLookTest : public BetweenPicturesTest, public testing::WithParamInterface<RectangleLook>
{};

TEST_P(RectangleLookTest, PenAndBrushColoursShowOverThePlotBackground)
{
    const RectangleLook &look = GetParam();
    // A colour other than clNone gives an opaque back wall of that colour, so the plot background
    // differs from the panel.
    if (look.BackWall != clNone) {
        chart.BackWall()->SetTransparent(false);
        chart.BackWall()->SetColor(look.BackWall);
    }
    chart.Zoom()->Pen()->SetColor(look.Pen);
    chart.Zoom()->Brush()->SetStyle(look.Brush);
    chart.Zoom()->Brush()->SetColor(clYellow);
    Settle();

    Press(Qt::LeftButton, from);
    MoveTo(to);
    Settle();
    const QImage shown = Shown();
    const int middleX = (from.x() + to.x()) / 2;
    const int middleY = (from.y() + to.y()) / 2;
    EXPECT_EQ(PixelColor(shown, middleX, from.y()), look.Pen);
    // With bsClear the plot background shows inside the rectangle; with a solid brush the yellow
    // fill shows.
    EXPECT_EQ(PixelColor(shown, middleX, middleY), look.Brush == bsClear ? Background() : clYellow);
    // Releasing at the press point ends the drag without zooming.
    Release(Qt::LeftButton, from);
}

INSTANTIATE_TEST_SUITE_P(Looks, RectangleLookTest,
                         testing::Values(RectangleLook{"WhiteOverPanel", clWhite, clNone, bsClear},
                                         RectangleLook{"WhiteOverSilverWall", clWhite, clSilver, bsClear},
                                         RectangleLook{"RedOverSilverWall", clRed, clSilver, bsClear},
                                         RectangleLook{"FilledOverPanel", clBlue, clNone, bsSolid}),
                         [](const testing::TestParamInfo<RectangleLook> &info) {
                             // The name generator must return a std::string.
                             return std::string(info.param.Name);
                         });

TEST_F(BetweenPicturesTest, FastLineWithoutAutoRepaintAddsItsPointToTheShownPicture)
{
    // The range is widened so that x = 150 lies inside the plot.
    chart.BottomAxis()->SetRange(0, 200);
    // Without AutoRepaint, the added point is drawn into the kept picture instead of into a new
    // one.
    line->SetAutoRepaint(false);
    Settle();
    pictures = 0;
    counter.paints = 0;

    line->AddPoint(150, 4);
    Settle();
    EXPECT_EQ(pictures, 0);
    EXPECT_GE(counter.paints, 1);
    // Midpoint of the segment joining the points at indices 100 and 101; HasColorNear allows the
    // drawn line to pass one pixel off it.
    const QPoint middle((line->PixelX(100) + line->PixelX(101)) / 2, (line->PixelY(100) + line->PixelY(101)) / 2);
    EXPECT_TRUE(HasColorNear(Shown(), middle, clRed));
    EXPECT_EQ(pictures, 0) << "shown by copying the kept picture";
}

} // namespace
} // namespace kyr::test
