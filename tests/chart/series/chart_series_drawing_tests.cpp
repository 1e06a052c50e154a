// Which points a series draws, and the texts and boxes of its marks and legend lines.
#include "support/fake_series_chart.h"

#include "chart/canvas/chart_pen.h"

#include <QImage>
#include <QPainter>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// A series type that joins its points, as line series do, and raises its marks.
class JoinedSeries : public TChartSeries
{
public:
    JoinedSeries() { SetConnectsPoints(true); }

protected:
    // Returns the marks' arrow length as the raise, so marks sit that far above their points;
    // LineTypesRaiseTheirMarksByTheArrowLength expects 8 pixels with the fake chart.
    int MarksRaise() const override { return Marks()->ArrowLength(); }
};

// One case for VisibleRangeTest: the bottom axis range and direction, the series kind and X order,
// and the expected first and last visible indices, where -1 for both means no point is drawn.
struct RangeCase
{
    const char *name;
    double axisMin;
    double axisMax;
    bool inverted;
    bool joined;
    TChartListOrder order;
    int first;
    int last;
};

class VisibleRangeTest : public testing::TestWithParam<RangeCase>
{};

// Points go at x = 0, 10, ..., 100, so index i sits at x = 10 * i. An axis of 25 to 55 covers x =
// 30, 40 and 50, giving indices 3 to 5. With 20 to 60 the edges fall on points and both are kept,
// giving 2 to 6.
TEST_P(VisibleRangeTest, FindsTheFirstAndLastPointToDraw)
{
    const RangeCase &c = GetParam();
    FakeSeriesChart chart;
    chart.bottom.minimum = c.axisMin;
    chart.bottom.maximum = c.axisMax;
    chart.bottom.inverted = c.inverted;
    // A JoinedSeries connects its points, and in the joined case the last index grows from 5 to 6
    // while the first stays 3.
    std::unique_ptr<TChartSeries> series
        = c.joined ? std::make_unique<JoinedSeries>() : std::make_unique<TChartSeries>();
    series->SetParentChart(&chart);
    for (int x = 0; x <= 100; x += 10)
        series->AddPoint(x, 1);
    // The order is set after the points are added. With loNone the cases expect the whole range 0
    // to 10 whatever the axis shows.
    series->XValues()->SetOrder(c.order);
    series->FindVisibleRange();
    EXPECT_EQ(series->VisibleFirst(), c.first);
    EXPECT_EQ(series->VisibleLast(), c.last);
}

// The lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, VisibleRangeTest,
                         testing::Values(RangeCase{"EdgesOnPoints", 20, 60, false, false, loAscending, 2, 6},
                                         RangeCase{"EdgesBetweenPoints", 25, 55, false, false, loAscending, 3, 5},
                                         RangeCase{"JoinedKeepsThePointBeyondTheEdge", 25, 55, false, true, loAscending,
                                                   3, 6},
                                         RangeCase{"InvertedAxis", 25, 55, true, false, loAscending, 3, 5},
                                         RangeCase{"AllShown", -50, 500, false, false, loAscending, 0, 10},
                                         RangeCase{"NoneShown", 200, 300, false, false, loAscending, -1, -1},
                                         RangeCase{"UnorderedDrawsAll", 25, 55, false, false, loNone, 0, 10}),
                         [](const testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

// With no points, both ends of the visible range are -1.
TEST(VisibleRange, EmptySeriesHasNone)
{
    FakeSeriesChart chart;
    TChartSeries series;
    series.SetParentChart(&chart);
    series.FindVisibleRange();
    EXPECT_EQ(series.VisibleFirst(), -1);
    EXPECT_EQ(series.VisibleLast(), -1);
}

// Forward by default, backward on an inverted bottom axis. Once the view is 3D and not orthogonal,
// the rotation decides: 100 draws forward even with the inverted axis, and 300 draws backward.
TEST(DrawingOrder, FollowsTheAxisAndTheRotatedView)
{
    FakeSeriesChart chart;
    TChartSeries series;
    series.SetParentChart(&chart);
    EXPECT_TRUE(series.DrawsForward());
    chart.bottom.inverted = true;
    EXPECT_FALSE(series.DrawsForward());
    chart.view3D = true;
    chart.viewOptions.SetOrthogonal(false);
    chart.viewOptions.SetRotation(100);
    EXPECT_TRUE(series.DrawsForward());
    chart.viewOptions.SetRotation(300);
    EXPECT_FALSE(series.DrawsForward());
}

// Three points: (1, 2) labelled "two", (2, -6) and (3, 4); the magnitudes add up to 12.
class SeriesTextTest : public testing::Test
{
protected:
    // The magnitudes add up to 2 + 6 + 4 = 12, so point 0 is 2 / 12 = 16.67 % and point 1 is 6 /
    // 12 = 50 %. Point 1 has no label.
    SeriesTextTest()
    {
        series.SetParentChart(&chart);
        series.AddPoint(1, 2, "two");
        series.AddPoint(2, -6);
        series.AddPoint(3, 4);
    }

    FakeSeriesChart chart;
    TChartSeries series;
};

// One mark text case: the marks style, the point index, whether the marks are multi-line, and the
// exact text expected.
struct MarkTextCase
{
    TSeriesMarksStyle style;
    int index;
    bool multiLine;
    const char *expected;
};

class MarkTextTest : public SeriesTextTest, public testing::WithParamInterface<MarkTextCase>
{};

// Style and multi-line are set before the text is asked for, so each case starts from the
// fixture's three points.
TEST_P(MarkTextTest, FollowsTheMarksStyle)
{
    const MarkTextCase &c = GetParam();
    series.Marks()->SetStyle(c.style);
    series.Marks()->SetMultiLine(c.multiLine);
    EXPECT_EQ(series.PointMarkText(c.index), QString::fromUtf8(c.expected));
}

// Multi-line turns the space between parts into '\r'. smsLabel on the unlabelled point 1 falls
// back to its value "-6". Mark percent of point 1 is "50 %", without the sign. X values appear as
// "<x>" in these expectations.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkTextTest,
    testing::Values(MarkTextCase{smsValue, 0, false, "2"}, MarkTextCase{smsPercent, 0, false, "16.67 %"},
                    MarkTextCase{smsPercent, 1, false, "50 %"}, MarkTextCase{smsLabel, 0, false, "two"},
                    MarkTextCase{smsLabel, 1, false, "-6"}, MarkTextCase{smsLabelPercent, 0, false, "two 16.67 %"},
                    MarkTextCase{smsLabelValue, 0, false, "two 2"}, MarkTextCase{smsLabelValue, 0, true, "two\r2"},
                    MarkTextCase{smsLegend, 2, false, "legend 2"},
                    MarkTextCase{smsPercentTotal, 0, false, "16.67 % of 12"},
                    MarkTextCase{smsPercentTotal, 0, true, "16.67 %\rof 12"},
                    MarkTextCase{smsLabelPercentTotal, 0, false, "two 16.67 % of 12"},
                    MarkTextCase{smsXValue, 1, false, "<2>"}, MarkTextCase{smsXY, 2, false, "<3> 4"}));

// OnGetMarkText gets the finished text by reference and may change it or clear it. Here index 1
// ends up empty and the others get "!" added.
TEST_F(SeriesTextTest, MarkTextEventHasTheLastWord)
{
    series.Marks()->SetStyle(smsValue);
    series.OnGetMarkText = [](const TChartSeries &, int index, QString &text) {
        if (index == 1)
            text.clear();
        else
            text += "!";
    };
    EXPECT_EQ(series.PointMarkText(0), "2!");
    EXPECT_EQ(series.PointMarkText(1), "");
}

// A series whose values add up to zero reports 100 % for marks and legend alike, rather than
// dividing by the zero total.
TEST_F(SeriesTextTest, PercentOfAZeroTotalIsAHundred)
{
    TChartSeries zeros;
    zeros.SetParentChart(&chart);
    zeros.AddPoint(0, 0);
    zeros.Marks()->SetStyle(smsPercent);
    EXPECT_EQ(zeros.PointMarkText(0), "100 %");
    EXPECT_EQ(zeros.PointLegendText(0, ltsPercent), "100 %");
}

// One legend text case: the legend style, the point index, and the exact text expected.
struct LegendTextCase
{
    TLegendTextStyle style;
    int index;
    const char *expected; // '|' stands for the column separator
};

class LegendTextTest : public SeriesTextTest, public testing::WithParamInterface<LegendTextCase>
{};

// PointLegendText separates columns with QChar(6), so each '|' in the expectation is swapped for
// it before comparing.
TEST_P(LegendTextTest, JoinsTheColumnsOfTheStyle)
{
    const LegendTextCase &c = GetParam();
    QString expected = QString::fromUtf8(c.expected);
    expected.replace(u'|', QChar(6));
    EXPECT_EQ(series.PointLegendText(c.index, c.style), expected);
}

// An unlabelled point drops its label column and the separator: ltsLeftValue on point 1 gives only
// "-6". Unlike the marks, ltsPercent keeps the sign: -6 / 12 gives "-50 %".
INSTANTIATE_TEST_SUITE_P(
    Cases, LegendTextTest,
    testing::Values(LegendTextCase{ltsPlain, 0, "two"}, LegendTextCase{ltsPlain, 1, ""},
                    LegendTextCase{ltsLeftValue, 0, "2|two"}, LegendTextCase{ltsLeftValue, 1, "-6"},
                    LegendTextCase{ltsRightValue, 0, "two|2"}, LegendTextCase{ltsLeftPercent, 0, "16.67 %|two"},
                    LegendTextCase{ltsRightPercent, 0, "two|16.67 %"}, LegendTextCase{ltsRightPercent, 2, "33.33 %"},
                    LegendTextCase{ltsXValue, 1, "<2>"}, LegendTextCase{ltsValue, 1, "-6"},
                    LegendTextCase{ltsPercent, 1, "-50 %"}, LegendTextCase{ltsXAndValue, 2, "<3>|4"},
                    LegendTextCase{ltsXAndPercent, 2, "<3>|33.33 %"}));

// With date-time Y values, 0.75 of a day shows as the time 18:00, while the value 2.5 shows as a
// short date.
TEST_F(SeriesTextTest, DateTimeValuesUseTheShortDateOrTime)
{
    TChartSeries times;
    times.SetParentChart(&chart);
    times.YValues()->SetDateTime(true);
    times.AddPoint(0, 0.75);
    times.AddPoint(1, 2.5);
    EXPECT_EQ(times.PointLegendText(0, ltsValue), "18:00");
    EXPECT_EQ(times.PointLegendText(1, ltsValue), "1/1/00");
}

// Draws marks of points on a 120 x 120 picture through the chart's canvas.
class MarksDrawingTest : public testing::Test
{
protected:
    // A white 120 x 120 picture, so pixels the marks fill can be told from untouched ones.
    MarksDrawingTest() : image(120, 120, QImage::Format_RGB32) { image.fill(Qt::white); }

    // The painter lives only for this call, so the canvas surface is set back to null before the
    // painter is destroyed.
    void Draw(TChartSeries &series)
    {
        QPainter painter(&image);
        chart.canvas.SetSurface(&painter);
        series.FindVisibleRange();
        series.DrawPointMarks();
        chart.canvas.SetSurface(nullptr);
    }

    // Three points with value marks shown. Point 1 at (50, 60) lands on pixel (60, 50) in the fake
    // chart.
    void AddPoints(TChartSeries &series)
    {
        series.SetParentChart(&chart);
        series.Marks()->SetVisible(true);
        series.Marks()->SetStyle(smsValue);
        series.AddPoint(20, 30);
        series.AddPoint(50, 60);
        series.AddPoint(80, 40);
    }

    FakeSeriesChart chart;
    QImage image;
};

// With no raise, the arrow starts and ends on the point. The box's bottom is one pixel below the
// point and its centre is within a pixel of the point's x. MarkHitTest gives the point's index
// inside the box and -1 one pixel to its left.
TEST_F(MarksDrawingTest, BoxSitsAboveThePointAndIsHitThere)
{
    TChartSeries series;
    AddPoints(series);
    Draw(series);

    const TSeriesMarkPosition *position = series.Marks()->Position(1);
    ASSERT_NE(position, nullptr);
    const QPoint point(series.PixelX(1), series.PixelY(1));
    EXPECT_EQ(point, QPoint(60, 50));
    EXPECT_EQ(position->ArrowFrom, point);
    EXPECT_EQ(position->ArrowTo, point);
    const TRect box = position->Bounds();
    EXPECT_EQ(box.Bottom, point.y() + 1);
    EXPECT_NEAR(box.Left + box.Width() / 2, point.x(), 1);
    EXPECT_GT(box.Width(), 2 * series.Marks()->Frame()->Width());

    EXPECT_EQ(series.MarkHitTest(box.Left + 1, box.Top + 1), 1);
    EXPECT_EQ(series.MarkHitTest(box.Left - 1, box.Top + 1), -1);
    // The box is filled with the marks colour.
    EXPECT_EQ(image.pixelColor(box.Left + 1, box.Top + 1), ToQColor(series.Marks()->Color()));
}

// With DrawEvery 2, only indices 0 and 2 get a mark position. The null point added at index 3 gets
// none even though 3 is not skipped by the step.
TEST_F(MarksDrawingTest, DrawEverySkipsPointsAndNullPointsGetNoMark)
{
    TChartSeries series;
    AddPoints(series);
    series.AddNullPointXY(90, 10);
    series.Marks()->SetDrawEvery(2);
    Draw(series);
    EXPECT_NE(series.Marks()->Position(0), nullptr);
    EXPECT_EQ(series.Marks()->Position(1), nullptr);
    EXPECT_NE(series.Marks()->Position(2), nullptr);
    EXPECT_EQ(series.Marks()->Position(3), nullptr);
}

// The custom box spans x 5 to 15 and y 5 to 13, so (7, 7) hits it. Drawing keeps it in place.
// After point 0 is deleted, the position moves down with its point to index 1.
TEST_F(MarksDrawingTest, UserPlacedMarkKeepsItsPlaceAndDeletedPointsDropTheirs)
{
    TChartSeries series;
    AddPoints(series);
    TSeriesMarkPosition custom;
    custom.LeftTop = QPoint(5, 5);
    custom.Width = 10;
    custom.Height = 8;
    custom.Custom = true;
    series.Marks()->SetPosition(2, custom);
    Draw(series);
    EXPECT_EQ(series.Marks()->Position(2)->LeftTop, QPoint(5, 5));
    EXPECT_EQ(series.MarkHitTest(7, 7), 2);

    series.DeletePoint(0);
    EXPECT_EQ(series.Marks()->Position(1)->LeftTop, QPoint(5, 5));
}

// For a joined series the arrow runs 8 pixels up from the point. The box then sits on the arrow's
// end, one pixel below it, as it sits on the point when there is no raise.
TEST_F(MarksDrawingTest, LineTypesRaiseTheirMarksByTheArrowLength)
{
    JoinedSeries series;
    AddPoints(series);
    Draw(series);
    const TSeriesMarkPosition *position = series.Marks()->Position(0);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->ArrowTo, position->ArrowFrom - QPoint(0, 8));
    EXPECT_EQ(position->Bounds().Bottom, position->ArrowTo.y() + 1);
}

// Three legend symbols are drawn into separate boxes. The painter is ended before pixels are read
// so that all drawing is on the image.
TEST_F(MarksDrawingTest, LegendSymbolIsFilledWithTheSeriesColour)
{
    TChartSeries series;
    series.SetParentChart(&chart);
    series.SetSeriesColor(clRed);
    QPainter painter(&image);
    chart.canvas.SetSurface(&painter);
    series.DrawLegendSymbol(-1, TRect{10, 10, 30, 20});
    series.SetSeriesColor(clWhite); // same as the legend: outlined
    series.DrawLegendSymbol(-1, TRect{40, 10, 60, 20});
    series.SetColorEachPoint(true); // the series itself has no symbol then
    series.DrawLegendSymbol(-1, TRect{70, 10, 90, 20});
    chart.canvas.SetSurface(nullptr);
    painter.end();

    // Red inside and black on the left edge for the red series. White inside with a black edge
    // when the series colour matches the legend. Nothing drawn at x 70 once colours go by point.
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 15), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(50, 15), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(40, 15), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(70, 15), QColor(Qt::white));
}

} // namespace
} // namespace kyr::test
