/*
 * Checks how titles are laid out: the box each title takes at the top or bottom of the panel, the
 * rows its text inks, and how much the plot area shrinks. Draw renders the chart and records the
 * plot area twice: before the titles take their room (start) and when the series are drawn (plot).
 * Tests compare those two rectangles with font metrics measured through a separate canvas using
 * the title's font. LineHeight and Width give those metrics for one title.
 */
#include "titles_legend_test_support.h"

namespace kyr::test {
namespace {

// Titles: where their boxes and lines go and the room they take from the plot area. The chart
// has no series, so no legend takes room.
class TitleTest : public TitlesLegendTest
{
protected:
    int LineHeight(const TChartTitle &title) { return Measure(*title.Font()).lineHeight; }
    int Width(const TChartTitle &title, const QString &text) { return Measure(*title.Font(), {text}).widths[0]; }

    // A reference to the chart's Title, so each test changes that title in place.
    TChartTitle &title = *chart.Title();
};

TEST_F(TitleTest, HiddenOrEmptyTitlesTakeNoRoom)
{
    Draw();
    // With no text the title takes no room, so the plot area keeps its starting size.
    EXPECT_EQ(plot, start);
    title.SetText({QStringLiteral("Kyr Voltage")});
    title.SetVisible(false);
    Draw();
    EXPECT_EQ(plot, start);
}

TEST_F(TitleTest, OneLineTopTitleTakesItsLineFrameAndGap)
{
    title.SetText({QStringLiteral("Kyr Voltage")});
    const QImage picture = Draw();
    const int t = start.Top;
    const int h = LineHeight(title);
    const TRect box = title.ShapeRect();
    // For a line height of 14, the box runs from t to t + 16 and the plot starts at t + 22.
    EXPECT_EQ(box.Top, t);
    EXPECT_EQ(box.Bottom, t + h + 2);
    EXPECT_EQ(plot, (TRect{start.Left, t + 3 + h + 5, start.Right, start.Bottom})) << "a gap of 6 below the box";
    // The box fits the line and a "W", centred on the plot.
    const int width = Width(title, QStringLiteral("W")) + 1 + Width(title, QStringLiteral("Kyr Voltage"));
    // Integer halves, for example: with Left 4 and Right 595 the centre is 299, and a width of 101
    // gives a box from 249 to 349, one pixel narrower than the width.
    const int centre = (start.Left + start.Right) / 2;
    EXPECT_EQ(box.Left, centre - width / 2);
    EXPECT_EQ(box.Right, centre + width / 2);
    // The line is drawn from t + 1 on.
    const std::vector<int> rows = InkedRows(picture, {start.Left, 0, start.Right, plot.Top - 1});
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), t + 1);
    EXPECT_LT(rows.back(), t + 1 + h);
}

TEST_F(TitleTest, FootLinesRunUpwardsFromThePlotBottom)
{
    TChartTitle &foot = *chart.Foot();
    foot.SetText({QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("i")});
    const QImage picture = Draw();
    const int b = start.Bottom;
    const int h = LineHeight(foot);
    // With two lines of height 14, the box runs from b - 29 to b + 1 and the plot bottom moves up
    // to b - 33.
    EXPECT_EQ(foot.ShapeRect().Top, b - 2 * h - 1);
    EXPECT_EQ(foot.ShapeRect().Bottom, b + 1);
    EXPECT_EQ(plot.Bottom, b - 2 * h - 5);
    // Left of the centre only the long first line shows: it is the lower one, from b - h down.
    const TRect box = foot.ShapeRect();
    // Only a 20-pixel strip at the box's left is scanned, so the short second line, centred
    // further right, adds no ink there.
    const std::vector<int> rows = InkedRows(picture, {box.Left, box.Top, box.Left + 20, box.Bottom});
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), b - h);
    EXPECT_LT(rows.back(), b);
}

struct AlignmentCase
{
    // Gives each instance its test name through the suite's name generator.
    const char *name;
    TChartTitle::TAlignment alignment;
};

class TitleAlignmentTest : public TitleTest, public testing::WithParamInterface<AlignmentCase>
{};

TEST_P(TitleAlignmentTest, AdjustedBoxSitsOnItsSide)
{
    title.SetText({QStringLiteral("Short"), QStringLiteral("A longer line")});
    title.SetAlignment(GetParam().alignment);
    Draw();
    const int width = Width(title, QStringLiteral("W")) + 1 + Width(title, QStringLiteral("A longer line"));
    const TRect box = title.ShapeRect();
    // A centred box takes half the width on each side of the centre, so it loses one pixel when
    // the width is odd; a box aligned to a side keeps the full width.
    EXPECT_EQ(box.Width() - width, GetParam().alignment == TChartTitle::taCenter ? -(width % 2) : 0);
    // Side boxes sit one pixel outside the plot edge. A centred box is checked by the sum of its
    // edges, which equals twice the centre whatever its width.
    switch (GetParam().alignment) {
    case TChartTitle::taLeftJustify:
        EXPECT_EQ(box.Left, start.Left - 1);
        break;
    case TChartTitle::taRightJustify:
        EXPECT_EQ(box.Right, start.Right + 1);
        break;
    case TChartTitle::taCenter:
        EXPECT_EQ(box.Left + box.Right, 2 * ((start.Left + start.Right) / 2));
        break;
    }

    // Without AdjustFrame the box ignores the text width and spans the plot plus one pixel on each
    // side, whatever the alignment.
    title.SetAdjustFrame(false);
    Draw();
    EXPECT_EQ(title.ShapeRect().Left, start.Left - 1) << "as wide as the plot";
    EXPECT_EQ(title.ShapeRect().Right, start.Right + 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, TitleAlignmentTest,
                         testing::Values(AlignmentCase{"Left", TChartTitle::taLeftJustify},
                                         AlignmentCase{"Right", TChartTitle::taRightJustify},
                                         AlignmentCase{"Centre", TChartTitle::taCenter}),
                         [](const testing::TestParamInfo<AlignmentCase> &info) { return info.param.name; });

TEST_F(TitleTest, BoxWithShadowAndBevelWidensTheGap)
{
    title.SetText({QStringLiteral("Kyr Voltage")});
    title.SetTransparent(false);
    title.SetColor(clYellow);
    const QImage picture = Draw();
    const int h = LineHeight(title);
    // With a line height of 14 the box is 16 high; a gap of 5, the frame's 1 and the shadow's 3
    // put the plot at start.Top + 25.
    EXPECT_EQ(plot.Top, start.Top + h + 2 + 5 + 1 + 3) << "frame, and the shadow below the box";
    const TRect box = title.ShapeRect();
    // (Left + 2, Top + 1) lies inside the frame, so it shows the yellow fill.
    EXPECT_EQ(PixelColor(picture, box.Left + 2, box.Top + 1), clYellow);
    EXPECT_EQ(PixelColor(picture, box.Left, box.Top), clBlack) << "frame";
    EXPECT_EQ(PixelColor(picture, box.Right + 1, box.Bottom + 1), clBlack) << "shadow";

    // A bevel counts instead of the frame pen.
    title.SetBevel(bvRaised);
    title.SetBevelWidth(4);
    Draw();
    // A bevel of width 4 adds 4 on each side of the text line, giving a height of h + 8.
    EXPECT_EQ(title.ShapeRect().Height(), h + 8);
    // The bevel width 4 counts in place of the frame's 1, and the shadow still adds 3.
    EXPECT_EQ(plot.Top, start.Top + h + 8 + 5 + 4 + 3);
}

TEST_F(TitleTest, TitlesTakeRoomInTurn)
{
    title.SetText({QStringLiteral("Title")});
    chart.SubTitle()->SetText({QStringLiteral("SubTitle")});
    chart.Foot()->SetText({QStringLiteral("Foot")});
    chart.SubFoot()->SetText({QStringLiteral("SubFoot")});
    Draw();
    const TRect titleBox = title.ShapeRect();
    const TRect subTitleBox = chart.SubTitle()->ShapeRect();
    const TRect footBox = chart.Foot()->ShapeRect();
    const TRect subFootBox = chart.SubFoot()->ShapeRect();
    // Each title's box starts 6 below the box of the title placed before it.
    EXPECT_EQ(subTitleBox.Top, titleBox.Bottom + 6) << "SubTitle below Title";
    EXPECT_EQ(plot.Top, subTitleBox.Bottom + 6);
    EXPECT_EQ(footBox.Bottom, start.Bottom + 1);
    EXPECT_LT(subFootBox.Bottom, footBox.Top) << "SubFoot above Foot";
    // Below the plot the gap to SubFoot is 4, not the 6 used between boxes above the plot.
    EXPECT_EQ(plot.Bottom, subFootBox.Top - 4);
}

TEST_F(TitleTest, CustomPositionedTitleIsDrawnOverTheSeriesAndTakesNoRoom)
{
    title.SetText({QStringLiteral("Here")});
    title.SetLeft(40);
    // With a custom position the box is placed at (40, 300) and takes no room from the plot.
    title.SetTop(300);
    // Laying the title out sets its box's bottom.
    bool drawnBeforeSeries = true;
    chart.OnBeforeDrawSeries = [&](TCustomAxisPanel &sender) {
        // This handler replaces the fixture's, so it records the plot area itself.
        plot = sender.PlotArea();
        // At series time the box's bottom must still equal its top of 300. That shows the title
        // was not yet laid out and is drawn over the series.
        drawnBeforeSeries = title.ShapeRect().Bottom != 300;
    };
    const QImage picture = Draw();
    EXPECT_FALSE(drawnBeforeSeries);
    EXPECT_EQ(plot, start);
    const TRect box = title.ShapeRect();
    EXPECT_EQ(box.Top, 300);
    EXPECT_EQ(box.Bottom, 300 + LineHeight(title));
    EXPECT_FALSE(InkedRows(picture, box).empty());
}

TEST_F(TitleTest, TitleAtFindsTheLastBox)
{
    title.SetText({QStringLiteral("Kyr Voltage")});
    Draw();
    const TRect box = title.ShapeRect();
    // Left and Top count as inside the box.
    EXPECT_TRUE(title.TitleAt(box.Left, box.Top));
    EXPECT_FALSE(title.TitleAt(box.Right, box.Top)) << "right edge exclusive";
    EXPECT_FALSE(title.TitleAt(box.Left, box.Bottom)) << "bottom edge exclusive";
    // A hidden title, or one without lines, is not hit, even at a point inside the box it last
    // took.
    title.SetVisible(false);
    EXPECT_FALSE(title.TitleAt(box.Left, box.Top));
    title.SetVisible(true);
    title.SetText({});
    EXPECT_FALSE(title.TitleAt(box.Left, box.Top)) << "a title without lines";
}

} // namespace
} // namespace kyr::test
