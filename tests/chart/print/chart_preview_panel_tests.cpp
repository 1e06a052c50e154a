// The preview page: where the chart goes on it and what dragging the chart's rectangle does.
#include "preview_test_support.h"

#include <QPrinter>

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// A 1100 x 550 chart previewed on an A4 page in portrait.
class PreviewPanelTest : public testing::Test
{
protected:
    // The fixture builds the chart and the PDF printer, wires both into a 400 x 500 panel, and
    // counts every OnChangeMargins call. It then grabs one picture so that the panel has placed
    // its page and chart rectangle before any test reads them.
    PreviewPanelTest()
    {
        MakeLineChart(chart, {1100, 550});
        MakePdfPrinter(printer);
        panel.resize(400, 500);
        panel.SetPrinter(&printer);
        panel.SetPanel(&chart);
        // Keeps the call count, the last disable flag and the last margins, so tests can match
        // them against what the chart itself stored.
        panel.OnChangeMargins = [this](TChartPreviewPanel &, bool disableProportional, const TChartMargins &margins) {
            ++changes;
            lastDisable = disableProportional;
            lastMargins = margins;
        };
        Show();
    }

    // Grabbing repaints the panel, and the rectangles that ChartRectOnPaper and RightEdgeMiddle
    // read come from that last paint.
    QImage Show() { return panel.grab().toImage(); }

    TChart chart;
    QPrinter printer{QPrinter::HighResolution};
    TChartPreviewPanel panel;
    int changes = 0;
    bool lastDisable = false;
    TChartMargins lastMargins;
};

TEST_F(PreviewPanelTest, AWideChartOnAPortraitPageKeepsFifteenPercentLeftAndRight)
{
    // With 70% of the A4 width used at the chart's 2:1 shape, the chart covers about a quarter of
    // the page height. That leaves roughly 37% each above and below, well over the 30 checked.
    const TChartMargins margins = chart.PrintMargins();
    EXPECT_EQ(margins.Left, 15);
    EXPECT_EQ(margins.Right, 15);
    EXPECT_EQ(margins.Top, margins.Bottom);
    EXPECT_GT(margins.Top, 30);
    // The panel's rectangle must equal the one the free geometry function gives for the same paper
    // and margins.
    EXPECT_EQ(panel.ChartRectOnPaper(), ChartRectOnPaper(panel.PaperRect(), margins));
}

TEST_F(PreviewPanelTest, PaintsThePageItsShadowTheChartAndTheMarginLines)
{
    const QImage picture = Show();
    SaveScreenshot(picture, QStringLiteral("kyr_preview_panel.png"));
    const TRect &paper = panel.PaperRect();
    const TRect &rect = panel.ChartRectOnPaper();
    // The samples are the left outline column, white just inside it, grey shadow below and to the
    // right of the page, and the window background below its left corner.
    EXPECT_EQ(picture.pixelColor(paper.Left, paper.Top + 3), QColor(Qt::black)) << "page outline";
    EXPECT_EQ(picture.pixelColor(paper.Left + 3, paper.Top + 3), QColor(Qt::white)) << "paper";
    EXPECT_EQ(picture.pixelColor(paper.Right + 2, paper.Bottom + 2), QColor(0x80, 0x80, 0x80)) << "shadow";
    EXPECT_EQ(picture.pixelColor(paper.Left + 2, paper.Bottom + 2), picture.pixelColor(2, 2)) << "no shadow there";
    // The one-pixel red line, drawn a third of its size, stays one device pixel of full red.
    int red = 0;
    // Counts only exact full-red pixels inside the chart rectangle, so a line blurred by scaling
    // would fail the check.
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            red += picture.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_GT(red, 40) << "the chart's line";
    // Dotted margin lines: some pixels of the line left of the chart are dark, on white paper.
    int dark = 0;
    // Scans the column just left of the chart, from under the page's top edge to above the chart's
    // top.
    for (int y = paper.Top + 1; y < rect.Top - 2; ++y)
        dark += picture.pixelColor(rect.Left - 1, y).lightness() < 128;
    EXPECT_GT(dark, 3);
}

TEST_F(PreviewPanelTest, DraggingTheRightEdgeStopsAtThePageAndSetsTheMargins)
{
    const TRect before = panel.ChartRectOnPaper();
    SaveScreenshot(Show(), QStringLiteral("kyr_preview_panel_before_drag.png"));
    // The path goes 20 pixels right, then past the panel's right side, and the release happens out
    // there. The edge is clamped to the paper's right edge, so the right margin becomes 0.
    Drag(panel, RightEdgeMiddle(panel), {RightEdgeMiddle(panel) + QPoint(20, 0), {panel.width() + 50, 200}});
    EXPECT_EQ(panel.ChartRectOnPaper().Right, panel.PaperRect().Right);
    EXPECT_EQ(panel.ChartRectOnPaper().Left, before.Left);
    EXPECT_FALSE(chart.PrintProportional());
    EXPECT_EQ(chart.PrintMargins().Right, 0);
    EXPECT_EQ(chart.PrintMargins().Left, 15);
    // This drag has two moves and a release; the handler ran twice, and its last margins are the
    // ones the chart kept.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(lastDisable);
    EXPECT_EQ(lastMargins, chart.PrintMargins());
    SaveScreenshot(Show(), QStringLiteral("kyr_preview_panel_after_drag.png"));
}

TEST_F(PreviewPanelTest, DraggingAnEdgeAcrossTheOppositeOneIsIgnored)
{
    const TRect before = panel.ChartRectOnPaper();
    // Moving the right edge 30 pixels left of the left edge changes nothing: no callback runs, and
    // proportional stays on.
    Drag(panel, RightEdgeMiddle(panel), {{before.Left - 30, 200}});
    EXPECT_EQ(panel.ChartRectOnPaper(), before);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(chart.PrintProportional());
}

TEST_F(PreviewPanelTest, WithoutResizingTheRectangleStillMoves)
{
    // With resizing off, the edge no longer acts as a handle, but a press inside the rectangle
    // still moves it.
    panel.SetAllowResize(false);
    const TRect before = panel.ChartRectOnPaper();
    Drag(panel, RightEdgeMiddle(panel), {RightEdgeMiddle(panel) + QPoint(30, 0)});
    EXPECT_EQ(panel.ChartRectOnPaper(), before) << "an edge does not move";

    const QPoint middle((before.Left + before.Right) / 2, (before.Top + before.Bottom) / 2);
    Drag(panel, middle, {middle + QPoint(0, 40)});
    EXPECT_EQ(panel.ChartRectOnPaper(), before.Translated(0, 40));
    // The move changes the margins through the same callback, so the chart's top margin is the
    // last reported one.
    EXPECT_EQ(chart.PrintMargins().Top, lastMargins.Top);
    EXPECT_FALSE(chart.PrintProportional());
}

TEST_F(PreviewPanelTest, TheCursorShowsTheHandleUnderTheMouse)
{
    const TRect &r = panel.ChartRectOnPaper();
    const int middleX = (r.Left + r.Right) / 2;
    const int middleY = (r.Top + r.Bottom) / 2;
    // Edge points lie within the four-pixel reach of an edge coordinate, and corners need both
    // coordinates near. The last point is 20 pixels above the top, out of reach, so it gets the
    // arrow.
    const struct
    {
        QPoint at;
        Qt::CursorShape cursor;
    } cases[] = {{{r.Left, middleY}, Qt::SplitHCursor},      {{r.Right + 4, middleY}, Qt::SplitHCursor},
                 {{middleX, r.Top}, Qt::SplitVCursor},       {{middleX, r.Bottom - 4}, Qt::SplitVCursor},
                 {{middleX, middleY}, Qt::OpenHandCursor},   {{r.Left, r.Top}, Qt::SizeFDiagCursor},
                 {{r.Right, r.Bottom}, Qt::SizeFDiagCursor}, {{r.Right, r.Top}, Qt::SizeBDiagCursor},
                 {{r.Left, r.Bottom}, Qt::SizeBDiagCursor},  {{middleX, r.Top - 20}, Qt::ArrowCursor}};
    for (const auto &c : cases) {
        // No press event comes before these moves, so although SendMouse marks the left button as
        // held, only the cursor changes.
        SendMouse(panel, QEvent::MouseMove, c.at);
        EXPECT_EQ(panel.cursor().shape(), c.cursor) << c.at.x() << ", " << c.at.y();
    }
    EXPECT_EQ(changes, 0) << "moving without a button pressed drags nothing";
}

TEST_F(PreviewPanelTest, WithoutAPrinterThePageHasTheScreensShapeAndFifteenPercentMargins)
{
    // A panel with no printer and no chart takes the primary screen's size as its page and falls
    // back to 15% on every side.
    TChartPreviewPanel empty;
    empty.resize(400, 300);
    empty.grab();
    EXPECT_EQ(empty.PageSize(), QGuiApplication::primaryScreen()->size());
    EXPECT_EQ(empty.ChartRectOnPaper(), ChartRectOnPaper(empty.PaperRect(), {15, 15, 15, 15}));
}

} // namespace
} // namespace kyr::test
