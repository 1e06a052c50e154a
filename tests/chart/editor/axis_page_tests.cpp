// The axis page: its axis list, what it enables for which axis, the limits it shows and the
// dialogs its buttons open.
#include "chart/editor/axis_format_box.h"
#include "chart/editor/chart_axis_page.h"
#include "chart_editor_test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kyr::test {
namespace {

// Fixture building a chart axis page over the voltage-like test chart. At looks up a control by
// the path the tests give, either '#' plus an object name or a group caption and a control
// caption, and records a failure naming that path when nothing is found.
class AxisPage : public testing::Test
{
protected:
    template <typename Control = QWidget>
    Control &At(const char *where)
    {
        auto *control = Locate<Control>(m_page, QString::fromUtf8(where));
        EXPECT_NE(control, nullptr) << where;
        return *control;
    }
    QListWidget &List() { return At<QListWidget>("#LBAxes"); }

    // Clicks a button that opens a modal dialog, and lets `use` work the dialog once it is up.
    template <typename Use>
    void OpenDialog(const char *button, Use use)
    {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = true;
            use(*dialog);
        });
        At<QPushButton>(button).click();
        EXPECT_TRUE(opened);
    }

    std::unique_ptr<TChart> m_chart = NewVoltageLikeChart();
    TChartAxisPage m_page{*m_chart};
    // Collects the error messages the page reports, so tests can check that a refused value
    // produced exactly one message.
    ReportedErrors m_errors;
};

// Custom axes are listed after the five standard ones and named by their position among custom
// axes, so after "Custom 0" is removed, the remaining axis is listed as "Custom 0". Deleting moves
// the selection to the entry before the removed one.
TEST_F(AxisPage, ListsTheStandardAxesThenCustomOnesAddedAndRemovedWithTheButtons)
{
    const auto entries = [&] {
        QStringList texts;
        for (int i = 0; i < List().count(); ++i)
            texts << List().item(i)->text();
        return texts;
    };
    EXPECT_EQ(entries(),
              (QStringList{QStringLiteral("Left Axis"), QStringLiteral("Right Axis"), QStringLiteral("Top Axis"),
                           QStringLiteral("Bottom Axis"), QStringLiteral("Depth Axis")}));
    EXPECT_EQ(&m_page.SelectedAxis(), m_chart->LeftAxis());
    EXPECT_FALSE(At("#BDeleteAxis").isEnabled());

    At<QPushButton>("#BAddAxis").click();
    At<QPushButton>("#BAddAxis").click();
    EXPECT_EQ(entries().mid(5), (QStringList{QStringLiteral("Custom 0"), QStringLiteral("Custom 1")}));
    EXPECT_EQ(m_chart->Axes().CustomAxisCount(), 2);
    EXPECT_EQ(&m_page.SelectedAxis(), &m_chart->Axes().CustomAxis(1));
    EXPECT_TRUE(At("#BDeleteAxis").isEnabled());

    m_page.SelectEntry(5);
    At<QPushButton>("#BDeleteAxis").click();
    EXPECT_EQ(m_chart->Axes().CustomAxisCount(), 1);
    EXPECT_EQ(entries().mid(4), (QStringList{QStringLiteral("Depth Axis"), QStringLiteral("Custom 0")}));
    EXPECT_EQ(List().currentRow(), 4) << "the entry before the removed one";
    EXPECT_EQ(&m_page.SelectedAxis(), m_chart->DepthAxis());
}

// The expected enabled state of each control for one list entry: 0 is Left, 3 is Bottom, 4 is
// Depth, and -1 adds a custom axis first.
struct EnableCase
{
    const char *Name;
    int Entry; // -1: a new custom axis
    bool Logarithmic;
    bool DefaultAlignment;
    bool Positions;
    bool CustomOnly;
};

class AxisEnable : public AxisPage, public testing::WithParamInterface<EnableCase>
{};

TEST_P(AxisEnable, FollowsTheKindOfAxis)
{
    const EnableCase &c = GetParam();
    if (c.Entry < 0)
        At<QPushButton>("#BAddAxis").click();
    else
        m_page.SelectEntry(c.Entry);
    EXPECT_EQ(At("Scales/Logarith&mic").isEnabled(), c.Logarithmic);
    EXPECT_EQ(At("Labels/&Default Alignment").isEnabled(), c.DefaultAlignment);
    EXPECT_EQ(At("Position/St&art %:").isEnabled(), c.Positions);
    EXPECT_EQ(At("Position/&Horizontal").isEnabled(), c.CustomOnly);
    EXPECT_EQ(At("Position/&Other side").isEnabled(), c.CustomOnly);
}

// The depth axis has no logarithmic scale and no position controls; only custom axes enable the
// horizontal and other-side choices, and the bottom axis has no default alignment.
const EnableCase EnableCases[] = {
    {"Left", 0, true, true, true, false},
    {"Bottom", 3, true, false, true, false},
    {"Depth", 4, false, false, false, false},
    {"Custom", -1, true, true, true, true},
};

INSTANTIATE_TEST_SUITE_P(Axes, AxisEnable, testing::ValuesIn(EnableCases),
                         [](const testing::TestParamInfo<EnableCase> &info) { return std::string(info.param.Name); });

// Unticking Automatic makes both ends non-automatic and enables the per-end controls. "A&uto" and
// "C&hange..." belong to the maximum and "Cha&nge..." to the minimum, so ticking the maximum's
// Auto disables only the maximum's button.
TEST_F(AxisPage, FixedRangeEnablesTheEndsAndTheirChangeButtons)
{
    auto &autoMaximum = At<QCheckBox>("Scales/A&uto");
    auto &changeMaximum = At("Scales/C&hange...");
    EXPECT_FALSE(autoMaximum.isEnabled());
    EXPECT_FALSE(changeMaximum.isEnabled());

    At<QCheckBox>("Scales/&Automatic").setChecked(false);
    EXPECT_FALSE(m_chart->LeftAxis()->AutomaticMaximum()) << "switching off clears both ends";
    EXPECT_FALSE(m_chart->LeftAxis()->AutomaticMinimum());
    EXPECT_TRUE(autoMaximum.isEnabled());
    EXPECT_FALSE(autoMaximum.isChecked());
    EXPECT_TRUE(changeMaximum.isEnabled());

    autoMaximum.setChecked(true);
    EXPECT_FALSE(changeMaximum.isEnabled());
    EXPECT_TRUE(At("Scales/Cha&nge...").isEnabled());
}

// The page shows the increment in the same form as the dialogs do: the number for a numeric axis
// and the step name for the date-time bottom axis.
TEST_F(AxisPage, ShowsTheIncrementAsTheDialogsDo)
{
    EXPECT_EQ(At<QLabel>("#LAxisIncre").text(), QStringLiteral("0.02"));
    m_page.SelectEntry(3);
    EXPECT_EQ(At<QLabel>("#LAxisIncre").text(), QStringLiteral("One Second"));
}

TEST_F(AxisPage, IncrementDialogOfTheBottomAxisOpensOnOneSecond)
{
    m_page.SelectEntry(3);
    OpenDialog("Scales/&Change...", [](QDialog &dialog) {
        auto *steps = dialog.findChild<QComboBox *>(QStringLiteral("CBSteps"));
        ASSERT_NE(steps, nullptr);
        EXPECT_EQ(steps->currentText(), QStringLiteral("One Second"));
        dialog.reject();
    });
}

// Accepting the dialog writes 0.05 to the axis, and the page label shows the new value at once.
TEST_F(AxisPage, IncrementDialogOfTheVoltageAxisHasOnlyItsEditBox)
{
    OpenDialog("Scales/&Change...", [](QDialog &dialog) {
        EXPECT_FALSE(dialog.findChild<QWidget *>(QStringLiteral("CBSteps"))->isVisible());
        auto *custom = dialog.findChild<QLineEdit *>(QStringLiteral("ECustom"));
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(custom->text(), QStringLiteral("0.02"));
        custom->setText(QStringLiteral("0.05"));
        dialog.accept();
    });
    EXPECT_EQ(m_chart->LeftAxis()->Increment(), 0.05);
    EXPECT_EQ(At<QLabel>("#LAxisIncre").text(), QStringLiteral("0.05"));
}

// A maximum set through the dialog is written to the axis, leaves that end non-automatic, updates
// the label and reports nothing.
TEST_F(AxisPage, AMaximumFromItsDialogFixesThatEnd)
{
    At<QCheckBox>("Scales/&Automatic").setChecked(false);
    m_chart->LeftAxis()->SetMaximum(2);
    m_chart->LeftAxis()->SetMinimum(1);
    OpenDialog("Scales/C&hange...", [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("EMaximum"))->setText(QStringLiteral("2.5"));
        dialog.accept();
    });
    EXPECT_EQ(m_chart->LeftAxis()->Maximum(), 2.5);
    EXPECT_FALSE(m_chart->LeftAxis()->AutomaticMaximum());
    EXPECT_EQ(At<QLabel>("#LAxisMax").text(), QStringLiteral("2.5"));
    EXPECT_TRUE(m_errors.Messages().isEmpty());
}

// A maximum of 1 below the minimum of 2 is refused with one message, and the axis keeps 3.
TEST_F(AxisPage, AMaximumBelowTheMinimumIsRefused)
{
    At<QCheckBox>("Scales/&Automatic").setChecked(false);
    m_chart->LeftAxis()->SetMaximum(3);
    m_chart->LeftAxis()->SetMinimum(2);
    OpenDialog("Scales/C&hange...", [](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("EMaximum"))->setText(QStringLiteral("1"));
        dialog.accept();
    });
    EXPECT_EQ(m_chart->LeftAxis()->Maximum(), 3);
    EXPECT_EQ(m_errors.Messages(), QStringList{QStringLiteral("Axis Maximum Value must be >= Minimum")});
}

TEST_F(AxisPage, ADateTimeLimitBelowOneDayOpensAsATimeOnly)
{
    m_page.SelectEntry(3);
    // Entry 3 is selected again after SetRange, so the page reflects the new range before the
    // minimum's dialog is opened.
    m_chart->BottomAxis()->SetRange(0.25, 0.75);
    m_page.SelectEntry(3);
    // A minimum of 0.25 is below one day, so its dialog hides the date edit and shows only
    // "06:00:00".
    OpenDialog("Scales/Cha&nge...", [](QDialog &dialog) {
        EXPECT_FALSE(dialog.findChild<QWidget *>(QStringLiteral("EMaximum"))->isVisible()) << "no date";
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("EMinimum"))->text(), QStringLiteral("06:00:00"));
        dialog.reject();
    });
}

// Drawing the chart computes the automatic range. After a point is added and the chart is drawn
// again, the wait lets the page refresh the limit label; text still being typed in the title edit
// must survive that refresh unchanged.
TEST_F(AxisPage, LimitsOfAnAutomaticAxisFollowThePointsWithoutTouchingTheControls)
{
    m_page.show();
    m_chart->grab(); // a picture computes the automatic range
    const QString before = At<QLabel>("#LAxisMax").text();
    auto &title = At<QLineEdit>("Title/T&itle:");
    title.setText(QStringLiteral("Volt")); // being typed
    m_chart->SeriesList().At(0)->AddPoint(46000, 9);
    m_chart->grab();
    QTest::qWait(1100);
    EXPECT_NE(At<QLabel>("#LAxisMax").text(), before);
    EXPECT_EQ(title.text(), QStringLiteral("Volt"));
}

// With ',' as the decimal separator and '.' for thousands, the format box shows formats with the
// two separators swapped, and an edited text is swapped back before it is stored: "#.##0,00"
// becomes "#,##0.00".
TEST(AxisFormatBox, SwapsTheLocaleSeparatorsInNumberFormats)
{
    FormatSettings comma = FormatSettings::Posix();
    comma.decimalSeparator = u',';
    comma.thousandsSeparator = u'.';
    const auto chart = NewVoltageLikeChart();
    chart->SetFormats(comma);
    TChartAxisPage page(*chart);
    auto &box = *Locate<QComboBox>(page, QStringLiteral("Labels/Values For&mat:"));
    EXPECT_EQ(box.currentText(), QStringLiteral("#.##0,###"));
    EXPECT_EQ(box.itemText(2), QStringLiteral("0,0"));

    box.setEditText(QStringLiteral("#.##0,00"));
    EXPECT_EQ(chart->LeftAxis()->AxisValuesFormat(), QStringLiteral("#,##0.00"));
}

// Below one day the choices from index 2 on are times of growing precision; beyond a day the list
// starts with the short date format. An axis format that is not among the choices is added as the
// last item and shown as current.
TEST(AxisFormatBox, OffersTimesWithinADayAndDatesBeyondAndAddsTheAxisFormat)
{
    const FormatSettings posix = FormatSettings::Posix();
    EXPECT_EQ(TAxisFormatBox::DateTimeChoices(false, posix).mid(2),
              (QStringList{QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss"), QStringLiteral("hh:mm:ss.zzz")}));
    EXPECT_EQ(TAxisFormatBox::DateTimeChoices(true, posix).first(), posix.shortDateFormat);

    const auto chart = NewVoltageLikeChart();
    chart->BottomAxis()->SetDateTimeFormat(QStringLiteral("hh 'h'"));
    TChartAxisPage page(*chart);
    page.SelectEntry(3);
    auto &box = *Locate<QComboBox>(page, QStringLiteral("Labels/DateTime For&mat:"));
    EXPECT_EQ(box.currentText(), QStringLiteral("hh 'h'"));
    EXPECT_EQ(box.findText(QStringLiteral("hh 'h'")), box.count() - 1);
}

} // namespace
} // namespace kyr::test
