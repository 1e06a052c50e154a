// The series list page: its rows and columns, the check, drag, keys and buttons, and which
// commands the editor's options and the series' style bits allow.
#include "chart/editor/chart_edit_form.h"
#include "chart/editor/chart_gallery.h"
#include "chart/editor/editor_page_registry.h"
#include "chart/editor/series_editor_pages.h"
#include "chart/editor/series_form.h"
#include "chart/editor/series_list_model.h"
#include "chart/editor/series_list_page.h"
#include "chart/editor/series_list_view.h"
#include "chart/editor/series_style_rules.h"
#include "chart/types/series_registry.h"
#include "chart_editor_test_support.h"
#include "editor_test_support.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace kyr::test {
namespace {

// Fixture with a chart holding three fast line series named Series1, Series2 and Series3. The page
// is built on first use, so a test can change options, style bits or the series list before the
// page reads them.
class SeriesListPageTest : public testing::Test
{
protected:
    // Series are added in this order, so Series(0), Series(1) and Series(2) start out as Series1,
    // Series2 and Series3.
    SeriesListPageTest()
    {
        for (const char *name : {"Series1", "Series2", "Series3"})
            AddLine(QString::fromLatin1(name));
    }

    // The series is created on the heap and joined to m_chart through SetParentChart. Tests later
    // remove a series by deleting it, and the chart's list no longer counts it afterwards.
    TFastLineSeries &AddLine(const QString &name)
    {
        auto *line = new TFastLineSeries;
        line->setObjectName(name);
        // Every series starts with one point, at index 0. The clone test adds a second point and
        // expects the copy to have two.
        line->AddPoint(1, 2);
        line->SetParentChart(&m_chart);
        return *line;
    }

    // Indexes follow the chart's current order, so after a move, change or delete the same index
    // can name a different series.
    TChartSeries &Series(int index) const { return *m_chart.SeriesList().At(index); }

    // Built once and reused until m_page is reset. After a reset, the next call builds a new page
    // from the form's options and the series' style bits at that moment.
    TSeriesListPage &Page()
    {
        if (!m_page) {
            m_page = std::make_unique<TSeriesListPage>(m_form, m_chart);
            // The page is sized and shown so the view lays out its rows. Without this, visualRect,
            // and so every click position, would have no real geometry.
            m_page->resize(400, 260);
            m_page->show();
        }
        return *m_page;
    }

    // Button looks the control up by its object name, such as "BMoveUp" or "BAddSeries".
    TSeriesListView &List() { return *Page().findChild<TSeriesListView *>(); }
    QAbstractButton &Button(const char *name) { return *Page().findChild<QAbstractButton *>(QLatin1String(name)); }
    // visualRect is in viewport coordinates, which is where the tests send their mouse events.
    QPoint CellCentre(int row, int column) { return List().visualRect(List().model()->index(row, column)).center(); }
    // As a mouse does it: the first click, then the second one, which the window system reports
    // as a double-click.
    void DoubleClickCell(int row, int column)
    {
        QWidget *viewport = List().viewport();
        const QPoint at = CellCentre(row, column);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }

    // Gives the chart's series in their current order as display titles, so a test can check order
    // after moves, drags and deletes.
    QStringList Titles() const
    {
        QStringList titles;
        for (TChartSeries *series : m_chart.SeriesList())
            titles << series->DisplayTitle();
        return titles;
    }

    // Members are built in declaration order: the chart first, then the form that takes it, then
    // the page. They are destroyed in reverse, so the page goes first.
    TChart m_chart;
    TChartEditForm m_form{m_chart};
    std::unique_ptr<TSeriesListPage> m_page;
};

// Row height 24 and widths 26, 16 and 26 for the first three columns are checked against the view
// as laid out.
TEST_F(SeriesListPageTest, ShowsOneRowPerSeriesWithItsIconCheckSwatchAndTitle)
{
    // Series2 gets a title so its row shows the title rather than the name. Series3 is made
    // inactive so its check shows unchecked.
    Series(1).SetTitle(QStringLiteral("Kyr2"));
    Series(2).SetActive(false);
    TSeriesListView &list = List();
    const QAbstractItemModel &model = *list.model();

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(list.rowHeight(0), 24);
    const int widths[] = {26, 16, 26};
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(list.columnWidth(column), widths[column]) << column;
    EXPECT_EQ(model.index(1, TSeriesListModel::TitleColumn).data().toString(), QStringLiteral("Kyr2"));
    EXPECT_EQ(model.index(0, TSeriesListModel::TitleColumn).data().toString(), QStringLiteral("Series1"));
    EXPECT_EQ(model.index(0, TSeriesListModel::ActiveColumn).data(Qt::CheckStateRole).value<Qt::CheckState>(),
              Qt::Checked);
    EXPECT_EQ(model.index(2, TSeriesListModel::ActiveColumn).data(Qt::CheckStateRole).value<Qt::CheckState>(),
              Qt::Unchecked);
    EXPECT_FALSE(model.index(0, TSeriesListModel::IconColumn).data(Qt::DecorationRole).isNull());
    // Pixel (2,2) lies inside the swatch and must be the series colour converted to a QColor.
    const auto swatch = model.index(0, TSeriesListModel::ColorColumn).data(Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(swatch.toImage().pixelColor(2, 2), ToQColor(Series(0).SeriesColor()));
    // The dialog opens on the first series.
    EXPECT_EQ(Page().SelectedSeries(), QList<TChartSeries *>{&Series(0)});
}

// The model is built before any change, so each check shows the list updating itself as the chart
// changes.
TEST_F(SeriesListPageTest, TheListFollowsTitlesColoursAndSeriesThatComeAndGo)
{
    const QAbstractItemModel &model = *List().model();
    Series(0).SetTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(model.index(0, TSeriesListModel::TitleColumn).data().toString(), QStringLiteral("Renamed"));
    AddLine(QStringLiteral("Series4"));
    EXPECT_EQ(model.rowCount(), 4);
    // Deleting Series2 removes its row; Series1 stays at row 0.
    delete &Series(1);
    EXPECT_EQ(model.rowCount(), 3);
    // The selected first series stays selected through it all.
    EXPECT_EQ(Page().SelectedSeries(), QList<TChartSeries *>{&Series(0)});
}

// Two clicks in the check cell of row 1: the first turns Series2 off, the second turns it back on.
TEST_F(SeriesListPageTest, ClickingTheCheckColumnTogglesActive)
{
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, CellCentre(1, TSeriesListModel::ActiveColumn));
    EXPECT_FALSE(Series(1).Active());
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, CellCentre(1, TSeriesListModel::ActiveColumn));
    EXPECT_TRUE(Series(1).Active());
}

// Press on row 0, move to row 2 with the left button held, then release there.
TEST_F(SeriesListPageTest, DraggingARowOntoAnotherExchangesTheTwoSeries)
{
    TSeriesListView &list = List();
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, CellCentre(0, TSeriesListModel::TitleColumn));
    // The move event is built by hand so that it carries Qt::LeftButton among the held buttons, as
    // a real drag does.
    QMouseEvent move(QEvent::MouseMove, CellCentre(2, TSeriesListModel::TitleColumn),
                     list.viewport()->mapToGlobal(CellCentre(2, TSeriesListModel::TitleColumn)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &move);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, CellCentre(2, TSeriesListModel::TitleColumn));

    // The two series swap places, and Series2 stays in the middle. The selection follows the
    // dragged Series1 to index 2.
    EXPECT_EQ(Titles(), (QStringList{"Series3", "Series2", "Series1"}));
    EXPECT_EQ(Page().SelectedSeries(), QList<TChartSeries *>{m_chart.SeriesList().At(2)});
}

// The same press and release as a drag, made with Ctrl held, leaves the order as it was.
TEST_F(SeriesListPageTest, ACtrlDragSelectsInsteadOfMoving)
{
    TSeriesListView &list = List();
    QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(0, 3));
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::ControlModifier, CellCentre(2, 3));
    EXPECT_EQ(Titles(), (QStringList{"Series1", "Series2", "Series3"}));
}

// Trace: the order starts as [S1,S2,S3] with S1 selected, so Up is off. Down twice gives
// [S2,S1,S3] and then [S2,S3,S1], where Down turns off. Up once gives [S2,S1,S3].
TEST_F(SeriesListPageTest, TheMoveButtonsExchangeWithTheNeighbourAndStopAtTheEnds)
{
    Page();
    EXPECT_FALSE(Button("BMoveUp").isEnabled());
    EXPECT_TRUE(Button("BMoveDown").isEnabled());
    Button("BMoveDown").click();
    Button("BMoveDown").click();
    EXPECT_EQ(Titles(), (QStringList{"Series2", "Series3", "Series1"}));
    EXPECT_TRUE(Button("BMoveUp").isEnabled());
    EXPECT_FALSE(Button("BMoveDown").isEnabled());
    Button("BMoveUp").click();
    EXPECT_EQ(Titles(), (QStringList{"Series2", "Series1", "Series3"}));

    // Two selected series move neither way.
    Page().SelectSeries({&Series(0), &Series(1)});
    EXPECT_FALSE(Button("BMoveUp").isEnabled());
    EXPECT_FALSE(Button("BMoveDown").isEnabled());
}

// Every series is deleted before the page is built. Add stays enabled because it needs no selected
// series.
TEST_F(SeriesListPageTest, WithNoSeriesTheSixSeriesButtonsAreDisabled)
{
    while (m_chart.SeriesList().Count() > 0)
        delete &Series(0);
    Page();
    for (const char *name :
         {"BDeleteSeries", "BRenameSeries", "BCloneSeries", "BChangeTypeSeries", "BMoveUp", "BMoveDown"})
        EXPECT_FALSE(Button(name).isEnabled()) << name;
    EXPECT_TRUE(Button("BAddSeries").isEnabled());
}

// Which of the buttons the editor's options and the selected series' style bits enable.
TEST_F(SeriesListPageTest, OptionsAndStyleBitsEnableTheCommands)
{
    // Options go to the form, style bits to Series(0), which is selected when the page opens, and
    // Enabled lists the buttons expected on. Any button in `all` that is not listed is expected
    // off.
    struct Case
    {
        const char *Name;
        TChartEditorOptions Options;
        int StyleBits;
        QStringList Enabled;
    };
    // The move buttons are left out here; they depend on the position in the list, not on options
    // or style bits.
    const QStringList all{"BAddSeries", "BDeleteSeries", "BRenameSeries", "BCloneSeries", "BChangeTypeSeries"};
    // "no options" keeps only ceHelp, so no command is on. "locked series" turns off delete and
    // clone but leaves rename and change type on.
    const Case cases[] = {
        {"everything allowed", AllChartEditorOptions, 0, all},
        {"no options", TChartEditorOptions{ceHelp}, 0, {}},
        {"add only", TChartEditorOptions{ceAdd}, 0, {"BAddSeries"}},
        {"locked series", AllChartEditorOptions, ssbLocked, {"BAddSeries", "BRenameSeries", "BChangeTypeSeries"}},
        {"no type change",
         AllChartEditorOptions,
         ssbNoChangeType,
         {"BAddSeries", "BDeleteSeries", "BRenameSeries", "BCloneSeries"}},
        {"no delete",
         AllChartEditorOptions,
         ssbNoDelete,
         {"BAddSeries", "BRenameSeries", "BCloneSeries", "BChangeTypeSeries"}},
        {"no clone",
         AllChartEditorOptions,
         ssbNoClone,
         {"BAddSeries", "BDeleteSeries", "BRenameSeries", "BChangeTypeSeries"}},
    };
    // Each case resets the page and overwrites both the options and Series(0)'s style bits, so
    // nothing carries over from the case before.
    for (const Case &c : cases) {
        m_page.reset();
        m_form.SetOptions(c.Options);
        Series(0).SetStyleBits(c.StyleBits);
        Page();
        for (const QString &name : all)
            EXPECT_EQ(Button(name.toLatin1().constData()).isEnabled(), c.Enabled.contains(name))
                << c.Name << ": " << name.toStdString();
    }
}

// With two series selected, delete and change type stay on, while rename and clone need exactly
// one.
TEST_F(SeriesListPageTest, SeveralSelectedSeriesCanBeDeletedOrChangedButNotRetitledOrCloned)
{
    Page().SelectSeries({&Series(0), &Series(2)});
    EXPECT_TRUE(Button("BDeleteSeries").isEnabled());
    EXPECT_TRUE(Button("BChangeTypeSeries").isEnabled());
    EXPECT_FALSE(Button("BRenameSeries").isEnabled());
    EXPECT_FALSE(Button("BCloneSeries").isEnabled());
    // One series whose style forbids deleting keeps the whole selection.
    Series(2).SetStyleBits(ssbNoDelete);
    // Selecting again makes the page look at the style bits once more. One series with ssbNoDelete
    // is enough to turn delete off for both.
    Page().SelectSeries({&Series(0), &Series(2)});
    EXPECT_FALSE(Button("BDeleteSeries").isEnabled());
}

// The first answer is No, and the order stays as it was. The box names the series by its display
// title.
TEST_F(SeriesListPageTest, DeleteAsksFirstAndRefusingChangesNothing)
{
    Series(1).SetTitle(QStringLiteral("Kyr2"));
    Page().SelectSeries({&Series(1)});
    QString asked;
    WhenModalOpens([&](QWidget &dialog) {
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    Button("BDeleteSeries").click();
    EXPECT_EQ(asked, QStringLiteral("Delete Kyr2 ?"));
    EXPECT_EQ(Titles(), (QStringList{"Series1", "Kyr2", "Series3"}));

    // The handler is armed before the key press, because the box is modal and answers itself only
    // through this handler.
    WhenModalOpens([](QWidget &dialog) { dynamic_cast<QMessageBox &>(dialog).button(QMessageBox::Yes)->click(); });
    // The Delete key asks the same.
    QTest::keyClick(&List(), Qt::Key_Delete);
    EXPECT_EQ(Titles(), (QStringList{"Series1", "Series3"}));
    // After Series2 is deleted, the selection moves to the series now at index 1, which is
    // Series3.
    EXPECT_EQ(Page().SelectedSeries(), QList<TChartSeries *>{&Series(1)});
}

// With two series selected, the question names no titles and reads "(Selected Series)" instead.
TEST_F(SeriesListPageTest, DeletingSeveralSeriesNamesThemTogether)
{
    Page().SelectSeries({&Series(0), &Series(2)});
    QString asked;
    WhenModalOpens([&](QWidget &dialog) {
        auto &box = dynamic_cast<QMessageBox &>(dialog);
        asked = box.text();
        box.button(QMessageBox::Yes)->click();
    });
    Button("BDeleteSeries").click();
    EXPECT_EQ(asked, QStringLiteral("Delete (Selected Series) ?"));
    EXPECT_EQ(Titles(), QStringList{"Series2"});
}

// The title box: its caption, prompt and text, and what an entry does to Title.
TEST_F(SeriesListPageTest, TheTitleBoxSetsOrClearsTheTitle)
{
    // Before is the title set first, Entered is typed into the box, Accept picks OK or Cancel, and
    // After is the Title expected afterwards.
    struct Case
    {
        const char *Name;
        QString Before;
        QString Entered;
        bool Accept;
        QString After;
    };
    // Typing the object name clears Title, so the name is shown again. An empty entry and Cancel
    // both leave the title as it was.
    const Case cases[] = {
        {"a new title", QString(), QStringLiteral("Kyr Two"), true, QStringLiteral("Kyr Two")},
        {"the component name clears it", QStringLiteral("Kyr2"), QStringLiteral("Series2"), true, QString()},
        {"an empty entry changes nothing", QStringLiteral("Kyr2"), QString(), true, QStringLiteral("Kyr2")},
        {"cancel changes nothing", QStringLiteral("Kyr2"), QStringLiteral("Other"), false, QStringLiteral("Kyr2")},
    };
    for (const Case &c : cases) {
        // Each case sets its own starting title and selects Series2 again, so the cases do not
        // depend on one another.
        Series(1).SetTitle(c.Before);
        Page().SelectSeries({&Series(1)});
        QString caption, prompt, shown;
        WhenModalOpens([&](QWidget &dialog) {
            auto &box = dynamic_cast<QInputDialog &>(dialog);
            caption = box.windowTitle();
            prompt = box.labelText();
            shown = box.textValue();
            box.setTextValue(c.Entered);
            c.Accept ? box.accept() : box.reject();
        });
        Button("BRenameSeries").click();
        EXPECT_EQ(caption, QStringLiteral("Change Series Title")) << c.Name;
        EXPECT_EQ(prompt, QStringLiteral("New Series Title:")) << c.Name;
        // The box shows the display title, which is the name Series2 when Title is empty.
        EXPECT_EQ(shown, c.Before.isEmpty() ? QStringLiteral("Series2") : c.Before) << c.Name;
        EXPECT_EQ(Series(1).Title(), c.After) << c.Name;
    }
    // The list still shows the name.
    EXPECT_EQ(List().model()->index(1, TSeriesListModel::TitleColumn).data().toString(), Series(1).DisplayTitle());
}

// Choosing a colour by double-clicking the swatch sets the series colour and turns ColorEachPoint
// off.
TEST_F(SeriesListPageTest, DoubleClickingTheSwatchChoosesTheSeriesColour)
{
    Series(0).SetColorEachPoint(true);
    ChooseColorWhenAsked(clFuchsia);
    DoubleClickCell(0, TSeriesListModel::ColorColumn);
    EXPECT_EQ(Series(0).SeriesColor(), clFuchsia);
    EXPECT_FALSE(Series(0).ColorEachPoint());
}

// Chooses the gallery entry named `name` as soon as the gallery opens.
void ChooseInGallery(const QString &name)
{
    // The entry is looked up on the registry's Series tab. If the registry lacks it or the gallery
    // cannot select it, the failure is recorded and the gallery is rejected, so the modal loop
    // still ends.
    WhenModalOpens([name](QWidget &dialog) {
        auto &gallery = dynamic_cast<TChartGallery &>(dialog);
        const TSeriesGalleryEntry *entry = TSeriesRegistry::Instance().Find(TGalleryTab::Series, name);
        if (!entry || !gallery.SelectEntry(*entry)) {
            ADD_FAILURE() << "the gallery offers no " << name.toStdString();
            gallery.reject();
            return;
        }
        gallery.accept();
    });
}

// The commands that go through the gallery, with the editor's series pages registered.
class SeriesListGalleryTest : public SeriesListPageTest
{
protected:
    // The series editor pages are registered for these tests. The destructor registers empty pages
    // for the three tabs so the registration ends with the fixture.
    SeriesListGalleryTest() { RegisterSeriesEditorPages(); }
    ~SeriesListGalleryTest() override
    {
        for (TChartEditorTab tab : {cetMain, cetAllSeries, cetSeriesData})
            RegisterEditorPage(tab, {});
    }
};

// Series1 to Series3 are taken, so the new series is named Series4. The form is shown so the tab
// switch can be checked: the new series opens on the Data Source tab of the series page.
TEST_F(SeriesListGalleryTest, AddNamesTheSeriesAfterTheLastFreeNumberAndOpensItsDataSource)
{
    m_form.show();
    ChooseInGallery(QStringLiteral("Bar"));
    Button("BAddSeries").click();
    ASSERT_EQ(m_chart.SeriesList().Count(), 4);
    TChartSeries &added = Series(3);
    EXPECT_EQ(added.objectName(), QStringLiteral("Series4"));
    EXPECT_EQ(TSeriesRegistry::Instance().GalleryName(added), QStringLiteral("Bar"));
    EXPECT_EQ(Page().SelectedSeries(), QList<TChartSeries *>{&added});
    EXPECT_EQ(m_form.CurrentTab(), cetAllSeries);
    auto *seriesPage = qobject_cast<TFormChartSeries *>(m_form.PageForm(cetAllSeries));
    ASSERT_NE(seriesPage, nullptr);
    EXPECT_EQ(seriesPage->Series(), &added);
    EXPECT_EQ(seriesPage->CurrentTab(), TSeriesFormTab::DataSource);
}

// Rejecting the gallery leaves the count at three.
TEST_F(SeriesListGalleryTest, CancellingTheGalleryAddsNothing)
{
    WhenModalOpens([](QWidget &dialog) { static_cast<QDialog &>(dialog).reject(); });
    Button("BAddSeries").click();
    EXPECT_EQ(m_chart.SeriesList().Count(), 3);
}

// The copy keeps Title and both points, (1,2) and (2,5), so YValue(1) is 5. It gets the next free
// name, Series4, and becomes the selection.
TEST_F(SeriesListGalleryTest, CloneAddsACopyWithItsPointsUnderANewName)
{
    Series(1).SetTitle(QStringLiteral("Kyr2"));
    Series(1).AddPoint(2, 5);
    Page().SelectSeries({&Series(1)});
    Button("BCloneSeries").click();
    ASSERT_EQ(m_chart.SeriesList().Count(), 4);
    TChartSeries &clone = Series(3);
    EXPECT_EQ(clone.objectName(), QStringLiteral("Series4"));
    EXPECT_EQ(clone.Title(), QStringLiteral("Kyr2"));
    EXPECT_EQ(clone.PointCount(), 2);
    EXPECT_EQ(clone.YValue(1), 5);
    EXPECT_EQ(Page().SelectedSeries(), QList<TChartSeries *>{&clone});
}

// The new Bar series stays at index 1 and keeps the name, title, colour and single point of the
// series it replaces.
TEST_F(SeriesListGalleryTest, ChangeReplacesTheSeriesInItsPlaceKeepingNameTitleColourAndPoints)
{
    Series(1).SetTitle(QStringLiteral("Kyr2"));
    Series(1).SetSeriesColor(clLime);
    Page().SelectSeries({&Series(1)});
    ChooseInGallery(QStringLiteral("Bar"));
    Button("BChangeTypeSeries").click();
    TChartSeries &changed = Series(1);
    EXPECT_EQ(TSeriesRegistry::Instance().GalleryName(changed), QStringLiteral("Bar"));
    EXPECT_EQ(changed.objectName(), QStringLiteral("Series2"));
    EXPECT_EQ(changed.Title(), QStringLiteral("Kyr2"));
    EXPECT_EQ(changed.SeriesColor(), clLime);
    EXPECT_EQ(changed.PointCount(), 1);
    EXPECT_EQ(Page().SelectedSeries(), QList<TChartSeries *>{&changed});
}

// A double click on the icon cell goes through the gallery to change the type. A double click on
// the title cell opens the series page for that row.
TEST_F(SeriesListGalleryTest, DoubleClickingTheIconChangesTheTypeAndTheTitleOpensTheSeriesPage)
{
    m_form.show();
    ChooseInGallery(QStringLiteral("Area"));
    DoubleClickCell(0, TSeriesListModel::IconColumn);
    EXPECT_EQ(TSeriesRegistry::Instance().GalleryName(Series(0)), QStringLiteral("Area"));

    DoubleClickCell(2, TSeriesListModel::TitleColumn);
    EXPECT_EQ(m_form.CurrentTab(), cetAllSeries);
    auto *seriesPage = qobject_cast<TFormChartSeries *>(m_form.PageForm(cetAllSeries));
    ASSERT_NE(seriesPage, nullptr);
    EXPECT_EQ(seriesPage->Series(), &Series(2));
}

} // namespace
} // namespace kyr::test
