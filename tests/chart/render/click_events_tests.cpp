// What the mouse hits on a chart, the click events in their order, MouseHandled and the cursors.
#include "zoom_test_support.h"

#include "chart/render/chart_listener.h"
#include "chart/render/cursor_ids.h"
#include "chart/series/series_marks.h"

#include <memory>
#include <string>
#include <vector>

namespace kyr::test {
namespace {

using Log = std::vector<std::string>;

// Notes the button-down events it gets; may handle them.
class LoggingListener : public TChartListener
{
public:
    // The log is held by reference, so it must outlive the listener; in ClickTest the log member
    // is declared before the listeners and so is built first.
    LoggingListener(Log &log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void ChartMouseEvent(TCustomChart &chart, const TChartMouseEvent &event) override
    {
        // Only button-down events are logged, so the log shows how far a press travels through the
        // listeners before something handles it.
        if (event.Kind != TChartMouseEvent::Down)
            return;
        m_log.push_back(m_name);
        // Marking the event handled is what, as the later tests show, keeps later listeners, the
        // tool, the click events and the zoom drag from seeing this press.
        if (handles)
            chart.SetMouseHandled(true);
    }
    bool handles = false;

private:
    Log &m_log;
    std::string m_name;
};

// Unlike LoggingListener, it marks the event handled before checking its kind, so with handles set
// it also claims moves and button-ups.
class LoggingTool : public TChartTool
{
public:
    explicit LoggingTool(Log &log) : m_log(log) {}
    void ChartEvent(TChartToolEvent) override {}
    void ChartMouseEvent(TCustomChart &chart, const TChartMouseEvent &event) override
    {
        if (handles)
            chart.SetMouseHandled(true);
        // Moves are left out of the log so a drag does not flood it; any kind other than Down or
        // Move is logged as "tool up".
        if (event.Kind != TChartMouseEvent::Move)
            m_log.push_back(event.Kind == TChartMouseEvent::Down ? "tool down" : "tool up");
    }
    bool handles = false;

private:
    Log &m_log;
};

// Adds to the zoom fixture two listeners in a known order, one tool the chart owns, and
// button-down and background events that log, so each test can read the whole route of a press
// from one log.
class ClickTest : public ZoomChartTest
{
protected:
    void SetUp() override
    {
        ZoomChartTest::SetUp();
        chart.AddListener(first);
        chart.AddListener(second);
        // The chart takes ownership of the tool; the raw pointer is kept only so tests can switch
        // its handles flag.
        auto owned = std::make_unique<LoggingTool>(log);
        tool = owned.get();
        chart.AddTool(std::move(owned));
        chart.OnMouseDown = [this](TCustomChart &, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
        chart.OnClickBackground
            = [this](TCustomChart &, TMouseButton, TShiftState, int, int) { log.push_back("background"); };
        // The plot rectangle is read only after Settle, and the helpers below use this stored
        // value rather than asking the chart again.
        Settle();
        plot = chart.PlotArea();
    }
    // The listeners are members of this class and are destroyed before the chart of the base
    // fixture, so they are removed first to leave the chart no pointers to them.
    void TearDown() override
    {
        chart.RemoveListener(first);
        chart.RemoveListener(second);
    }

    // The pixel of a point of the line.
    QPoint PointOnLine(int index) const { return {line->PixelX(index), line->PixelY(index)}; }
    // Horizontally centred, ten pixels below the plot's top; with plot Left 40 and Right 480 this
    // is (260, Top + 10), a place the tests treat as bare plot background.
    QPoint EmptyPlotPlace() const { return {(plot.Left + plot.Right) / 2, plot.Top + 10}; }
    // Presses and releases without moving.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // Press and release at one point, so no drag distance builds up between them.
        Press(button, at);
        Release(button, at);
    }

    Log log;
    LoggingListener first{log, "first"};
    LoggingListener second{log, "second"};
    LoggingTool *tool = nullptr;
};

TEST_F(ClickTest, ElementAtFindsEachKindOfElement)
{
    chart.Title()->SetText({QStringLiteral("Title")});
    chart.Foot()->SetText({QStringLiteral("Foot")});
    chart.Legend()->SetVisible(true);
    line->Marks()->SetVisible(true);
    Settle();
    // A custom mark 30 by 14 pixels at (Left + 40, Top + 5), so the "mark" case point (Left + 50,
    // Top + 10) lies inside it: 40 ≤ 50 < 70 and 5 ≤ 10 < 19.
    TSeriesMarkPosition mark;
    mark.LeftTop = QPoint(chart.PlotArea().Left + 40, chart.PlotArea().Top + 5);
    mark.Width = 30;
    mark.Height = 14;
    mark.Custom = true;
    line->Marks()->SetPosition(5, mark);
    const auto centre = [](const TRect &r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); };
    const TRect plotNow = chart.PlotArea();
    const TRect bottomAxis = chart.BottomAxis()->ClickRect();
    using enum TChartElementKind;
    struct Case
    {
        const char *Name;
        QPoint At;
        bool ForClick;
        TChartElementKind Kind;
    };
    // ForClick asks whether the element must count for clicks: the same point on the line is a
    // series value for plain hit testing but only plot background for clicks while the series has
    // no click events.
    const Case cases[] = {
        {"legend item", centre(chart.Legend()->ShapeRect()), true, LegendItem},
        {"value", PointOnLine(50), false, SeriesValue},
        {"value without click events", PointOnLine(50), true, PlotBackground},
        {"mark", {plotNow.Left + 50, plotNow.Top + 10}, false, SeriesMark},
        {"axis", {(bottomAxis.Left + bottomAxis.Right) / 2, bottomAxis.Bottom - 2}, true, Axis},
        {"title", centre(chart.Title()->ShapeRect()), true, Title},
        {"foot", centre(chart.Foot()->ShapeRect()), true, Foot},
        {"plot", {(plotNow.Left + plotNow.Right) / 2, plotNow.Top + 40}, true, PlotBackground},
        {"margin", {2, 2}, true, None},
    };
    for (const Case &c : cases) {
        const TChartElement element = chart.ElementAt(c.At.x(), c.At.y(), c.ForClick);
        EXPECT_EQ(element.Kind, c.Kind) << c.Name;
        // Index 50 is the point the position came from; 5 is the value index the custom mark was
        // given.
        if (c.Kind == SeriesValue || c.Kind == SeriesMark) {
            EXPECT_EQ(element.Series, line);
            EXPECT_EQ(element.Index, c.Kind == SeriesValue ? 50 : 5);
        }
        if (c.Kind == Axis) {
            EXPECT_EQ(element.Axis, chart.BottomAxis());
        }
        if (c.Kind == Title || c.Kind == Foot) {
            EXPECT_EQ(element.Title, c.Kind == Title ? chart.Title() : chart.Foot());
        }
    }
    // With click events the series counts for clicks too.
    line->OnClick = [](TChartSeries &, int, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {};
    EXPECT_EQ(chart.ElementAt(PointOnLine(50).x(), PointOnLine(50).y(), true).Kind, SeriesValue);
    // With the only series inactive, even plain hit testing finds nothing at the former point.
    line->SetActive(false);
    Settle();
    EXPECT_EQ(chart.ElementAt(PointOnLine(50).x(), PointOnLine(50).y(), false).Kind, None)
        << "an empty plot without active series is no background";
}

// The expected order is the chart's OnMouseDown, the listeners in the order they were added, the
// tool, then the background click; the tool's button-up comes last from the release.
TEST_F(ClickTest, ButtonDownGoesToHandlersListenersToolsAndClicksInTurn)
{
    Click(EmptyPlotPlace());
    EXPECT_EQ(log, (Log{"down", "first", "second", "tool down", "background", "tool up"}))
        << "the background's click fires once";
}

TEST_F(ClickTest, MouseHandledStopsTheRestOfTheButtonDown)
{
    struct Case
    {
        const char *Name;
        std::function<void()> Handle;
        Log Expected;
    };
    const Case cases[] = {
        {"by OnMouseDown",
         [this] {
             chart.OnMouseDown = [this](TCustomChart &sender, TMouseButton, TShiftState, int, int) {
                 log.push_back("down");
                 sender.SetMouseHandled(true);
             };
         },
         {"down"}},
        {"by a listener", [this] { first.handles = true; }, {"down", "first"}},
        {"by a tool", [this] { tool->handles = true; }, {"down", "first", "second", "tool down"}},
    };
    // Cleared so the background event cannot handle the press itself; only the handler each case
    // switches on may stop the chain.
    chart.OnClickBackground = nullptr;
    // Each case first restores a logging OnMouseDown and clears both handles flags, so a handler
    // set by an earlier case cannot carry over.
    for (const Case &c : cases) {
        chart.OnMouseDown = [this](TCustomChart &, TMouseButton, TShiftState, int, int) { log.push_back("down"); };
        first.handles = false;
        tool->handles = false;
        c.Handle();
        // Cleared after the case's setup, so only the press itself is compared.
        log.clear();
        Press(Qt::LeftButton, EmptyPlotPlace());
        EXPECT_EQ(log, c.Expected) << c.Name;
        // In every case the handled press also keeps the zoom drag from starting.
        EXPECT_FALSE(chart.Zoom()->Active()) << c.Name;
        Release(Qt::LeftButton, EmptyPlotPlace());
    }
}

// The press starts a zoom drag; the tool then claims the move, so the drag's end stays at the
// start point, yet the button-up still ends the drag and zooms.
TEST_F(ClickTest, AHandledMoveLeavesTheDragButTheButtonUpEndsIt)
{
    chart.OnClickBackground = nullptr;
    const QPoint start = EmptyPlotPlace();
    Press(Qt::LeftButton, start);
    tool->handles = true;
    MoveTo(start + QPoint(100, 60));
    EXPECT_EQ(QPoint(chart.Zoom()->EndX(), chart.Zoom()->EndY()), start);
    Release(Qt::LeftButton, start + QPoint(100, 60));
    EXPECT_TRUE(chart.IsZoomed());
}

// The background event marks the press handled by default, so no drag starts; a handler that sets
// MouseHandled back to false lets the zoom begin, and the event still fires only once.
TEST_F(ClickTest, AClickEventHandlesTheClickUnlessItSaysOtherwise)
{
    Press(Qt::LeftButton, EmptyPlotPlace());
    EXPECT_FALSE(chart.Zoom()->Active()) << "OnClickBackground handled it";
    Release(Qt::LeftButton, EmptyPlotPlace());

    chart.OnClickBackground = [this](TCustomChart &sender, TMouseButton, TShiftState, int, int) {
        log.push_back("background");
        sender.SetMouseHandled(false);
    };
    log.clear();
    Press(Qt::LeftButton, EmptyPlotPlace());
    EXPECT_TRUE(chart.Zoom()->Active());
    EXPECT_EQ(std::count(log.begin(), log.end(), "background"), 1);
    Release(Qt::LeftButton, EmptyPlotPlace());
}

// (2, 2) lies in the margin, where ElementAt finds no element, yet the background event still
// fires and keeps the drag from starting.
TEST_F(ClickTest, AClickOnNoElementFiresTheBackgroundEventAndStartsNoDrag)
{
    Press(Qt::LeftButton, {2, 2});
    EXPECT_EQ(log.back(), "background");
    EXPECT_FALSE(chart.Zoom()->Active());
    Release(Qt::LeftButton, {2, 2});
}

TEST_F(ClickTest, SeriesEventsFireByClickOrDoubleClick)
{
    chart.OnClickBackground = nullptr;
    line->OnClick = [this](TChartSeries &, int index, Qt::MouseButton button, Qt::KeyboardModifiers, int, int) {
        log.push_back("click " + std::to_string(index) + (button == Qt::LeftButton ? " left" : " other"));
    };
    line->OnDblClick = [this](TChartSeries &, int index, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        log.push_back("double " + std::to_string(index));
    };
    const QPoint at = PointOnLine(50);
    Press(Qt::LeftButton, at);
    // The series' own OnClick leaves the press unhandled, so the zoom drag starts as for bare
    // background.
    EXPECT_TRUE(chart.Zoom()->Active()) << "the series' own event does not handle the click";
    Release(Qt::LeftButton, at);
    // The second press of a double click.
    QTest::mouseDClick(&chart, Qt::LeftButton, {}, at);
    Release(Qt::LeftButton, at);
    // Over the single click and the double click together, OnClick fired once and OnDblClick once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "click 50 left"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "double 50"), 1);

    // OnClickSeries handles it unless it says otherwise.
    chart.OnClickSeries = [this](TCustomChart &, TChartSeries &series, int index, TMouseButton, TShiftState, int, int) {
        log.push_back(series.Title().toStdString() + " " + std::to_string(index));
    };
    line->SetTitle(QStringLiteral("Kyr1"));
    log.clear();
    Press(Qt::LeftButton, at);
    EXPECT_FALSE(chart.Zoom()->Active());
    Release(Qt::LeftButton, at);
    EXPECT_EQ(log, (Log{"down", "first", "second", "tool down", "click 50 left", "Kyr1 50", "tool up"}));
}

TEST_F(ClickTest, LegendCheckBoxSwitchesItsSeries)
{
    chart.Legend()->SetVisible(true);
    chart.Legend()->SetCheckBoxes(true);
    Settle();
    const TRect box = chart.Legend()->ShapeRect();
    const QPoint item((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    int legendClicks = 0;
    chart.OnClickLegend = [&](TCustomChart &, TMouseButton, TShiftState, int, int) { ++legendClicks; };

    // The click on the legend item's check box turns the series off, fires OnClickLegend and does
    // not reach the background event.
    Click(item);
    EXPECT_FALSE(line->Active());
    EXPECT_EQ(legendClicks, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "background"), 0);
    Settle();
    Click(item);
    EXPECT_TRUE(line->Active());
}

// Pointers are kept as const void* so the axis and the title can share one list in click order;
// the title is clicked with the right button, and panning still does not start.
TEST_F(ClickTest, AxisAndTitleClicksFireTheirEvents)
{
    chart.Title()->SetText({QStringLiteral("Kyr Voltage")});
    Settle();
    std::vector<const void *> clicked;
    chart.OnClickAxis
        = [&](TCustomChart &, TChartAxis &axis, TMouseButton, TShiftState, int, int) { clicked.push_back(&axis); };
    chart.OnClickTitle
        = [&](TCustomChart &, TChartTitle &title, TMouseButton, TShiftState, int, int) { clicked.push_back(&title); };
    const TRect axis = chart.LeftAxis()->ClickRect();
    const TRect title = chart.Title()->ShapeRect();
    Click({axis.Left + 2, (axis.Top + axis.Bottom) / 2});
    Click({(title.Left + title.Right) / 2, (title.Top + title.Bottom) / 2}, Qt::RightButton);
    EXPECT_EQ(clicked, (std::vector<const void *>{chart.LeftAxis(), chart.Title()}));
    EXPECT_FALSE(chart.Panning().Active());
}

// The series' hand cursor shows only over its points; elsewhere the control's own cursor returns,
// dragging shows the arrow, and leaving the control restores the control's cursor.
TEST_F(ClickTest, CursorsFollowTheSeriesTheDragAndTheControl)
{
    chart.setCursor(Qt::CrossCursor);
    line->SetCursor(crHandPoint);
    MoveTo(PointOnLine(50));
    EXPECT_EQ(chart.cursor().shape(), Qt::PointingHandCursor);
    MoveTo(EmptyPlotPlace());
    EXPECT_EQ(chart.cursor().shape(), Qt::CrossCursor) << "the control's own cursor";

    // Cleared so the press is not handled and a drag begins.
    chart.OnClickBackground = nullptr;
    Press(Qt::LeftButton, EmptyPlotPlace());
    EXPECT_EQ(chart.cursor().shape(), Qt::ArrowCursor) << "dragging";
    Release(Qt::LeftButton, EmptyPlotPlace());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
    EXPECT_EQ(chart.cursor().shape(), Qt::CrossCursor);
}

} // namespace
} // namespace kyr::test
