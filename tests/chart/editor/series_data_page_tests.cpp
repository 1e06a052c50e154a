// The data page: the grid's columns over every series, its navigator, and editing, inserting and
// deleting points on a day of one-second readings.
#include "chart/editor/data_navigator.h"
#include "chart/editor/series_data_grid.h"
#include "chart/editor/series_data_model.h"
#include "chart/editor/series_data_page.h"
#include "chart_editor_test_support.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace kyr::test {
namespace {

using Field = TSeriesDataModel::Field;
// One reading per second from 0 through 86400 seconds, both ends included: 86401 points over a
// full day.
constexpr int DayOfPoints = 86401;

// A voltage chart with one more line holding `points` points a second apart.
class DataPageTest : public testing::Test
{
protected:
    // The first series is the voltage-like line. Going by the assertions below, point i has X
    // 45000 + i/86400 and Y 1 + i/1000. The second series holds a single point, so the grid has
    // more rows than it has points and shows blank cells. The page gets a real size and is shown
    // so row geometry and scrolling work.
    void Show(int points = 20)
    {
        m_chart = NewVoltageLikeChart(points);
        m_line = static_cast<TChartSeries *>(m_chart->SeriesList().At(0));
        auto *second = new TFastLineSeries;
        second->setObjectName(QStringLiteral("Series1"));
        second->SetTitle(QStringLiteral("Kyr2"));
        second->SetParentChart(m_chart.get());
        second->AddPoint(45000, 7);
        m_page = std::make_unique<TSeriesDataPage>(*m_chart);
        m_page->resize(410, 280);
        m_page->show();
    }

    TSeriesDataModel &Model() const { return m_page->Model(); }
    TSeriesDataGrid &Grid() const { return m_page->Grid(); }
    QString Cell(int row, int column) const { return Model().index(row, column).data().toString(); }
    void Go(TDataNavigator::Button button) { m_page->Run(button); }
    bool Enabled(TDataNavigator::Button button) const { return m_page->Navigator().ButtonAt(button)->isEnabled(); }
    // Picks the cell of `point` and `field` in m_line's columns, through the model's own mapping.
    void SetCurrent(int point, Field field) { Grid().setCurrentIndex(Model().IndexOf(*m_line, point, field)); }
    // Types `text` into the open editor and posts it.
    void TypeAndPost(const QString &text)
    {
        // Closed editors linger, hidden, until the event loop deletes them.
        QLineEdit *editor = nullptr;
        // Takes the last visible editor found; hidden leftovers from earlier edits are skipped.
        for (QLineEdit *each : Grid().findChildren<QLineEdit *>())
            editor = each->isVisible() ? each : editor;
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        // Posts through the navigator, the same path a user's Post button takes.
        Go(TDataNavigator::Post);
    }
    // What the monitor window does once a second to a full line: a new reading at the end, the
    // oldest one gone. The grid does not catch up meanwhile: no event is processed.
    void Feed(int seconds)
    {
        for (int second = 0; second < seconds; ++second) {
            // The new reading comes one second (1/86400 of a day) after the last one. Its Y values
            // 500, 501 and so on stand apart from the fixture's values. Deleting point 0 keeps the
            // count and moves every older reading up one row.
            m_line->AddPoint(m_line->XValues()->LastItem() + 1 / 86400.0, 500 + m_fed++);
            m_line->DeletePoint(0);
        }
    }
    // Lets the page's timer catch the grid up with the points.
    static void WaitForCatchUp() { QTest::qWait(TSeriesDataPage::RefreshInterval + 300); }
    using TPoints = std::vector<std::pair<double, double>>;
    // A snapshot of m_line's (X, Y) pairs in index order, so whole-series changes can be compared
    // at once.
    TPoints Points() const
    {
        TPoints points;
        for (int i = 0; i < m_line->PointCount(); ++i)
            points.emplace_back(m_line->XValue(i), m_line->YValue(i));
        return points;
    }
    bool XAscending() const
    {
        for (int i = 1; i < m_line->PointCount(); ++i)
            if (m_line->XValue(i - 1) > m_line->XValue(i))
                return false;
        return true;
    }

    std::unique_ptr<TChart> m_chart;
    TChartSeries *m_line = nullptr;
    std::unique_ptr<TSeriesDataPage> m_page;
    int m_fed = 0;
};

TEST_F(DataPageTest, ShowsIndexLabelXAndYOfEverySeriesRowByRow)
{
    Show(3);
    m_line->SetPointLabel(1, QStringLiteral("peak"));
    Model().Refresh();

    // One "#" column, then label, X and Y for each of the two series: 1 + 3 + 3 = 7. The row count
    // is the longest series, 3.
    ASSERT_EQ(Model().columnCount(), 7);
    EXPECT_EQ(Model().rowCount(), 3);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("#"));
    // Column 4 is the second series' first column, its label, headed with its title.
    EXPECT_EQ(Model().headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Kyr2\nLabel"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("peak"));
    // Date-time X values in the locale's short date and long time; numbers in full.
    EXPECT_EQ(Cell(1, 2), QStringLiteral("3/15/23 00:00:01"));
    // Point 1's Y is 1 + 1/1000.
    EXPECT_EQ(Cell(1, 3), QStringLiteral("1.001"));
    EXPECT_EQ(Cell(0, 6), QStringLiteral("7"));
    // The second series has one point: its cells below are blank and cannot be edited.
    EXPECT_EQ(Cell(1, 6), QString());
    // Row 1 lies past the second series' single point.
    EXPECT_FALSE(Model().flags(Model().index(1, 6)) & Qt::ItemIsEditable);
}

TEST_F(DataPageTest, AColourColumnFollowsEachSeriesWhenTheFirstHasPointColours)
{
    Show(3);
    m_line->SetPointColor(2, clBlue);
    Model().Refresh();
    // The colour column adds one column per series: 1 + 4 + 4 = 9. The second series' columns
    // start at 5, so column 4 is the first series' colour.
    ASSERT_EQ(Model().columnCount(), 9);
    EXPECT_EQ(Model().FieldOf(4), Field::Color);
    const auto swatch = Model().index(2, 4).data(Qt::DecorationRole).value<QPixmap>();
    // The swatch is a pixmap filled with the point's colour; pixel (1,1) is sampled from its
    // inside.
    EXPECT_EQ(swatch.toImage().pixelColor(1, 1), ToQColor(clBlue));
}

TEST_F(DataPageTest, TheNavigatorMovesFromRowToRowAndStopsAtTheEnds)
{
    Show(5);
    // The grid starts on row 0, so First and Prior have nowhere to go.
    EXPECT_FALSE(Enabled(TDataNavigator::First));
    EXPECT_FALSE(Enabled(TDataNavigator::Prior));
    Go(TDataNavigator::Next);
    Go(TDataNavigator::Next);
    EXPECT_EQ(Grid().currentIndex().row(), 2);
    Go(TDataNavigator::Last);
    EXPECT_EQ(Grid().currentIndex().row(), 4);
    EXPECT_FALSE(Enabled(TDataNavigator::Next));
    EXPECT_FALSE(Enabled(TDataNavigator::Last));
    Go(TDataNavigator::Prior);
    EXPECT_EQ(Grid().currentIndex().row(), 3);
    Go(TDataNavigator::First);
    EXPECT_EQ(Grid().currentIndex().row(), 0);
    // Post and Cancel only while a value is edited; moving is off meanwhile.
    EXPECT_FALSE(Enabled(TDataNavigator::Post));
    // Edit opens an editor on the current cell, which turns Post and Cancel on and the moving
    // buttons off.
    Go(TDataNavigator::Edit);
    EXPECT_TRUE(Enabled(TDataNavigator::Post));
    EXPECT_TRUE(Enabled(TDataNavigator::Cancel));
    EXPECT_FALSE(Enabled(TDataNavigator::Next));
    Go(TDataNavigator::Cancel);
    EXPECT_FALSE(Enabled(TDataNavigator::Post));
}

TEST_F(DataPageTest, OnADayOfPointsTheLastRowShowsTheLastPoint)
{
    Show(DayOfPoints);
    ASSERT_EQ(Model().rowCount(), DayOfPoints);
    Go(TDataNavigator::Last);
    // Lets the scroll to the last row take effect before the scroll bar is read.
    QApplication::processEvents();
    EXPECT_EQ(Grid().verticalScrollBar()->value(), Grid().verticalScrollBar()->maximum());
    const int last = DayOfPoints - 1;
    // The row just above the viewport's bottom edge is the last row, so the last point is fully in
    // view.
    EXPECT_EQ(Grid().rowAt(Grid().viewport()->height() - 2), last);
    EXPECT_EQ(Cell(last, 0), QString::number(last));
    // The last Y is 1 + 86400/1000 = 87.4.
    EXPECT_EQ(Cell(last, 3), QStringLiteral("87.4"));
}

TEST_F(DataPageTest, EditingAYValueChangesThatPointOnly)
{
    Show(DayOfPoints);
    SetCurrent(50000, Field::Y);
    ASSERT_TRUE(Grid().EditCurrent());
    TypeAndPost(QStringLiteral("2.25"));
    EXPECT_EQ(m_line->YValue(50000), 2.25);
    // The neighbour keeps its generated value 1 + 49999/1000.
    EXPECT_EQ(m_line->YValue(49999), 1.0 + 49999 / 1000.0);
    EXPECT_EQ(m_line->PointCount(), DayOfPoints);
    EXPECT_FALSE(Grid().IsEditing());
}

TEST_F(DataPageTest, EditingAnXValueMovesThePointAndKeepsTheOrder)
{
    Show(DayOfPoints);
    const double y = m_line->YValue(10);
    SetCurrent(10, Field::X);
    ASSERT_TRUE(Grid().EditCurrent());
    // Point 10 takes the time of point 20 and goes after it.
    TypeAndPost(Cell(20, 2));
    EXPECT_TRUE(XAscending());
    EXPECT_EQ(m_line->YValue(20), y);
    EXPECT_EQ(m_line->PointCount(), DayOfPoints);
}

TEST_F(DataPageTest, AValueThatDoesNotReadIsReportedAndChangesNothing)
{
    Show(5);
    ReportedErrors errors;
    SetCurrent(2, Field::Y);
    ASSERT_TRUE(Grid().EditCurrent());
    // "1.2.3" does not read as a number: point 2 keeps 1 + 2/1000 and exactly one error is
    // reported.
    TypeAndPost(QStringLiteral("1.2.3"));
    EXPECT_EQ(m_line->YValue(2), 1.002);
    EXPECT_EQ(errors.Messages().size(), 1);
}

TEST_F(DataPageTest, InsertAddsACopyOfTheCurrentPointToBeEditedAndCancelTakesItBack)
{
    Show(DayOfPoints);
    SetCurrent(100, Field::Y);
    // The copy of point 100 goes in at 101 and opens for editing at once.
    Go(TDataNavigator::Insert);
    EXPECT_EQ(m_line->PointCount(), DayOfPoints + 1);
    EXPECT_TRUE(Grid().IsEditing());
    // Equal X values keep their order: the copy follows the point it copies.
    EXPECT_EQ(Grid().currentIndex(), Model().IndexOf(*m_line, 101, Field::Y));
    Go(TDataNavigator::Cancel);
    EXPECT_EQ(m_line->PointCount(), DayOfPoints);
    // After Cancel, index 101 again holds the original point 101, not the copy.
    EXPECT_EQ(m_line->XValue(101), 45000 + 101 / 86400.0);

    Go(TDataNavigator::Insert);
    TypeAndPost(QStringLiteral("3"));
    EXPECT_EQ(m_line->PointCount(), DayOfPoints + 1);
    EXPECT_EQ(m_line->YValue(101), 3);
    // The posted copy keeps the X it copied from point 100; only its Y took the typed value.
    EXPECT_EQ(m_line->XValue(101), m_line->XValue(100));
    EXPECT_EQ(Model().rowCount(), DayOfPoints + 1);
}

TEST_F(DataPageTest, DeleteRemovesTheCurrentPointOfTheCurrentSeries)
{
    Show(DayOfPoints);
    SetCurrent(DayOfPoints - 1, Field::X);
    Go(TDataNavigator::Delete);
    EXPECT_EQ(m_line->PointCount(), DayOfPoints - 1);
    EXPECT_EQ(Model().rowCount(), DayOfPoints - 1);
    // Deleting the last row moves the current cell to the new last row.
    EXPECT_EQ(Grid().currentIndex().row(), DayOfPoints - 2);
    SetCurrent(0, Field::Y);
    Go(TDataNavigator::Delete);
    // Deleting point 0 leaves the old point 1 first.
    EXPECT_EQ(m_line->XValue(0), 45000 + 1 / 86400.0);
}

TEST_F(DataPageTest, TheGridFollowsPointsThatComeAndGoAndSeriesThatGo)
{
    Show(5);
    m_line->AddPoint(45001, 2);
    m_line->DeletePoint(0);
    m_line->AddPoint(45002, 3);
    Model().Refresh();
    // Five points, plus two added, minus one deleted, is six. Refresh brings the model up to date.
    EXPECT_EQ(Model().rowCount(), 6);
    EXPECT_EQ(Cell(5, 3), QStringLiteral("3"));
    delete m_line;
    // Deleting the series takes its three columns away without a Refresh call: "#" and the second
    // series' three columns remain. One row is left for its single point.
    EXPECT_EQ(Model().columnCount(), 4);
    EXPECT_EQ(Model().rowCount(), 1);
}

// One way the feed can shift the rows around an edit; `name` also names the test instance.
struct ShiftedEditCase
{
    const char *name;
    // Readings the monitor window added between the grid's last catch-up and opening the editor.
    int secondsBeforeOpening;
    // Readings added after the editor opened and before the value is posted.
    int secondsWhileOpen;
};

class ShiftedEditTest : public DataPageTest, public testing::WithParamInterface<ShiftedEditCase>
{};

// The typed value is a correction of the reading the user picked: it goes to that reading, whatever
// row the readings added since have moved it to, and nowhere else.
TEST_P(ShiftedEditTest, APostedValueLandsOnThePointTheEditorWasOpenedOn)
{
    const ShiftedEditCase &test = GetParam();
    // Twenty points, so point 10 survives up to ten fed seconds; each fed second moves it up one
    // row.
    Show();
    SetCurrent(10, Field::Y);
    const double pickedX = m_line->XValue(10);
    Feed(test.secondsBeforeOpening);
    Go(TDataNavigator::Edit);
    ASSERT_TRUE(Grid().IsEditing());
    Feed(test.secondsWhileOpen);
    // The expected series is whatever is there at posting time, with only the picked reading's Y
    // changed.
    TPoints expected = Points();
    const auto picked
        = std::find_if(expected.begin(), expected.end(), [&](const auto &p) { return p.first == pickedX; });
    ASSERT_NE(picked, expected.end());
    picked->second = 2.25;

    TypeAndPost(QStringLiteral("2.25"));

    EXPECT_EQ(Points(), expected);
}

// Three seconds fed while the editor is open, three before it opens, and two of each.
INSTANTIATE_TEST_SUITE_P(Feed, ShiftedEditTest,
                         testing::Values(ShiftedEditCase{"WhileOpen", 0, 3}, ShiftedEditCase{"BeforeOpening", 3, 0},
                                         ShiftedEditCase{"BeforeAndWhileOpen", 2, 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DataPageTest, AValueForAPointDeletedMeanwhileChangesNothingAndIsReported)
{
    Show();
    ReportedErrors errors;
    SetCurrent(1, Field::Y);
    Go(TDataNavigator::Edit);
    ASSERT_TRUE(Grid().IsEditing());
    // Three fed seconds delete points 0, 1 and 2, the edited reading among them.
    Feed(3);
    const TPoints before = Points();

    TypeAndPost(QStringLiteral("2.25"));

    EXPECT_EQ(Points(), before);
    ASSERT_EQ(errors.Messages().size(), 1);
    EXPECT_EQ(errors.Messages().first().toStdString(), "The point being edited is no longer there.");
    // The refused post also closes the editor.
    EXPECT_FALSE(Grid().IsEditing());
}

TEST_F(DataPageTest, DeleteAfterTheFeedMovedThePointsDeletesTheCurrentPoint)
{
    Show();
    SetCurrent(10, Field::Y);
    const auto picked = Points()[10];
    // No events run during the feed, so the grid still has row 10 current while the picked reading
    // now sits at index 7. Delete must remove the reading, not whatever is at index 10.
    Feed(3);
    TPoints expected = Points();
    expected.erase(std::find(expected.begin(), expected.end(), picked));

    Go(TDataNavigator::Delete);

    EXPECT_EQ(Points(), expected);
}

TEST_F(DataPageTest, InsertAfterTheFeedMovedThePointsCopiesTheCurrentPoint)
{
    Show();
    SetCurrent(10, Field::Y);
    const auto picked = Points()[10];
    Feed(3);
    TPoints expected = Points();
    // The copy goes right after the picked reading and takes the posted Y of 3.
    expected.insert(std::find(expected.begin(), expected.end(), picked) + 1, {picked.first, 3});

    Go(TDataNavigator::Insert);
    ASSERT_TRUE(Grid().IsEditing());
    TypeAndPost(QStringLiteral("3"));

    EXPECT_EQ(Points(), expected);
}

TEST_F(DataPageTest, CancelAfterTheFeedMovedThePointsTakesBackOnlyTheInsertedPoint)
{
    Show();
    m_line->SetPointLabel(10, QStringLiteral("picked"));
    SetCurrent(10, Field::Y);
    // Taken before Insert, so the original and its fresh copy both match this pair.
    const auto picked = Points()[10];
    Go(TDataNavigator::Insert);
    ASSERT_TRUE(Grid().IsEditing());
    Feed(3);
    TPoints expected = Points();
    // The copy carries no label: it is the point after the labelled one.
    const int copy = int(std::find(expected.begin(), expected.end(), picked) - expected.begin()) + 1;
    ASSERT_EQ(m_line->PointLabel(copy - 1), QStringLiteral("picked"));
    expected.erase(expected.begin() + copy);

    Go(TDataNavigator::Cancel);

    EXPECT_EQ(Points(), expected);
    // Cancel removed the copy and left the labelled original where it was.
    EXPECT_EQ(m_line->PointLabel(copy - 1), QStringLiteral("picked"));
}

TEST_F(DataPageTest, WhenTheGridCatchesUpTheCurrentCellStaysOnItsReadingAndTheViewStaysPut)
{
    Show(200);
    // Lets the grid lay out before scrolling, so the scroll bar has a range.
    QApplication::processEvents();
    Grid().scrollTo(Model().index(50, 0), QAbstractItemView::PositionAtTop);
    SetCurrent(50, Field::Y);
    const int top = Grid().verticalScrollBar()->value();
    ASSERT_GT(top, 0);
    const double pickedX = m_line->XValue(50);

    Feed(3);
    WaitForCatchUp();

    // Three readings dropped off the front, so the reading on row 50 is now on row 47. The current
    // cell follows it and stays in the Y column.
    EXPECT_EQ(Grid().currentIndex().row(), 47);
    EXPECT_EQ(Grid().currentIndex().column(), Model().IndexOf(*m_line, 0, Field::Y).column());
    EXPECT_EQ(m_line->XValue(Grid().currentIndex().row()), pickedX);
    // The scroll position is unchanged after the catch-up.
    EXPECT_EQ(Grid().verticalScrollBar()->value(), top);
}

} // namespace
} // namespace kyr::test
