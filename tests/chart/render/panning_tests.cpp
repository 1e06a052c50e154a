// Scrolling a chart with the right button and the wheel.
#include "zoom_test_support.h"

#include "chart/render/chart_mouse_settings.h"

namespace kyr::test {
namespace {

// Counts OnScroll calls, one per scroll step the mouse makes.
class PanningTest : public ZoomChartTest
{
protected:
    void SetUp() override
    {
        ZoomChartTest::SetUp();
        chart.OnScroll = [this](TCustomChart &) { ++scrolls; };
    }

    int scrolls = 0;
};

TEST_F(PanningTest, TheValuesUnderTheMouseFollowIt)
{
    const TChartAxis &bottom = *chart.BottomAxis();
    const TChartAxis &left = *chart.LeftAxis();
    const AxisRange bottomBefore = RangeOf(bottom);
    // dx is the value shift of a 30-pixel move to the left, and dy that of a 20-pixel move down.
    // Both are measured before the drag so that the expected ranges can be checked against them.
    const double dx = bottom.PixelToValue(200) - bottom.PixelToValue(170);
    const double dy = left.PixelToValue(150) - left.PixelToValue(170);

    // A right-button press inside the plot area starts panning.
    Press(Qt::RightButton, {200, 150});
    EXPECT_TRUE(chart.Panning().Active());
    MoveTo({170, 170});
    Release(Qt::RightButton, {170, 170});

    // Both axis ends shift by the same amount, so the value under the mouse moves with it and the
    // range width stays the same.
    EXPECT_DOUBLE_EQ(bottom.Minimum(), bottomBefore.Minimum + dx);
    EXPECT_DOUBLE_EQ(bottom.Maximum(), bottomBefore.Maximum + dx);
    EXPECT_DOUBLE_EQ(left.Minimum(), -0.5 + dy);
    EXPECT_DOUBLE_EQ(left.Maximum(), 5 + dy);
    // Panning fixes the range, which switches the axis out of automatic scaling.
    EXPECT_FALSE(bottom.Automatic());
    EXPECT_EQ(scrolls, 1);
    EXPECT_FALSE(chart.Panning().Active());
    // The state from before the drag is saved for UndoZoom, but panning does not count as zooming.
    EXPECT_TRUE(chart.AxisStateSaved());
    EXPECT_FALSE(chart.IsZoomed());

    // Undoing brings back the state before the first step.
    chart.UndoZoom();
    EXPECT_TRUE(bottom.Automatic());
    EXPECT_EQ(left.Minimum(), -0.5);
    EXPECT_EQ(left.Maximum(), 5);
}

TEST_F(PanningTest, TenPixelsLeftAndBackLeaveTheAxesWhereTheyWere)
{
    const AxisRange bottomBefore = RangeOf(*chart.BottomAxis());
    Press(Qt::RightButton, {200, 150});
    MoveTo({190, 150});
    Settle();
    MoveTo({200, 150});
    Release(Qt::RightButton, {200, 150});

    // Each move is its own step: 10 pixels out and 10 back make two scrolls that cancel out.
    EXPECT_EQ(scrolls, 2);
    EXPECT_DOUBLE_EQ(chart.BottomAxis()->Minimum(), bottomBefore.Minimum);
    EXPECT_DOUBLE_EQ(chart.BottomAxis()->Maximum(), bottomBefore.Maximum);
    EXPECT_EQ(chart.LeftAxis()->Minimum(), -0.5) << "no vertical step";
}

TEST_F(PanningTest, LeavingThePlotAreaEndsTheScroll)
{
    Press(Qt::RightButton, {200, 150});
    // While the mouse is still inside the plot area, the range follows it; atEdge records that
    // last range.
    MoveTo({plot.Left + 5, 150});
    const AxisRange atEdge = RangeOf(*chart.BottomAxis());
    // Leaving the plot area ends panning without a further step. The later move back inside and
    // the release then change nothing, so scrolls stays at 1.
    MoveTo({plot.Left - 5, 150});
    EXPECT_FALSE(chart.Panning().Active());
    MoveTo({300, 150});
    Release(Qt::RightButton, {300, 150});

    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(RangeOf(*chart.BottomAxis()).Minimum, atEdge.Minimum);
}

TEST_F(PanningTest, LeavingTheControlEndsTheScroll)
{
    Press(Qt::RightButton, {200, 150});
    // A Leave event sent to the widget while the button is held also ends panning.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
    EXPECT_FALSE(chart.Panning().Active());
    Release(Qt::RightButton, {200, 150});
}

TEST_F(PanningTest, AllowPanningPicksTheDirections)
{
    struct Case
    {
        TPanningMode Mode;
        bool Horizontal;
        bool Vertical;
    };
    // Each mode gets the same diagonal drag of 20 pixels in both directions. UndoZoom afterwards
    // puts the axes back, so the next case starts from the same ranges.
    const Case cases[]
        = {{pmNone, false, false}, {pmHorizontal, true, false}, {pmVertical, false, true}, {pmBoth, true, true}};
    for (const Case &c : cases) {
        chart.SetAllowPanning(c.Mode);
        scrolls = 0;
        const AxisRange bottomBefore = RangeOf(*chart.BottomAxis());
        Drag(Qt::RightButton, {200, 150}, {180, 130});
        EXPECT_EQ(RangeOf(*chart.BottomAxis()).Minimum != bottomBefore.Minimum, c.Horizontal) << c.Mode;
        EXPECT_EQ(chart.LeftAxis()->Minimum() != -0.5, c.Vertical) << c.Mode;
        // A mode that allows no direction makes no step and raises no OnScroll.
        EXPECT_EQ(scrolls, c.Horizontal || c.Vertical ? 1 : 0) << c.Mode;
        chart.UndoZoom();
        Settle();
    }
}

TEST_F(PanningTest, OnAllowScrollChangesOrForbidsEachAxisStep)
{
    // Called per axis with the proposed range by reference: the handler may rewrite the range or
    // set allow to false to skip that axis.
    chart.OnAllowScroll = [this](TChartAxis &axis, double &minimum, double &maximum, bool &allow) {
        if (&axis == chart.BottomAxis()) {
            allow = false;
        } else if (&axis == chart.LeftAxis()) {
            minimum = 0;
            maximum = 1;
        }
    };
    const AxisRange bottomBefore = RangeOf(*chart.BottomAxis());
    Drag(Qt::RightButton, {200, 150}, {180, 130});

    EXPECT_EQ(RangeOf(*chart.BottomAxis()).Minimum, bottomBefore.Minimum);
    EXPECT_TRUE(chart.BottomAxis()->Automatic()) << "a forbidden step leaves the axis alone";
    EXPECT_EQ(chart.LeftAxis()->Minimum(), 0);
    EXPECT_EQ(chart.LeftAxis()->Maximum(), 1);
    // OnScroll fires once per step, whatever the handler decided for each axis.
    EXPECT_EQ(scrolls, 1) << "the step counts even where it was forbidden";
}

TEST_F(PanningTest, PanningKeysMustBeHeld)
{
    // The required keys are set through a helper and reset before the checks, so later tests start
    // with no keys required.
    SetPanningKeys(ssCtrl);
    Drag(Qt::RightButton, {200, 150}, {180, 130});
    const int withoutKey = scrolls;
    Drag(Qt::RightButton, {200, 150}, {180, 130}, Qt::ControlModifier);
    SetPanningKeys({});
    EXPECT_EQ(withoutKey, 0);
    EXPECT_EQ(scrolls, 1);
}

TEST_F(PanningTest, WheelScrollsTheVerticalAxesByThreePercent)
{
    const AxisRange bottomBefore = RangeOf(*chart.BottomAxis());
    // One notch down (-120) shifts the left axis by 3 percent of its 5.5 width, 0.165, giving -0.5
    // + 0.165 = -0.335 and 5 + 0.165 = 5.165; the bottom axis is left alone.
    Wheel(-120);
    EXPECT_DOUBLE_EQ(chart.LeftAxis()->Minimum(), -0.335);
    EXPECT_DOUBLE_EQ(chart.LeftAxis()->Maximum(), 5.165);
    EXPECT_EQ(RangeOf(*chart.BottomAxis()).Minimum, bottomBefore.Minimum);
    EXPECT_TRUE(chart.BottomAxis()->Automatic());
    EXPECT_FALSE(chart.AxisStateSaved()) << "the wheel keeps no state to undo";

    // One notch up moves the range back by 0.165, to -0.5 again.
    Wheel(120);
    EXPECT_DOUBLE_EQ(chart.LeftAxis()->Minimum(), -0.335 - 5.5 * 0.03);
    // A wheel turning in parts of a notch scrolls once the parts make a notch.
    Wheel(60);
    const double afterHalfNotch = chart.LeftAxis()->Minimum();
    Wheel(60);
    EXPECT_EQ(afterHalfNotch, -0.335 - 5.5 * 0.03);
    EXPECT_LT(chart.LeftAxis()->Minimum(), afterHalfNotch);
}

TEST_F(PanningTest, WheelEventsComeFirstAndMayKeepTheChartStill)
{
    std::vector<std::string> turns;
    // Setting handled in the down handler stops the chart's own scroll. The up handler leaves
    // handled unset, so that turn still scrolls.
    chart.OnMouseWheelDown = [&](TCustomChart &, TShiftState, QPoint, bool &handled) {
        turns.push_back("down");
        handled = true;
    };
    chart.OnMouseWheelUp = [&](TCustomChart &, TShiftState, QPoint, bool &) { turns.push_back("up"); };
    Wheel(-120);
    EXPECT_EQ(chart.LeftAxis()->Minimum(), -0.5);
    Wheel(120);
    EXPECT_LT(chart.LeftAxis()->Minimum(), -0.5);
    EXPECT_EQ(turns, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PanningTest, WheelScrollingCanBeSwitchedOffForAllCharts)
{
    // A switch shared by all charts, turned back on before the check so that other tests still
    // scroll.
    SetWheelScrolling(false);
    Wheel(-120);
    SetWheelScrolling(true);
    EXPECT_EQ(chart.LeftAxis()->Minimum(), -0.5);
}

} // namespace
} // namespace kyr::test
