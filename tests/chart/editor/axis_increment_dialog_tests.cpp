// The increment dialog: how it opens on date-time and numeric axes, the switching between standard
// steps and custom values, reading custom texts, and what the axis page's button writes.
#include "axis_dialog_fixture.h"

#include "chart/axes/time_steps.h"
#include "chart/editor/axis_increment_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <optional>

namespace kyr::test {
namespace {

// Fixture holding one TAxisIncrement built with POSIX format settings, plus accessors that look up
// its controls by object name so each test reads and works the dialog's widgets directly.
class AxisIncrementTest : public AxisDialogTest
{
protected:
    // Opens the dialog (without blocking) as the axis page would on a date-time axis.
    void ShowDateTime(double value, bool exact)
    {
        dialog.SetDialogIsDateTime(true);
        dialog.SetDialogExact(exact);
        dialog.SetDialogValue(value);
        dialog.SetDialogStep(FindTimeStep(value));
        dialog.show();
    }

    QCheckBox &exactBox() { return Find<QCheckBox>(dialog, "CBExact"); }
    QGroupBox &choice() { return Find<QGroupBox>(dialog, "RadioGroup1"); }
    // Index 0 is the Standard button and index 1 the Custom button, in the order findChildren
    // returns them; the tests rely on that order throughout.
    QRadioButton &radio(int index) { return *choice().findChildren<QRadioButton *>().at(index); }
    QComboBox &steps() { return Find<QComboBox>(dialog, "CBSteps"); }
    QLineEdit &custom() { return Find<QLineEdit>(dialog, "ECustom"); }

    TAxisIncrement dialog{FormatSettings::Posix()};
};

// The standard path: a value equal to a table step with exact on opens on Standard, and OK returns
// the table step's days rather than anything read from the edit.
TEST_F(AxisIncrementTest, BottomAxisOpensOnTheStandardStepOneSecond)
{
    ShowDateTime(DesignedOneSecond, true);
    EXPECT_TRUE(radio(0).isChecked());
    EXPECT_EQ(radio(0).text(), QStringLiteral("&Standard:"));
    EXPECT_EQ(steps().currentText(), QStringLiteral("One Second"));
    EXPECT_TRUE(steps().isEnabled());
    // The combo lists every entry of the time-step table, so its count equals TimeStepCount.
    EXPECT_EQ(steps().count(), TimeStepCount);
    EXPECT_TRUE(exactBox().isVisible());
    EXPECT_TRUE(exactBox().isChecked());
    EXPECT_TRUE(exactBox().isEnabled());
    // While Standard is chosen, the custom edit stays empty and disabled; its tooltip still
    // describes the optional day count followed by a time.
    EXPECT_TRUE(custom().text().isEmpty());
    EXPECT_FALSE(custom().isEnabled());
    EXPECT_EQ(custom().toolTip(), QStringLiteral("Enter [Number of Days] [hh:mm:ss]"));
    ExpectControlsFit(dialog);
    SaveScreenshot(dialog, QStringLiteral("axis_increment_standard"));

    ClickOk(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The expected value is TimeStepTable[1].Days, so table entry 1 must be the step the combo
    // names "One Second".
    EXPECT_EQ(dialog.DialogValue(), TimeStepTable[1].Days);
    EXPECT_TRUE(dialog.DialogExact());
}

// SetDialogIsDateTime is never called, so the dialog opens as numeric: the radio group, the step
// list and the exact box are hidden, and only the edit holds the value, written as a plain number.
TEST_F(AxisIncrementTest, ANumericAxisShowsOnlyTheValueBesideTheButtons)
{
    dialog.SetDialogValue(0.02);
    dialog.SetDialogStep(FindTimeStep(0.02));
    dialog.show();
    EXPECT_FALSE(choice().isVisible());
    EXPECT_FALSE(steps().isVisible());
    EXPECT_FALSE(exactBox().isVisible());
    EXPECT_TRUE(custom().isEnabled());
    EXPECT_EQ(custom().text(), QStringLiteral("0.02"));
    EXPECT_TRUE(custom().toolTip().isEmpty());
    // With the step controls hidden, the edit is moved up to the row of the OK button, and its
    // label moves with it, staying above that button's bottom edge.
    const QWidget &ok = Find<QWidget>(dialog, "BitBtn1");
    EXPECT_EQ(custom().y(), ok.y());
    EXPECT_LT(Find<QLabel>(dialog, "Label1").y(), ok.geometry().bottom()) << "the label moves with the edit";
    ExpectControlsFit(dialog);
    SaveScreenshot(dialog, QStringLiteral("axis_increment_numeric"));

    // On a numeric axis the text is read as a plain number, so "0.5" becomes 0.5.
    custom().setText(QStringLiteral("0.5"));
    ClickOk(dialog);
    EXPECT_EQ(dialog.DialogValue(), 0.5);
}

// Three ways a date-time value opens on Custom: exact is off, the value matches no table step, or
// the value is zero. The edit then shows days and a time, for example 2.25 as "2 06:00:00" (2 days
// plus 0.25 × 24 = 6 hours), while zero shows "00:00:01".
TEST_F(AxisIncrementTest, ADateTimeValueThatIsNoExactStepOpensOnCustom)
{
    const struct
    {
        const char *name;
        double value;
        bool exact;
        const char *text;
    } cases[] = {
        {"exact off", DesignedOneSecond, false, "00:00:01"},
        {"no standard step", 2.25, true, "2 06:00:00"},
        {"no increment", 0, true, "00:00:01"},
    };
    for (const auto &c : cases) {
        // Each case builds its own dialog so that the selection and texts left by one case cannot
        // carry over into the next.
        TAxisIncrement fresh(FormatSettings::Posix());
        fresh.SetDialogIsDateTime(true);
        fresh.SetDialogExact(c.exact);
        fresh.SetDialogValue(c.value);
        fresh.SetDialogStep(FindTimeStep(c.value));
        fresh.show();
        const auto &custom = Find<QLineEdit>(fresh, "ECustom");
        const auto &steps = Find<QComboBox>(fresh, "CBSteps");
        EXPECT_TRUE(Find<QGroupBox>(fresh, "RadioGroup1").findChildren<QRadioButton *>().at(1)->isChecked()) << c.name;
        EXPECT_EQ(custom.text(), QString::fromLatin1(c.text)) << c.name;
        EXPECT_TRUE(custom.isEnabled()) << c.name;
        // With Custom chosen, the combo has no current step (index -1) and is disabled; the exact
        // box is disabled too but keeps whatever checked state it was given.
        EXPECT_EQ(steps.currentIndex(), -1) << c.name;
        EXPECT_FALSE(steps.isEnabled()) << c.name;
        EXPECT_FALSE(Find<QCheckBox>(fresh, "CBExact").isEnabled()) << c.name;
        EXPECT_EQ(Find<QCheckBox>(fresh, "CBExact").isChecked(), c.exact) << c.name;
    }
}

TEST_F(AxisIncrementTest, SwitchingBetweenStandardAndCustom)
{
    ShowDateTime(DesignedOneSecond, true);

    // Choosing Custom disables the step list and the exact box and clears exact, both on the box
    // and in DialogExact, and it fills the edit with the current value as text.
    radio(1).click(); // Custom
    EXPECT_FALSE(steps().isEnabled());
    EXPECT_FALSE(exactBox().isEnabled());
    EXPECT_FALSE(exactBox().isChecked());
    EXPECT_FALSE(dialog.DialogExact());
    EXPECT_TRUE(custom().isEnabled());
    EXPECT_EQ(custom().text(), QStringLiteral("00:00:01"));

    // Returning to Standard ticks exact again and restores the step that was current before.
    radio(0).click(); // Standard
    EXPECT_TRUE(steps().isEnabled());
    EXPECT_TRUE(exactBox().isChecked());
    EXPECT_TRUE(dialog.DialogExact());
    EXPECT_FALSE(custom().isEnabled());
    EXPECT_EQ(steps().currentText(), QStringLiteral("One Second"));

    // DialogStep follows the combo as soon as the index changes, without waiting for OK.
    steps().setCurrentIndex(7);
    EXPECT_EQ(dialog.DialogStep(), 7);

    // Unticking the exact box has the same effect as choosing Custom.
    exactBox().click(); // unticking chooses Custom
    EXPECT_TRUE(radio(1).isChecked());
    EXPECT_FALSE(dialog.DialogExact());
    EXPECT_FALSE(steps().isEnabled());

    // The step picked earlier (index 7, "Five Minutes") survives the trip through Custom, and OK
    // returns that table entry's days with exact on.
    radio(0).click();
    EXPECT_EQ(steps().currentText(), QStringLiteral("Five Minutes")) << "the step chosen before";
    ClickOk(dialog);
    EXPECT_EQ(dialog.DialogValue(), TimeStepTable[7].Days);
    EXPECT_TRUE(dialog.DialogExact());
}

// A value of 0.3 with exact off opens on Custom with no matching step, so choosing Standard falls
// back to the first table step, index 0.
TEST_F(AxisIncrementTest, StandardStartsOnTheFirstStepWhenTheValueIsNone)
{
    ShowDateTime(0.3, false);
    radio(0).click();
    EXPECT_EQ(steps().currentIndex(), 0);
    EXPECT_EQ(dialog.DialogStep(), 0);
}

// Worked readings: "2 06:00:00" is 2 + 6/24 = 2.25 days, "12:00:00" alone is 0.5, " 3 " is trimmed
// to 3, and "1 12:00" accepts hh:mm as 1.5. Each error message quotes the part that failed: the
// day token, the time token, or the whole text when it is a single token.
TEST_F(AxisIncrementTest, CustomTextsReadAsDaysAndTimes)
{
    const struct
    {
        const char *text;
        std::optional<double> days;
        const char *error;
    } cases[] = {
        {"2 06:00:00", 2.25, nullptr},
        {"0.5", 0.5, nullptr},
        {"12:00:00", 0.5, nullptr},
        {" 3 ", 3.0, nullptr},
        {"1 12:00", 1.5, nullptr},
        {"abc", std::nullopt, "Incorrect value. Reason: 'abc' is not a valid number"},
        {"2 noon", std::nullopt, "Incorrect value. Reason: 'noon' is not a valid time"},
        {"x 06:00:00", std::nullopt, "Incorrect value. Reason: 'x' is not a valid number"},
        {"25:00:00", std::nullopt, "Incorrect value. Reason: '25:00:00' is not a valid number"},
    };
    for (const auto &c : cases) {
        // The error list collects messages across cases, so it is cleared before each one.
        errors.Messages.clear();
        TAxisIncrement fresh(FormatSettings::Posix());
        fresh.SetDialogIsDateTime(true);
        fresh.SetDialogValue(DesignedOneSecond);
        fresh.show();
        Find<QLineEdit>(fresh, "ECustom").setText(QString::fromLatin1(c.text));
        ClickOk(fresh);
        if (c.days) {
            EXPECT_TRUE(errors.Messages.isEmpty()) << c.text;
            EXPECT_EQ(fresh.result(), QDialog::Accepted) << c.text;
            EXPECT_DOUBLE_EQ(fresh.DialogValue(), *c.days) << c.text;
        } else {
            EXPECT_EQ(errors.Messages, QStringList{QString::fromLatin1(c.error)}) << c.text;
            EXPECT_TRUE(fresh.isVisible()) << c.text << ": the dialog stays open";
            EXPECT_EQ(fresh.DialogValue(), DesignedOneSecond) << c.text;
        }
    }
}

TEST_F(AxisIncrementTest, AnUntouchedTextKeepsTheValueItShows)
{
    // 1.5 seconds shows as 00:00:01 (the long time format has whole seconds).
    const double value = 1.5 * kOneSecond;
    ShowDateTime(value, false);
    // OK with the text left untouched returns the original 1.5 seconds rather than re-reading the
    // shown "00:00:01", which would give one second.
    ClickOk(dialog);
    EXPECT_EQ(dialog.DialogValue(), value);
}

// Three rounds through EditAxisIncrement on the bottom axis: a standard step writes the increment
// with exact on, a custom text writes it with exact off, and Cancel returns false and writes
// nothing.
TEST_F(AxisIncrementTest, TheAxisPageButtonWritesIncrementAndExact)
{
    WhenModalOpens([](QWidget &opened) {
        EXPECT_EQ(opened.windowTitle(), QStringLiteral("Desired Bottom Axis Increment"));
        auto &steps = Find<QComboBox>(opened, "CBSteps");
        EXPECT_EQ(steps.currentText(), QStringLiteral("One Second"));
        // Picks table entry 3, which must then become the axis increment once the dialog is
        // accepted.
        steps.setCurrentIndex(3);
        ClickOk(opened);
    });
    EXPECT_TRUE(EditAxisIncrement(nullptr, bottom()));
    EXPECT_EQ(bottom().Increment(), TimeStepTable[3].Days);
    EXPECT_TRUE(bottom().ExactDateTime());

    WhenModalOpens([](QWidget &opened) {
        Find<QGroupBox>(opened, "RadioGroup1").findChildren<QRadioButton *>().at(1)->click();
        // "1 12:00:00" reads as 1 day plus 12 hours, which is 1.5 days.
        Find<QLineEdit>(opened, "ECustom").setText(QStringLiteral("1 12:00:00"));
        ClickOk(opened);
    });
    EXPECT_TRUE(EditAxisIncrement(nullptr, bottom()));
    EXPECT_EQ(bottom().Increment(), 1.5);
    EXPECT_FALSE(bottom().ExactDateTime()) << "exact steps, not the custom value, are exact";

    WhenModalOpens([](QWidget &opened) {
        Find<QLineEdit>(opened, "ECustom").setText(QStringLiteral("7"));
        // Cancel drops the typed "7", so the increment stays 1.5 and no error is reported.
        ClickCancel(opened);
    });
    EXPECT_FALSE(EditAxisIncrement(nullptr, bottom()));
    EXPECT_EQ(bottom().Increment(), 1.5);
    EXPECT_TRUE(errors.Messages.isEmpty());
}

// The numeric left axis opens showing 0.02. The dialog itself accepts "-1" as a number, but the
// axis refuses it, so EditAxisIncrement returns false, reports the rule and keeps 0.02.
TEST_F(AxisIncrementTest, TheAxisRefusesANegativeIncrement)
{
    WhenModalOpens([](QWidget &opened) {
        EXPECT_EQ(Find<QLineEdit>(opened, "ECustom").text(), QStringLiteral("0.02"));
        Find<QLineEdit>(opened, "ECustom").setText(QStringLiteral("-1"));
        ClickOk(opened);
    });
    EXPECT_FALSE(EditAxisIncrement(nullptr, left()));
    EXPECT_EQ(errors.Messages, QStringList{QStringLiteral("Axis increment must be >= 0")});
    EXPECT_EQ(left().Increment(), 0.02);
}

} // namespace
} // namespace kyr::test
