// The series pages inside the editor dialog, in the window font: each fits the room its tab gives
// it, and is saved as a picture to be looked at.
#include "chart/editor/chart_edit_form.h"
#include "chart/editor/editor_page_registry.h"
#include "chart/editor/series_editor_pages.h"
#include "chart/editor/series_form.h"
#include "chart_editor_test_support.h"
#include "editor_test_support.h"

namespace kyr::test {
namespace {

// The series editor pages are registered for the fixture's lifetime and replaced by empty
// registrations afterwards.
class SeriesPagesLookTest : public testing::Test
{
protected:
    SeriesPagesLookTest() { RegisterSeriesEditorPages(); }
    ~SeriesPagesLookTest() override
    {
        for (TChartEditorTab tab : {cetMain, cetAllSeries, cetSeriesData})
            RegisterEditorPage(tab, {});
    }

    // "Room" is the size of the page's parent, the area its tab gives it. The page fits if its
    // minimum size hint is no larger in either dimension. A screenshot named "series_pages_" plus
    // the name is saved either way.
    void ExpectFits(TChartEditForm &form, TChartEditorTab tab, const QString &name)
    {
        QWidget *page = form.PageForm(tab);
        ASSERT_NE(page, nullptr) << name.toStdString();
        const QSize room = page->parentWidget()->size();
        EXPECT_LE(page->minimumSizeHint().width(), room.width()) << name.toStdString();
        EXPECT_LE(page->minimumSizeHint().height(), room.height()) << name.toStdString();
        SaveScreenshot(form, QStringLiteral("series_pages_") + name);
    }
};

TEST_F(SeriesPagesLookTest, EverySeriesPageFitsTheDialog)
{
    // The chart comes from NewVoltageLikeChart(100). Its first series gets a fixed name and title
    // so the saved pictures show known text.
    std::unique_ptr<TChart> chart = NewVoltageLikeChart(100);
    chart->SeriesList().At(0)->setObjectName(QStringLiteral("FastLineSeries1"));
    chart->SeriesList().At(0)->SetTitle(QStringLiteral("Kyr1"));
    QWidget window;
    // The form is given this window as its parent, and the window has an 8-point Sans Serif font.
    window.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    TChartEditForm form(*chart, &window);
    form.show();
    // The dialog opens on the main tab, which holds the series list.
    EXPECT_EQ(form.CurrentTab(), cetMain);
    ExpectFits(form, cetMain, QStringLiteral("list"));
    ASSERT_TRUE(form.ShowTab(cetSeriesData));
    ExpectFits(form, cetSeriesData, QStringLiteral("data"));
    ASSERT_TRUE(form.ShowTab(cetAllSeries));
    auto &series = static_cast<TFormChartSeries &>(*form.PageForm(cetAllSeries));
    // Each of the four series page tabs is shown in turn, then checked and saved under "series_"
    // plus its name.
    const std::pair<TSeriesFormTab, const char *> tabs[] = {{TSeriesFormTab::Format, "format"},
                                                            {TSeriesFormTab::General, "general"},
                                                            {TSeriesFormTab::Marks, "marks"},
                                                            {TSeriesFormTab::DataSource, "data_source"}};
    for (const auto &[tab, name] : tabs) {
        ASSERT_TRUE(series.ShowTab(tab)) << name;
        ExpectFits(form, cetAllSeries, QStringLiteral("series_") + QLatin1String(name));
    }
}

} // namespace
} // namespace kyr::test
