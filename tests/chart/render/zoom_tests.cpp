// Zooming a chart with the mouse, and undoing it.
#include "zoom_test_support.h"

#include <vector>

namespace kyr::test {
namespace {

// Pins the values a fresh chart starts with: zooming allowed with the left button and no key in
// its key shift, an unfilled white frame, eight animation steps that stay off, a 16-pixel
// threshold, panning both ways with the right button, and no drag, zoom or saved axis state yet.
TEST(ChartZoomSettings, StartWithTheirDefaults)
{
    TChart chart;
    const TChartZoom &zoom = *chart.Zoom();
    EXPECT_TRUE(zoom.Allow());
    EXPECT_FALSE(zoom.Animated());
    EXPECT_EQ(zoom.AnimatedSteps(), 8);
    EXPECT_EQ(zoom.Direction(), czdBoth);
    EXPECT_EQ(zoom.MinimumPixels(), 16);
    EXPECT_EQ(zoom.MouseButton(), mbLeft);
    EXPECT_EQ(zoom.KeyShift(), TShiftState());
    EXPECT_EQ(zoom.Pen()->Color(), clWhite);
    EXPECT_EQ(zoom.Pen()->Width(), 1);
    EXPECT_EQ(zoom.Brush()->Color(), clWhite);
    EXPECT_EQ(zoom.Brush()->Style(), bsClear);
    EXPECT_FALSE(zoom.Active());
    EXPECT_EQ(chart.AllowPanning(), pmBoth);
    EXPECT_EQ(chart.ScrollMouseButton(), mbRight);
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_FALSE(chart.AxisStateSaved());
}

// Moves every zoom setting away from its default and leaves the source in the middle of a drag, so
// the copy can show which parts CopyFrom carries over and which it leaves behind.
TEST(ChartZoomSettings, CopyWithTheChart)
{
    TChart source;
    TChartZoom &zoom = *source.Zoom();
    zoom.SetAllow(false);
    zoom.SetAnimated(true);
    zoom.SetAnimatedSteps(3);
    zoom.SetDirection(czdVertical);
    zoom.SetMinimumPixels(4);
    zoom.SetMouseButton(mbMiddle);
    zoom.SetKeyShift(ssShift | ssCtrl);
    zoom.Pen()->SetColor(clRed);
    zoom.Brush()->SetStyle(bsSolid);
    // Puts the source mid-drag, so the copy's Active flag shows whether drag state travels with
    // the settings.
    zoom.Activate(10, 20);

    TChart copy;
    copy.CopyFrom(source);
    const TChartZoom &copied = *copy.Zoom();
    EXPECT_FALSE(copied.Allow());
    EXPECT_TRUE(copied.Animated());
    EXPECT_EQ(copied.AnimatedSteps(), 3);
    EXPECT_EQ(copied.Direction(), czdVertical);
    EXPECT_EQ(copied.MinimumPixels(), 4);
    EXPECT_EQ(copied.MouseButton(), mbMiddle);
    EXPECT_EQ(copied.KeyShift(), ssShift | ssCtrl);
    EXPECT_EQ(copied.Pen()->Color(), clRed);
    EXPECT_EQ(copied.Brush()->Style(), bsSolid);
    EXPECT_FALSE(copied.Active()) << "a drag under way is no setting";
    EXPECT_NE(copied.Pen(), zoom.Pen()) << "owned, copied by value";
}

// Records OnZoom and OnUndoZoom in the order they fire, so each test can check that a drag raised
// exactly the one event it should.
class ZoomTest : public ZoomChartTest
{
protected:
    void SetUp() override
    {
        ZoomChartTest::SetUp();
        chart.OnZoom = [this](TCustomChart &) { events.push_back("zoom"); };
        chart.OnUndoZoom = [this](TCustomChart &) { events.push_back("undo"); };
    }

    // Checks that the SetUp state is back: the bottom axis fully automatic, the left axis fixed at
    // -0.5 .. 5 with neither end automatic, and no zoom or saved axis state left. Because the left
    // axis was fixed, its old limits can only come back from the state saved at the zoom.
    void ExpectUnzoomed()
    {
        const TChartAxis &bottom = *chart.BottomAxis();
        EXPECT_TRUE(bottom.Automatic());
        EXPECT_TRUE(bottom.AutomaticMinimum());
        EXPECT_TRUE(bottom.AutomaticMaximum());
        const TChartAxis &left = *chart.LeftAxis();
        EXPECT_FALSE(left.Automatic());
        EXPECT_FALSE(left.AutomaticMinimum());
        EXPECT_FALSE(left.AutomaticMaximum());
        EXPECT_EQ(left.Minimum(), -0.5);
        EXPECT_EQ(left.Maximum(), 5);
        EXPECT_FALSE(chart.IsZoomed());
        EXPECT_FALSE(chart.AxisStateSaved());
    }

    std::vector<std::string> events;
};

TEST_F(ZoomTest, DragRightAndDownZoomsToTheRectangle)
{
    const TChartAxis &bottom = *chart.BottomAxis();
    const TChartAxis &left = *chart.LeftAxis();
    // The expected values are read before the drag, since the zoom changes the scales that
    // PixelToValue uses.
    const double bottomFrom = bottom.PixelToValue(100);
    const double bottomTo = bottom.PixelToValue(300);
    // Screen y grows downwards, so the lower pixel 250 gives the smaller value and becomes the
    // left axis's minimum.
    const double leftFrom = left.PixelToValue(250);
    const double leftTo = left.PixelToValue(100);

    Drag(Qt::LeftButton, {100, 100}, {300, 250});

    EXPECT_DOUBLE_EQ(bottom.Minimum(), bottomFrom);
    EXPECT_DOUBLE_EQ(bottom.Maximum(), bottomTo);
    EXPECT_DOUBLE_EQ(left.Minimum(), leftFrom);
    EXPECT_DOUBLE_EQ(left.Maximum(), leftTo);
    // The zoom fixes the bottom axis outright, clearing all three automatic flags so that new data
    // cannot move it.
    EXPECT_FALSE(bottom.Automatic() || bottom.AutomaticMinimum() || bottom.AutomaticMaximum());
    EXPECT_TRUE(chart.IsZoomed());
    EXPECT_TRUE(chart.AxisStateSaved());
    EXPECT_FALSE(chart.Zoom()->Active());
    EXPECT_EQ(events, std::vector<std::string>{"zoom"});

    // The zoomed ranges are what the next picture shows.
    Settle();
    // After the repaint the plot's left edge must map back to the first zoom value; the
    // pixel-to-value round trip is floating point, hence the tolerance.
    EXPECT_NEAR(bottom.PixelToValue(chart.PlotArea().Left), bottomFrom, 1e-9);
}

// One undo case: a name that becomes the test's suffix, and the drag's start and end points.
struct UndoDrag
{
    const char *Name;
    QPoint From;
    QPoint To;
};

class UndoDragTest : public ZoomTest, public testing::WithParamInterface<UndoDrag>
{};

// After a zoom, a drag that does not go right and down undoes it instead of zooming again,
// whichever of the three other directions it takes.
TEST_P(UndoDragTest, AnyOtherWayUndoesTheZoom)
{
    Drag(Qt::LeftButton, {100, 100}, {300, 250});
    ASSERT_TRUE(chart.IsZoomed());

    Drag(Qt::LeftButton, GetParam().From, GetParam().To);
    ExpectUnzoomed();
    EXPECT_EQ(events, (std::vector<std::string>{"zoom", "undo"}));
    // The bottom axis follows the data again.
    Settle();
    // The points run from x 0 to 100, so the automatic bottom axis returns to exactly 0 .. 100.
    EXPECT_EQ(chart.BottomAxis()->Minimum(), 0);
    EXPECT_EQ(chart.BottomAxis()->Maximum(), 100);
}

INSTANTIATE_TEST_SUITE_P(Directions, UndoDragTest,
                         testing::Values(UndoDrag{"UpLeft", {300, 250}, {100, 100}},
                                         UndoDrag{"UpRight", {100, 250}, {300, 100}},
                                         UndoDrag{"DownLeft", {300, 100}, {100, 250}}),
                         [](const testing::TestParamInfo<UndoDrag> &info) { return std::string(info.param.Name); });

// A drag counts only when it goes past MinimumPixels in both directions; reaching the limit is not
// enough. With 16, 17x17 zooms but 16x40 fails on x; with 30, 31x29 fails on y; with 0, 1x1 zooms.
// Two of the six cases zoom.
TEST_F(ZoomTest, OnlyDragsBeyondMinimumPixelsInBothDirectionsCount)
{
    struct Case
    {
        int MinimumPixels;
        QPoint Reach;
        bool Zooms;
    };
    const Case cases[] = {
        {16, {16, 40}, false}, {16, {40, 16}, false}, {16, {16, 16}, false},
        {16, {17, 17}, true},  {0, {1, 1}, true},     {30, {31, 29}, false},
    };
    const QPoint start(150, 100);
    for (const Case &c : cases) {
        chart.Zoom()->SetMinimumPixels(c.MinimumPixels);
        Drag(Qt::LeftButton, start, start + c.Reach);
        EXPECT_EQ(chart.IsZoomed(), c.Zooms) << c.MinimumPixels << " " << c.Reach.x() << "x" << c.Reach.y();
        // Undoes and repaints after every case, so each one starts from unzoomed axes even when
        // its drag did not zoom.
        chart.UndoZoom();
        Settle();
    }
    // Only the 17x17 case and the 1x1 case zoom, so exactly two zoom events are recorded.
    EXPECT_EQ(std::count(events.begin(), events.end(), "zoom"), 2);
}

// With a horizontal zoom, the rectangle runs the whole plot height whatever the pointer's y, so
// the left axis takes the values at plot.Bottom and plot.Top.
TEST_F(ZoomTest, HorizontalZoomSpansThePlotHeight)
{
    chart.Zoom()->SetDirection(czdHorizontal);
    const TChartAxis &left = *chart.LeftAxis();
    const double leftBottom = left.PixelToValue(plot.Bottom);
    const double leftTop = left.PixelToValue(plot.Top);
    const double bottomFrom = chart.BottomAxis()->PixelToValue(100);

    Press(Qt::LeftButton, {100, 200});
    MoveTo({300, 205});
    const TChartZoom &zoom = *chart.Zoom();
    // Mid-drag, the rectangle's y edges are already the plot's top and bottom rather than the
    // pointer's 200 and 205.
    EXPECT_EQ(QPoint(zoom.StartX(), zoom.StartY()), QPoint(100, plot.Top));
    EXPECT_EQ(QPoint(zoom.EndX(), zoom.EndY()), QPoint(300, plot.Bottom));
    // Five pixels down is far too little, but only the horizontal drag decides.
    Release(Qt::LeftButton, {300, 205});

    EXPECT_TRUE(chart.IsZoomed());
    EXPECT_DOUBLE_EQ(chart.BottomAxis()->Minimum(), bottomFrom);
    EXPECT_DOUBLE_EQ(left.Minimum(), leftBottom);
    EXPECT_DOUBLE_EQ(left.Maximum(), leftTop);
}

// The vertical case mirrors it: a move of only two pixels across still spans plot.Left ..
// plot.Right, while the left axis takes the values at 200 and 100.
TEST_F(ZoomTest, VerticalZoomSpansThePlotWidth)
{
    chart.Zoom()->SetDirection(czdVertical);
    const TChartAxis &bottom = *chart.BottomAxis();
    const TChartAxis &left = *chart.LeftAxis();
    const double bottomLeft = bottom.PixelToValue(plot.Left);
    const double bottomRight = bottom.PixelToValue(plot.Right);
    const double leftFrom = left.PixelToValue(200);
    const double leftTo = left.PixelToValue(100);

    Drag(Qt::LeftButton, {300, 100}, {302, 200});

    EXPECT_TRUE(chart.IsZoomed());
    EXPECT_DOUBLE_EQ(bottom.Minimum(), bottomLeft);
    EXPECT_DOUBLE_EQ(bottom.Maximum(), bottomRight);
    EXPECT_DOUBLE_EQ(left.Minimum(), leftFrom);
    EXPECT_DOUBLE_EQ(left.Maximum(), leftTo);
}

// Zooming in twice and then undoing once returns to the SetUp axes, not to the view after the
// first zoom.
TEST_F(ZoomTest, UndoAfterZoomingTwiceGoesBackBeforeTheFirstZoom)
{
    Drag(Qt::LeftButton, {100, 100}, {300, 250});
    Settle();
    Drag(Qt::LeftButton, {150, 120}, {250, 200});
    Settle();
    // Both drags went right and down and past the threshold, so both counted as zooms.
    ASSERT_EQ(events.size(), 2u);

    Drag(Qt::LeftButton, {300, 250}, {100, 100});
    ExpectUnzoomed();
}

// With only the left axis's maximum automatic, an undo must bring back each end's own flag and the
// fixed minimum. Settle first, so that the minimum is read after a drawing made with the new flag.
TEST_F(ZoomTest, UndoKeepsTheAutomaticEndOfAHalfAutomaticAxis)
{
    TChartAxis &left = *chart.LeftAxis();
    left.SetAutomaticMaximum(true);
    Settle();
    const double fixedMinimum = left.Minimum();

    Drag(Qt::LeftButton, {100, 100}, {300, 250});
    chart.UndoZoom();

    EXPECT_FALSE(left.Automatic());
    EXPECT_TRUE(left.AutomaticMaximum());
    EXPECT_FALSE(left.AutomaticMinimum());
    EXPECT_EQ(left.Minimum(), fixedMinimum);
}

// Points added while zoomed reach the series (121 of them) but leave the zoomed bottom axis where
// it is; after the undo the automatic axis reaches the new last x, 120.
TEST_F(ZoomTest, NewPointsArriveWhileZoomedAndShowAfterTheUndo)
{
    Drag(Qt::LeftButton, {100, 100}, {300, 250});
    Settle();
    const AxisRange zoomed = RangeOf(*chart.BottomAxis());

    for (int i = 101; i <= 120; ++i)
        line->AddPoint(i, 1);
    Settle();
    EXPECT_EQ(line->PointCount(), 121);
    EXPECT_EQ(chart.BottomAxis()->Minimum(), zoomed.Minimum) << "the zoomed axis stays where it is";
    EXPECT_EQ(chart.BottomAxis()->Maximum(), zoomed.Maximum);

    chart.UndoZoom();
    Settle();
    EXPECT_EQ(chart.BottomAxis()->Maximum(), 120);
}

TEST_F(ZoomTest, DragsStartOnThePlotTitlesAndAxesOnly)
{
    // The title is set so that it takes up space, which is why the plot area is read again
    // afterwards.
    chart.Title()->SetText({QStringLiteral("Kyr Voltage")});
    Settle();
    plot = chart.PlotArea();
    const TRect title = chart.Title()->ShapeRect();
    const TRect bottomAxis = chart.BottomAxis()->ClickRect();
    struct Case
    {
        const char *Name;
        QPoint At;
        bool Starts;
    };
    // Points just outside the plot's top-left corner, two pixels right of the plot at mid-height,
    // just inside the plot's top edge, the title's centre, and two pixels above the foot of the
    // bottom axis's click area.
    const Case cases[] = {
        {"panel margin", {plot.Left - 3, plot.Top - 3}, false},
        {"right of the plot", {plot.Right + 2, (plot.Top + plot.Bottom) / 2}, false},
        {"plot", {plot.Left + 1, plot.Top}, true},
        {"title", {(title.Left + title.Right) / 2, (title.Top + title.Bottom) / 2}, true},
        {"bottom axis labels", {(bottomAxis.Left + bottomAxis.Right) / 2, bottomAxis.Bottom - 2}, true},
    };
    for (const Case &c : cases) {
        Press(Qt::LeftButton, c.At);
        EXPECT_EQ(chart.Zoom()->Active(), c.Starts) << c.Name;
        Release(Qt::LeftButton, c.At);
    }
    // A press that did not start a drag cannot zoom, even when the pointer is released inside the
    // plot.
    Drag(Qt::LeftButton, {plot.Left - 3, plot.Top - 3}, {300, 250});
    EXPECT_FALSE(chart.IsZoomed());
}

// With its only series inactive, the chart starts no drag at all, and AxisStateSaved shows that
// nothing was saved at the press either.
TEST_F(ZoomTest, NoDragStartsWithoutAnActiveSeries)
{
    line->SetActive(false);
    Settle();
    Drag(Qt::LeftButton, {100, 100}, {300, 250});
    EXPECT_FALSE(chart.IsZoomed());
    EXPECT_FALSE(chart.AxisStateSaved());
}

// The mouse button, the key shift and Allow each decide whether a drag zooms. ssLeft in the key
// shift is met by the left button itself, while ssShift needs Shift held.
TEST_F(ZoomTest, ButtonKeysAndAllowDecide)
{
    struct Case
    {
        const char *Name;
        std::function<void(TChartZoom &)> Set;
        Qt::MouseButton Button;
        Qt::KeyboardModifiers Keys;
        bool Zooms;
    };
    const Case cases[] = {
        {"not allowed", [](TChartZoom &z) { z.SetAllow(false); }, Qt::LeftButton, {}, false},
        {"other button", [](TChartZoom &z) { z.SetMouseButton(mbMiddle); }, Qt::LeftButton, {}, false},
        {"middle button", [](TChartZoom &z) { z.SetMouseButton(mbMiddle); }, Qt::MiddleButton, {}, true},
        {"key not held", [](TChartZoom &z) { z.SetKeyShift(ssShift); }, Qt::LeftButton, {}, false},
        {"key held", [](TChartZoom &z) { z.SetKeyShift(ssShift); }, Qt::LeftButton, Qt::ShiftModifier, true},
        {"button held", [](TChartZoom &z) { z.SetKeyShift(ssLeft); }, Qt::LeftButton, {}, true},
    };
    for (const Case &c : cases) {
        // Resets the zoom from a default-built TChartZoom, so the settings of one case do not leak
        // into the next.
        TChartZoom defaults;
        chart.Zoom()->CopyFrom(defaults);
        c.Set(*chart.Zoom());
        Drag(c.Button, {100, 100}, {300, 250}, c.Keys);
        EXPECT_EQ(chart.IsZoomed(), c.Zooms) << c.Name;
        chart.UndoZoom();
        Settle();
    }
}

// The default eight steps give seven step pictures during ZoomToValues and the final picture once
// events are processed. The left maximum moves a third of the remaining way to 2 at each step: 5
// to 4, then to about 3.333, then to about 2.889, and so on.
TEST_F(ZoomTest, AnimatedZoomDrawsItsStepsBeforeTheFinalPicture)
{
    chart.Zoom()->SetAnimated(true);
    std::vector<double> maxima;
    chart.OnAfterDraw = [&](TCustomAxisPanel &) { maxima.push_back(chart.LeftAxis()->Maximum()); };

    chart.ZoomToValues(1, 2, 0, 1, 0, 1, 10, 20);
    ASSERT_EQ(maxima.size(), 7u);
    // Each step a third of the way from the range before.
    double expected = 5;
    for (double maximum : maxima) {
        expected -= (expected - 2) / 3;
        EXPECT_DOUBLE_EQ(maximum, expected);
    }
    // When the call returns, the left axis already holds its final 1 .. 2, although the last
    // picture is not drawn yet.
    EXPECT_EQ(RangeOf(*chart.LeftAxis()).Minimum, 1);
    EXPECT_EQ(RangeOf(*chart.LeftAxis()).Maximum, 2);
    Settle();
    EXPECT_EQ(maxima.size(), 8u) << "the final picture";
    EXPECT_EQ(maxima.back(), 2);
}

// Even a hundred million steps must finish: at most 32 pictures are drawn, and the bottom axis
// still reaches its final minimum of 10.
TEST_F(ZoomTest, AnimatedZoomWithHugeStepCountStillEnds)
{
    chart.Zoom()->SetAnimated(true);
    chart.Zoom()->SetAnimatedSteps(100000000);
    int pictures = 0;
    chart.OnAfterDraw = [&](TCustomAxisPanel &) { ++pictures; };
    chart.ZoomToValues(1, 2, 0, 1, 0, 1, 10, 20);
    EXPECT_LE(pictures, 32);
    EXPECT_EQ(chart.BottomAxis()->Minimum(), 10);
}

} // namespace
} // namespace kyr::test
