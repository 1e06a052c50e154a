// The "Series" page: the selector, the persistence box, and the tabs "Format", "General",
// "Marks" and "Data Source" on the series they edit.
#include "chart/editor/chart_edit_form.h"
#include "chart/editor/series_editor_forms.h"
#include "chart/editor/series_form.h"
#include "chart/editor/series_style_rules.h"
#include "chart/series/line_series.h"
#include "chart/types/series_registry.h"
#include "chart/types/series_type_change.h"
#include "chart_editor_test_support.h"
#include "editor_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

namespace kyr::test {
namespace {

// A series type that names an editor form, or none.
class TFormlessSeries : public TChartSeries
{
public:
    // Returns the name given here: empty for none, or a name no form is registered under.
    explicit TFormlessSeries(QString formName) : m_formName(std::move(formName)) {}
    QString EditorFormName() const override { return m_formName; }

private:
    QString m_formName;
};

class SeriesFormTest : public testing::Test
{
protected:
    // Ten voltage-like points in a titled first series, and a second line series with no title set
    // and four points (0,10) to (3,7). The page itself is built later, by Page().
    SeriesFormTest()
    {
        RegisterStandardSeriesEditorForms();
        m_chart = NewVoltageLikeChart(10);
        First().setObjectName(QStringLiteral("FastLineSeries1"));
        First().SetTitle(QStringLiteral("Kyr1"));
        auto *line = new TLineSeries;
        line->setObjectName(QStringLiteral("Series1"));
        line->SetParentChart(m_chart.get());
        for (int i = 0; i < 4; ++i)
            line->AddPoint(i, 10 - i);
        m_form = std::make_unique<TChartEditForm>(*m_chart);
    }

    TChartSeries &First() const { return *m_chart->SeriesList().At(0); }
    TChartSeries &Second() const { return *m_chart->SeriesList().At(1); }

    // Built on first use, so a test can change the form's options or a series' style bits before
    // the page reads them.
    TFormChartSeries &Page()
    {
        if (!m_page) {
            m_page = std::make_unique<TFormChartSeries>(*m_form, *m_chart);
            m_page->resize(410, 290);
            m_page->show();
        }
        return *m_page;
    }
    template <typename Control = QWidget>
    Control &Find(const QString &where)
    {
        // Throws with the path when nothing matches, so a missing control fails the test by name
        // instead of through a null reference.
        auto *control = Locate<Control>(Page(), where);
        if (!control)
            throw std::runtime_error("no control " + where.toStdString());
        return *control;
    }
    bool TabShown(const QString &caption)
    {
        auto &tabs = Find<QTabWidget>(QStringLiteral("#PageSeries"));
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabText(i) == caption)
                return tabs.isTabVisible(i);
        // An absent caption also gives false, the same as a hidden tab.
        return false;
    }

    std::unique_ptr<TChart> m_chart;
    std::unique_ptr<TChartEditForm> m_form;
    std::unique_ptr<TFormChartSeries> m_page;
};

TEST_F(SeriesFormTest, TheSelectorShowsTypeAndTitleAndTheSwatchChoosesTheColour)
{
    auto &selector = Find<QComboBox>(QStringLiteral("#CBSeries"));
    ASSERT_EQ(selector.count(), 2);
    EXPECT_EQ(selector.itemText(0), QStringLiteral("Fast Line: Kyr1"));
    // Items read "type: title"; the second series has no title set here and shows "Series1".
    EXPECT_EQ(selector.itemText(1), QStringLiteral("Line: Series1"));
    EXPECT_FALSE(selector.itemIcon(0).isNull());
    EXPECT_EQ(Page().Series(), &First());

    // Armed before the click, since the click opens the modal colour chooser.
    ChooseColorWhenAsked(clFuchsia);
    Find<QAbstractButton>(QStringLiteral("#BColor")).click();
    EXPECT_EQ(First().SeriesColor(), clFuchsia);

    selector.setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's pick, so the
    // signal is sent by hand.
    emit selector.activated(1);
    EXPECT_EQ(Page().Series(), &Second());
    Second().SetTitle(QStringLiteral("Kyr2"));
    // Lets the selector take up the renamed title.
    QApplication::processEvents();
    EXPECT_EQ(selector.itemText(1), QStringLiteral("Line: Kyr2"));
}

// The persistence box and the data-source page by the series' style bits and the editor's options.
TEST_F(SeriesFormTest, StyleBitsAndOptionsHideThePersistenceBoxAndTheDataSource)
{
    struct Case
    {
        const char *Name;
        int StyleBits;
        TChartEditorOptions Options;
        bool Persistent;
        bool DataSource;
        bool Function;
    };
    // A locked series hides both the persistence box and the data-source tab, while
    // ssbNoDataSource hides only the tab. Without ceDataSource the tab stays but its Function
    // choice is hidden.
    const Case cases[] = {
        {"everything", 0, AllChartEditorOptions, true, true, true},
        {"locked", ssbLocked, AllChartEditorOptions, false, false, true},
        {"no data source", ssbNoDataSource, AllChartEditorOptions, true, false, true},
        {"no ceDataSource", 0, TChartEditorOptions{ceAdd}, true, true, false},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh page built after its options and style bits are set.
        m_page.reset();
        m_form->SetOptions(c.Options);
        First().SetStyleBits(c.StyleBits);
        Page();
        EXPECT_EQ(Find(QStringLiteral("Persistent")).isVisible(), c.Persistent) << c.Name;
        EXPECT_EQ(TabShown(QStringLiteral("Data Source")), c.DataSource) << c.Name;
        // ShowTab reports false for a hidden tab.
        EXPECT_EQ(Page().ShowTab(TSeriesFormTab::DataSource), c.DataSource) << c.Name;
        if (c.DataSource) {
            Page().ShowTab(TSeriesFormTab::DataSource);
            EXPECT_EQ(Find(QStringLiteral("Data Source/Function")).isVisible(), c.Function) << c.Name;
        }
    }
}

TEST_F(SeriesFormTest, PersistentIsStyleBitFour)
{
    // One click sets ssbPersistent and a second click clears it back to 0.
    Find<QCheckBox>(QStringLiteral("Persistent")).click();
    EXPECT_EQ(First().StyleBits(), ssbPersistent);
    Find<QCheckBox>(QStringLiteral("Persistent")).click();
    EXPECT_EQ(First().StyleBits(), 0);
}

TEST_F(SeriesFormTest, TheFastLineFormatEditsTheLinePenAndDrawAll)
{
    Page().ShowTab(TSeriesFormTab::Format);
    auto &drawAll = Find<QCheckBox>(QStringLiteral("Format/Draw &All"));
    // Draw All starts checked on a fast line, so one click turns it off.
    drawAll.click();
    EXPECT_FALSE(static_cast<TFastLineSeries &>(First()).DrawAllPoints());
    Find<QSpinBox>(QStringLiteral("Format/#WidthEdit")).setValue(3);
    EXPECT_EQ(static_cast<TFastLineSeries &>(First()).LinePen()->Width(), 3);
    // A colour chosen for the pen is the series colour.
    ChooseColorWhenAsked(clTeal);
    Find<QAbstractButton>(QStringLiteral("Format/#ColorButton")).click();
    EXPECT_EQ(First().SeriesColor(), clTeal);
}

TEST_F(SeriesFormTest, TheLineFormatEditsItsPointMarkers)
{
    Page().SelectSeries(&Second());
    auto &markers = Find<QCheckBox>(QStringLiteral("Format/V&isible"));
    // Point markers start hidden; one click shows them.
    markers.click();
    EXPECT_TRUE(static_cast<TLineSeries &>(Second()).Pointer()->Visible());
    Find<QSpinBox>(QStringLiteral("Format/&Height:")).setValue(7);
    EXPECT_EQ(static_cast<TLineSeries &>(Second()).Pointer()->VertSize(), 7);
}

TEST_F(SeriesFormTest, EveryRegisteredTypeHasAFormatForm)
{
    const TSeriesRegistry &registry = TSeriesRegistry::Instance();
    // Each standard-page gallery type must give a format form without throwing, and never a null
    // one.
    for (const TSeriesGalleryEntry *entry : registry.Entries(TGalleryTab::Series, TSeriesRegistry::StandardPage)) {
        std::unique_ptr<TChartSeries> series = entry->CreateSeries();
        std::unique_ptr<QWidget> form;
        EXPECT_NO_THROW(form.reset(NewSeriesEditorForm(*series))) << entry->GalleryName.toStdString();
        EXPECT_NE(form, nullptr);
    }
}

TEST_F(SeriesFormTest, ASeriesWithoutAUsableFormIsReported)
{
    ReportedErrors errors;
    auto *formless = new TFormlessSeries(QString());
    formless->setObjectName(QStringLiteral("Series7"));
    formless->SetParentChart(m_chart.get());
    auto *unknown = new TFormlessSeries(QStringLiteral("TNoSuchEditor"));
    unknown->setObjectName(QStringLiteral("Series8"));
    unknown->SetParentChart(m_chart.get());
    Page().SelectSeries(formless);
    Page().SelectSeries(unknown);
    // An empty form name and an unregistered one each give their own message, prefixed with the
    // series' name.
    EXPECT_EQ(errors.Messages(),
              (QStringList{QStringLiteral("Series7: has no Editor Dialog"),
                           QStringLiteral("Series8: Invalid Editor Class: TNoSuchEditor")}));
}

TEST_F(SeriesFormTest, SortingAscendingRenumbersTheTimesAndSortsByValue)
{
    // The voltage-like line: X are date-times, Y rise; put one value out of order first.
    First().SetPointValue(*First().YValues(), 5, 0.5);
    // Index 0 of the Sort box is Ascending, while the box shows None until then.
    Page().ShowTab(TSeriesFormTab::General);
    auto &sort = Find<QComboBox>(QStringLiteral("General/S&ort:"));
    EXPECT_EQ(sort.currentText(), QStringLiteral("None"));
    sort.setCurrentIndex(0);
    emit sort.activated(0);
    EXPECT_EQ(First().XValues()->Order(), loNone);
    EXPECT_EQ(First().YValues()->Order(), loAscending);
    for (int i = 0; i < First().PointCount(); ++i)
        EXPECT_EQ(First().XValue(i), i);
    // The 0.5 written into point 5 is now the smallest Y and comes first.
    EXPECT_EQ(First().YValue(0), 0.5);
    EXPECT_EQ(sort.currentText(), QStringLiteral("Ascending"));
}

TEST_F(SeriesFormTest, TheGeneralTabWritesLegendDepthAxesAndDateTimes)
{
    Page().ShowTab(TSeriesFormTab::General);
    Find<QCheckBox>(QStringLiteral("General/&Show In Legend")).click();
    EXPECT_FALSE(First().ShowInLegend());
    auto &depth = Find<QSpinBox>(QStringLiteral("General/&Depth:"));
    // The depth box shows "Auto" before any depth is set.
    EXPECT_EQ(depth.text(), QStringLiteral("Auto"));
    depth.setValue(12);
    EXPECT_EQ(First().Depth(), 12);
    auto &vertical = Find<QComboBox>(QStringLiteral("General/#VertAxis"));
    vertical.setCurrentIndex(1);
    emit vertical.activated(1);
    // Index 1 of the vertical axis box is the right axis.
    EXPECT_EQ(First().VertAxis(), aRightAxis);
    Find<QCheckBox>(QStringLiteral("General/D&ateTime")).click();
    EXPECT_TRUE(First().YValues()->DateTime());

    // A custom axis is offered after the standard ones.
    TChartAxis &custom = m_chart->Axes().AddCustomAxis();
    // Selecting the series again rebuilds the axis box, so the new custom axis shows up.
    Page().SelectSeries(&First());
    ASSERT_EQ(vertical.count(), 4);
    EXPECT_EQ(vertical.itemText(3), QStringLiteral("Custom 0"));
    vertical.setCurrentIndex(3);
    emit vertical.activated(3);
    EXPECT_EQ(First().VertAxis(), aCustomVertAxis);
    EXPECT_EQ(First().CustomVertAxis(), &custom);
}

TEST_F(SeriesFormTest, AllSeriesVisibleShowsTheMarksOfEverySeries)
{
    Page().ShowTab(TSeriesFormTab::Marks);
    Find<QCheckBox>(QStringLiteral("Marks/&Visible")).click();
    EXPECT_TRUE(First().Marks()->Visible());
    EXPECT_FALSE(Second().Marks()->Visible());
    auto &all = Find<QCheckBox>(QStringLiteral("Marks/All Series Visi&ble"));
    // Only the first series has visible marks, so All Series Visible starts unchecked.
    EXPECT_FALSE(all.isChecked());
    all.click();
    EXPECT_TRUE(Second().Marks()->Visible());
    // Unchecking hides the marks of every series, the first one too.
    all.click();
    EXPECT_FALSE(First().Marks()->Visible());
    EXPECT_FALSE(Second().Marks()->Visible());
}

TEST_F(SeriesFormTest, DataSourceRandomFillsManualDropsAndFunctionCalculates)
{
    Page().SelectSeries(&Second());
    Page().ShowTab(TSeriesFormTab::DataSource);
    Find<QRadioButton>(QStringLiteral("Data Source/Random")).click();
    // Random replaces the four manual points with more than four.
    EXPECT_GT(Second().PointCount(), 4);

    Find<QRadioButton>(QStringLiteral("Data Source/Function")).click();
    auto &functions = Find<QComboBox>(QStringLiteral("Data Source/#CBFunction"));
    ASSERT_EQ(functions.count(), 7);
    EXPECT_EQ(functions.itemText(0), QStringLiteral("Add"));
    auto &sources = Find<QListWidget>(QStringLiteral("Data Source/#LBSources"));
    // The source list offers the first series, the only other series on the chart.
    ASSERT_EQ(sources.count(), 1);
    sources.item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(Second().DataSources(), QList<TChartSeries *>{&First()});
    EXPECT_NE(Second().SeriesFunction(), nullptr);
    // Checking a source sets it and a function at once, and the result has as many points as the
    // source.
    EXPECT_EQ(Second().PointCount(), First().PointCount());

    Find<QRadioButton>(QStringLiteral("Data Source/Manual")).click();
    // Manual clears both the sources and the function.
    EXPECT_TRUE(Second().DataSources().isEmpty());
    EXPECT_EQ(Second().SeriesFunction(), nullptr);
}

TEST_F(SeriesFormTest, AfterAChangeOfTypeThePageShowsTheNewSeries)
{
    Page().SelectSeries(&Second());
    const TSeriesGalleryEntry *barType = TSeriesRegistry::Instance().Find(TGalleryTab::Series, QStringLiteral("Bar"));
    ASSERT_NE(barType, nullptr);
    // ChangeSeriesType returns the new series that stands in for the old one.
    TChartSeries &bar = ChangeSeriesType(Second(), *barType->SeriesClass);
    // Lets the page take up the change before it is checked.
    QApplication::processEvents();
    EXPECT_EQ(Page().Series(), &bar);
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("#CBSeries")).itemText(1), QStringLiteral("Bar: Series1"));
    delete &bar;
    QApplication::processEvents();
    // Once the bar series is deleted, the page falls back to the first series.
    EXPECT_EQ(Page().Series(), &First());
}

} // namespace
} // namespace kyr::test
