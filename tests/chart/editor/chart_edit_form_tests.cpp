// The editor dialog: its pages, which of them show, the first page, its size and caption.
#include "chart/editor/chart_edit_form.h"
#include "chart/editor/editor_page_registry.h"
#include "chart_editor_test_support.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QUrl>

namespace kyr::test {
namespace {

// Registers a page factory for a test and takes it away again; counts the forms it makes.
class RegisteredPage
{
public:
    // The factory captures `this`, so the object must outlive the registration; copying is deleted
    // so that only one object owns it.
    explicit RegisteredPage(TChartEditorTab tab) : m_tab(tab)
    {
        RegisterEditorPage(tab, [this](TChartEditForm &, TCustomChart &) -> QWidget * {
            ++m_made;
            return new QLabel(QStringLiteral("registered"));
        });
    }
    // Registering an empty factory for the tab removes the page before the captured `this` goes
    // away.
    ~RegisteredPage() { RegisterEditorPage(m_tab, {}); }
    RegisteredPage(const RegisteredPage &) = delete;
    RegisteredPage &operator=(const RegisteredPage &) = delete;

    int Made() const { return m_made; }

private:
    TChartEditorTab m_tab;
    int m_made = 0;
};

// Tabs hidden with setTabVisible are skipped; the texts of the rest are returned in tab order.
QStringList ShownTabs(const QTabWidget &tabs)
{
    QStringList shown;
    for (int i = 0; i < tabs.count(); ++i)
        if (tabs.isTabVisible(i))
            shown << tabs.tabText(i);
    return shown;
}

class EditFormTest : public testing::Test
{
protected:
    // "MainPage" holds the top-level tabs and "SubPage" holds the chart's sub-pages.
    QTabWidget &MainPages(TChartEditForm &form) { return *form.findChild<QTabWidget *>(QStringLiteral("MainPage")); }
    QTabWidget &SubPages(TChartEditForm &form) { return *form.findChild<QTabWidget *>(QStringLiteral("SubPage")); }

    std::unique_ptr<TChart> m_chart = NewVoltageLikeChart();
};

// With no registered factories, only the Chart main tab shows; the default tab, the series list,
// has nothing to fill it, so the form opens on General.
TEST_F(EditFormTest, ShowsTheChartSubPagesAndHidesPagesThatNothingFills)
{
    TChartEditForm form(*m_chart);
    form.show();
    EXPECT_EQ(ShownTabs(MainPages(form)), QStringList{QStringLiteral("Chart")});
    EXPECT_EQ(ShownTabs(SubPages(form)),
              (QStringList{QStringLiteral("General"), QStringLiteral("Axis"), QStringLiteral("Titles"),
                           QStringLiteral("Legend"), QStringLiteral("Panel"), QStringLiteral("Paging"),
                           QStringLiteral("Walls"), QStringLiteral("3D")}));
    EXPECT_EQ(form.CurrentTab(), cetGeneral) << "the series list is not there, the next page opens";
}

// Registered pages become visible. The series list is made at show because it is the tab opened
// first, while the export page is made on its first ShowTab and reused after that, so its count
// stays 1.
TEST_F(EditFormTest, RegisteredPagesShowAndTheirFormsAreMadeWhenFirstShown)
{
    const RegisteredPage exportPage(cetExport);
    const RegisteredPage seriesList(cetMain);
    TChartEditForm form(*m_chart);
    form.show();
    EXPECT_EQ(ShownTabs(MainPages(form)), (QStringList{QStringLiteral("Chart"), QStringLiteral("Export")}));
    EXPECT_EQ(form.CurrentTab(), cetMain);
    EXPECT_EQ(seriesList.Made(), 1);
    EXPECT_EQ(exportPage.Made(), 0);

    ASSERT_TRUE(form.ShowTab(cetExport));
    ASSERT_TRUE(form.ShowTab(cetMain));
    ASSERT_TRUE(form.ShowTab(cetExport));
    EXPECT_EQ(exportPage.Made(), 1) << "made once, kept after";
}

// Sub-pages are filled only when shown: General has content after show, while the Axis tab's
// layout stays empty until ShowTab(cetAxis).
TEST_F(EditFormTest, ChartSubPagesAreMadeOnlyWhenShown)
{
    TChartEditForm form(*m_chart);
    form.show();
    EXPECT_NE(form.findChild<QWidget *>(QStringLiteral("TabGeneral"))->layout()->count(), 0);
    EXPECT_EQ(form.findChild<QWidget *>(QStringLiteral("TabAxis"))->layout()->count(), 0);
    form.ShowTab(cetAxis);
    EXPECT_NE(form.findChild<QWidget *>(QStringLiteral("TabAxis"))->layout()->count(), 0);
}

// Saves a picture into the folder KYR_SCREENSHOT_DIR names, if any, to be looked at.
void SaveScreenshot(const QImage &picture, const QString &name)
{
    // Nothing is saved when the variable is unset or empty.
    if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
        picture.save(QString::fromLocal8Bit(folder) + u'/' + name + QStringLiteral(".png"));
}

// The parent window's 8-point font reaches the form. The loop casts each integer from cetGeneral
// to cet3D to a tab, treating the chart sub-pages as consecutive values. Each page's minimum size
// hint must fit the area its parent gives it.
TEST_F(EditFormTest, EveryChartSubPageFitsTheDialogInTheWindowFont)
{
    QWidget window;
    window.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    TChartEditForm form(*m_chart, &window);
    form.show();
    for (int tab = cetGeneral; tab <= cet3D; ++tab) {
        ASSERT_TRUE(form.ShowTab(TChartEditorTab(tab)));
        QWidget *page = form.PageForm(TChartEditorTab(tab));
        ASSERT_NE(page, nullptr);
        const QString name = SubPages(form).tabText(SubPages(form).currentIndex());
        const QSize room = page->parentWidget()->size();
        EXPECT_LE(page->minimumSizeHint().width(), room.width()) << name.toStdString();
        EXPECT_LE(page->minimumSizeHint().height(), room.height()) << name.toStdString();
        SaveScreenshot(form.grab().toImage(), QStringLiteral("chart_editor_") + name);
    }
}

TEST_F(EditFormTest, TabGoesFromThePageTabsIntoThePageShown)
{
    TChartEditForm form(*m_chart);
    form.show();
    form.ShowTab(cetTitles);
    // A QTabWidget's focus proxy is its tab bar. The loop skips widgets that take no Tab focus,
    // are hidden, or sit inside the tab bar, such as its scroll buttons, so the first control it
    // reaches must be CBTitles on the Titles page.
    QWidget *tabBar = SubPages(form).focusProxy();
    ASSERT_NE(tabBar, nullptr);
    // The next control Tab reaches, past the tab bar's own scroll buttons.
    QWidget *next = tabBar;
    do
        next = next->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || tabBar->isAncestorOf(next));
    EXPECT_EQ(next->objectName(), QStringLiteral("CBTitles"));
}

struct DefaultTabCase
{
    const char *Name;
    TChartEditorTab Asked;
    TChartEditorHiddenTabs Hidden;
    TChartEditorTab Opened;
};

class DefaultTab : public testing::TestWithParam<DefaultTabCase>
{};

TEST_P(DefaultTab, OpensTheAskedPageOrTheNearestShownOne)
{
    const DefaultTabCase &c = GetParam();
    const auto chart = NewVoltageLikeChart();
    TChartEditForm form(*chart);
    form.SetDefaultTab(c.Asked);
    // Both the default tab and the hidden tabs are set before show().
    form.SetHideTabs(c.Hidden);
    form.show();
    EXPECT_EQ(form.CurrentTab(), c.Opened);
}

// A hidden default opens the next shown sub-page (Paging gives Walls, Panel skips to 3D), or the
// one before when none follows (3D with Walls hidden gives Paging). A page nothing fills, or all
// hidden after it, gives General.
const DefaultTabCase DefaultTabCases[] = {
    {"ShownSubPage", cetAxis, {}, cetAxis},
    {"HiddenPagingGivesTheWalls", cetPaging, {cetPaging}, cetWalls},
    {"HiddenLastGivesTheOneBefore", cet3D, {cetWalls, cet3D}, cetPaging},
    {"HiddenPagesAfterAreSkipped", cetPanel, {cetPanel, cetPaging, cetWalls}, cet3D},
    {"MissingSeriesListGivesGeneral", cetMain, {}, cetGeneral},
    {"MissingExportPageGivesTheChartPages", cetExport, {}, cetGeneral},
    {"EverythingAfterHidden", cet3D, {cetAxis, cetTitles, cetLegend, cetPanel, cetPaging, cetWalls, cet3D}, cetGeneral},
};

INSTANTIATE_TEST_SUITE_P(Cases, DefaultTab, testing::ValuesIn(DefaultTabCases),
                         [](const testing::TestParamInfo<DefaultTabCase> &info) {
                             return std::string(info.param.Name);
                         });

TEST_F(EditFormTest, HasTheDesignedSizeWithTheWidthScaledByTheScreen)
{
    TChartEditForm form(*m_chart);
    form.show();
    const qreal dpi = form.screen()->logicalDotsPerInchX();
    // Only the width scales, by logical DPI over 96; at 144 dpi the width would be 1.5 ×
    // DesignWidth, while the height stays DesignHeight.
    EXPECT_EQ(form.width(), qRound(TChartEditForm::DesignWidth * dpi / 96));
    EXPECT_EQ(form.height(), TChartEditForm::DesignHeight);
}

// Hiding all series hides the main tabs and puts the sub-page tabs directly under the dialog,
// which shrinks by a fixed 26 pixels in height and 10 in width and opens on General.
TEST_F(EditFormTest, HidingAllSeriesLeavesOnlyTheChartSubPagesInASmallerDialog)
{
    TChartEditForm full(*m_chart);
    full.show();
    TChartEditForm small(*m_chart);
    small.SetHideTabs({cetAllSeries});
    small.show();

    EXPECT_EQ(small.height(), full.height() - 26);
    EXPECT_EQ(small.width(), full.width() - 10);
    EXPECT_FALSE(MainPages(small).isVisible());
    EXPECT_TRUE(SubPages(small).isVisible());
    EXPECT_EQ(SubPages(small).parentWidget(), &small);
    EXPECT_EQ(small.CurrentTab(), cetGeneral);
}

TEST_F(EditFormTest, CaptionNamesTheChartUnlessOneIsGiven)
{
    // Without a caption of its own, the form is titled "Editing " plus the chart's name; a title
    // set before show is kept.
    TChartEditForm named(*m_chart);
    named.show();
    EXPECT_EQ(named.windowTitle(), QStringLiteral("Editing ctVoltage"));

    TChartEditForm titled(*m_chart);
    titled.setWindowTitle(QStringLiteral("Voltage look"));
    titled.show();
    EXPECT_EQ(titled.windowTitle(), QStringLiteral("Voltage look"));
}

// Receives the URLs the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Every URL handed to Open is appended in order, so the size shows how many the click opened.
    QList<QUrl> Opened;

public slots:
    // QDesktopServices calls this slot by name in place of opening the URL, which is why the class
    // needs Q_OBJECT and the .moc include at the end of the file.
    void Open(const QUrl &url) { Opened << url; }
};

TEST_F(EditFormTest, HelpIsOfferedWithTheHelpOptionAndOpensTheUserGuide)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Open");
    TChartEditForm form(*m_chart);
    form.show();
    auto *help = form.findChild<QPushButton *>(QStringLiteral("BHelp"));
    ASSERT_TRUE(help->isVisible());
    help->click();
    // The handler is removed right after the click so that the "file" scheme is not left pointing
    // at this local object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(catcher.Opened.size(), 1);
    EXPECT_TRUE(catcher.Opened[0].toLocalFile().endsWith(QStringLiteral("kyrgraph-guide.html")));

    TChartEditForm withoutHelp(*m_chart);
    // This option set has no help option, so the Help button is hidden.
    withoutHelp.SetOptions({ceAdd, ceDelete, ceChange, ceClone, ceDataSource, ceTitle});
    withoutHelp.show();
    EXPECT_FALSE(withoutHelp.findChild<QPushButton *>(QStringLiteral("BHelp"))->isVisible());
}

// Close is the default button, and closing the dialog this way leaves its result as Rejected.
TEST_F(EditFormTest, CloseIsTheDefaultButtonAndClosesTheDialog)
{
    TChartEditForm form(*m_chart);
    form.show();
    auto *close = form.findChild<QPushButton *>(QStringLiteral("BClose"));
    EXPECT_TRUE(close->isDefault());
    close->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
} // namespace kyr::test

#include "chart_edit_form_tests.moc"
