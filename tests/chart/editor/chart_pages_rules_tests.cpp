// What the chart sub-pages enable, refuse and show beyond writing one property per control.
#include "chart/editor/chart_axis_page.h"
#include "chart/editor/chart_edit_form.h"
#include "chart_editor_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace kyr::test {
namespace {

// Each test gets a fresh voltage-like chart, a form on it and an error collector; members are
// built in declaration order, so the chart exists before the form that edits it.
class PageRules : public testing::Test
{
protected:
    // The form of one page, on the voltage-like chart.
    QWidget &Page(TChartEditorTab tab)
    {
        QWidget *page = m_form.PageForm(tab);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    template <typename Control = QWidget>
    Control &At(QWidget &page, const char *where)
    {
        auto *control = Locate<Control>(page, QString::fromUtf8(where));
        EXPECT_NE(control, nullptr) << where;
        return *control;
    }
    // Clears, types and presses Return as a person would, so the edit commits its text exactly as
    // in use.
    static void Enter(QLineEdit &edit, const QString &text)
    {
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    std::unique_ptr<TChart> m_chart = NewVoltageLikeChart();
    TChartEditForm m_form{*m_chart};
    // Declared last so it is installed after the form is built and collects only what the test's
    // actions report.
    ReportedErrors m_errors;
};

TEST_F(PageRules, ZoomSettingsNeedZoomAllowedAndTheScrollButtonNeedsScrolling)
{
    QWidget &page = Page(cetGeneral);
    // Steps starts enabled because zoom starts allowed; unticking Allow disables it and the pen
    // button.
    auto &steps = At(page, "Zoom/&Steps:");
    EXPECT_TRUE(steps.isEnabled());
    At<QCheckBox>(page, "Zoom/&Allow").setChecked(false);
    EXPECT_FALSE(steps.isEnabled());
    EXPECT_FALSE(At(page, "Zoom/P&en...").isEnabled());

    auto &scrollButton = At(page, "Scroll/&Mouse Button:");
    EXPECT_TRUE(scrollButton.isEnabled());
    // Choosing no scrolling leaves the scroll mouse-button combo with nothing to act on, so it is
    // disabled.
    At<QAbstractButton>(page, "Scroll/&None").setChecked(true);
    EXPECT_FALSE(scrollButton.isEnabled());
}

TEST_F(PageRules, PrintPreviewWaitsForAPreviewToOpen)
{
    // No print preview is open in these tests, so the button stays disabled.
    EXPECT_FALSE(At(Page(cetGeneral), "Print &Preview...").isEnabled());
}

TEST_F(PageRules, TitlesPageEditsTheSelectedTitle)
{
    QWidget &page = Page(cetTitles);
    // Index 2 of the titles combo selects the sub-foot, so text typed next goes there and the main
    // title stays empty.
    At<QComboBox>(page, "#CBTitles").setCurrentIndex(2);
    At<QPlainTextEdit>(page, "&Text:").setPlainText(QStringLiteral("Lab 3"));
    EXPECT_EQ(m_chart->SubFoot()->Text(), QStringList{QStringLiteral("Lab 3")});
    EXPECT_TRUE(m_chart->Title()->Text().isEmpty());

    // The left position edit stays disabled until a custom position is ticked.
    auto &left = At(page, "L&eft:");
    EXPECT_FALSE(left.isEnabled());
    At<QCheckBox>(page, "&Custom:").setChecked(true);
    EXPECT_TRUE(left.isEnabled());
}

TEST_F(PageRules, LegendPlacementControlsFollowCustomPositionAndSide)
{
    QWidget &page = Page(cetLegend);
    auto &resize = At(page, "Position/Resi&ze Chart");
    auto &left = At(page, "Position/L&eft:");
    EXPECT_TRUE(resize.isEnabled());
    EXPECT_FALSE(left.isEnabled());
    // A custom position disables Resize Chart and enables the left edit.
    At<QCheckBox>(page, "Position/&Custom:").setChecked(true);
    EXPECT_FALSE(resize.isEnabled());
    EXPECT_TRUE(left.isEnabled());

    // A top legend keeps its distance from the plot vertically.
    At<QAbstractButton>(page, "Position/&Top").setChecked(true);
    // With the legend at the top, the one Margin spin box writes the vertical margin and leaves
    // the horizontal margin at 0.
    At<QSpinBox>(page, "Position/&Margin:").setValue(9);
    EXPECT_EQ(m_chart->Legend()->VertMargin(), 9);
    EXPECT_EQ(m_chart->Legend()->HorizMargin(), 0);
}

TEST_F(PageRules, BackImageButtonClearsALoadedPictureAndItsSettingsNeedOne)
{
    // Any non-null image counts as a loaded picture, so the browse button offers to clear it and
    // the background settings are enabled.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    m_chart->SetBackImage(picture);
    QWidget &page = Page(cetPanel);
    auto &button = At<QPushButton>(page, "#BBrowse");
    EXPECT_EQ(button.text(), QStringLiteral("Clea&r"));
    EXPECT_TRUE(At(page, "Background/I&nside").isEnabled());

    // Clearing removes the image, the button offers browsing again and the picture settings are
    // disabled.
    button.click();
    EXPECT_TRUE(m_chart->BackImage().isNull());
    EXPECT_EQ(button.text(), QStringLiteral("B&rowse..."));
    EXPECT_FALSE(At(page, "Background/I&nside").isEnabled());
    EXPECT_FALSE(At(page, "Background/St&yle").isEnabled());
}

TEST_F(PageRules, PagingShowsThePageAndPageCountAfterEveryChange)
{
    QWidget &page = Page(cetPaging);
    auto &pages = At<QLabel>(page, "#LabelPages");
    EXPECT_EQ(pages.text(), QStringLiteral("Page 1 of 1"));
    // The chart has 60 points, so 25 per page gives 3 pages holding 25, 25 and 10 points.
    Enter(At<QLineEdit>(page, "P&oints per Page:"), QStringLiteral("25"));
    EXPECT_EQ(pages.text(), QStringLiteral("Page 1 of 3"));
    // Last moves to page 3 and Prior then back to page 2.
    At<QAbstractButton>(page, "#BLast").click();
    EXPECT_EQ(pages.text(), QStringLiteral("Page 3 of 3"));
    At<QAbstractButton>(page, "#BPrior").click();
    EXPECT_EQ(pages.text(), QStringLiteral("Page 2 of 3"));

    // An empty edit means no paging.
    Enter(At<QLineEdit>(page, "P&oints per Page:"), QString());
    EXPECT_EQ(m_chart->MaxPointsPerPage(), 0);
    EXPECT_EQ(pages.text(), QStringLiteral("Page 1 of 1"));
}

TEST_F(PageRules, WallsPageEditsTheSelectedWallAndDark3DNeedsAThickWall)
{
    QWidget &page = Page(cetWalls);
    // Index 3 of the wall combo selects the back wall, so the next tick writes the back wall.
    At<QComboBox>(page, "#CBWall").setCurrentIndex(3);
    At<QCheckBox>(page, "&Transparent").setChecked(false);
    EXPECT_FALSE(m_chart->BackWall()->Transparent());

    auto &dark = At(page, "&Dark 3D");
    // Dark 3D starts disabled at the wall's starting size and is enabled once the size is 4.
    EXPECT_FALSE(dark.isEnabled());
    At<QSpinBox>(page, "Siz&e:").setValue(4);
    EXPECT_EQ(m_chart->BackWall()->Size(), 4);
    EXPECT_TRUE(dark.isEnabled());
}

TEST_F(PageRules, ThreeDSettingsNeedA3DViewAndTurnsNeedPerspective)
{
    QWidget &page = Page(cet3D);
    // The voltage-like chart is flat, so 3D percent starts disabled.
    auto &percent = At(page, "3&D %:");
    auto &rotation = At(page, "&Rotation:");
    EXPECT_FALSE(percent.isEnabled());
    At<QCheckBox>(page, "&3 Dimensions").setChecked(true);
    EXPECT_TRUE(percent.isEnabled());
    // Turning 3D on still leaves the view orthogonal, so rotation stays disabled until Orthogonal
    // is unticked.
    EXPECT_FALSE(rotation.isEnabled()) << "the orthogonal view does not turn";
    At<QCheckBox>(page, "&Orthogonal").setChecked(false);
    EXPECT_TRUE(rotation.isEnabled());
    EXPECT_TRUE(At(page, "&Perspective:").isEnabled());
}

// A series drawn without axes, as a pie is.
class AxislessSeries : public TFastLineSeries
{
public:
    // Returning false makes this fast line behave as a series drawn without axes.
    bool NeedsAxes() const override { return false; }
};

// With the axisless series first, Orthogonal and Rotation stay disabled even on a 3D,
// non-orthogonal chart, while Elevation stays enabled.
TEST(ThreeDPage, APieFirstKeepsTheViewFromTurning)
{
    TChart chart;
    chart.SetView3D(true);
    chart.View3DOptionsObject()->SetOrthogonal(false);
    (new AxislessSeries)->SetParentChart(&chart);
    TChartEditForm form(chart);
    QWidget &page = *form.PageForm(cet3D);
    EXPECT_FALSE(Locate(page, QStringLiteral("&Orthogonal"))->isEnabled());
    EXPECT_FALSE(Locate(page, QStringLiteral("&Rotation:"))->isEnabled());
    EXPECT_TRUE(Locate(page, QStringLiteral("E&levation:"))->isEnabled());
}

// A value a property refuses is reported and leaves property and control as they were.
struct RefusalCase
{
    const char *Name;
    // Passed to SelectEntry on the axis page; entry 3 has to be an axis with date-time values for
    // the logarithmic refusal.
    int AxisEntry;
    const char *Control;
    // Typed into an edit; empty: the check box is ticked.
    const char *Typed;
    const char *Message;
};

class AxisRefusal : public PageRules, public testing::WithParamInterface<RefusalCase>
{};

TEST_P(AxisRefusal, IsReportedAndUndone)
{
    const RefusalCase &c = GetParam();
    QWidget &page = Page(cetAxis);
    // The cetAxis page form is a TChartAxisPage, which exposes SelectEntry and SelectedAxis.
    auto &axisPage = static_cast<TChartAxisPage &>(page);
    axisPage.SelectEntry(c.AxisEntry);
    TChartAxis &axis = axisPage.SelectedAxis();
    QWidget &control = At(page, c.Control);
    // The three properties any row could touch are compared before and after, so a partial write
    // shows up.
    const auto propertyValues
        = [](const TChartAxis &a) { return std::tuple(a.StartPosition(), a.EndPosition(), a.Logarithmic()); };
    const auto valuesBefore = propertyValues(axis);

    if (auto *edit = qobject_cast<QLineEdit *>(&control)) {
        const QString shown = edit->text();
        // A refused entry must be undone in the edit too, leaving the text it showed before.
        Enter(*edit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(edit->text(), shown);
    } else {
        auto &box = static_cast<QCheckBox &>(control);
        box.setChecked(true);
        // A refused tick is taken back, leaving the box unticked.
        EXPECT_FALSE(box.isChecked());
    }
    EXPECT_EQ(propertyValues(axis), valuesBefore);
    // Exactly one message is reported, matching the row's text.
    EXPECT_EQ(m_errors.Messages(), QStringList{QString::fromUtf8(c.Message)});
}

// Start 100 would not be below End, End 0 would not be above Start, and a date-time axis cannot
// turn logarithmic; the check-box row goes through the tick branch because its control is not a
// line edit.
const RefusalCase RefusalCases[] = {
    {"StartNotBelowEnd", 0, "Position/St&art %:", "100", "Axis Start Position must be lower than End Position"},
    {"EndNotAboveStart", 0, "Position/&End %:", "0", "Axis End Position must be greater than Start Position"},
    {"LogarithmicDateTime", 3, "Scales/Logarith&mic", "", "DateTime Axis cannot be Logarithmic"},
};

// Each row's Name becomes the test name shown by gtest.
INSTANTIATE_TEST_SUITE_P(Cases, AxisRefusal, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.Name); });

} // namespace
} // namespace kyr::test
