// The limit dialog: dates and times on a date-time axis, a number on a numeric one, refused texts,
// and what the axis page's maximum and minimum buttons write.
#include "axis_dialog_fixture.h"

#include "chart/editor/axis_max_min_dialog.h"

#include <QLabel>

#include <optional>

namespace kyr::test {
namespace {

// Fixture holding one TAxisMaxMin with POSIX format settings. On a date-time axis the edit named
// EMaximum holds the date and EMinimum holds the time; on a numeric axis EMaximum holds the
// number.
class AxisMaxMinTest : public AxisDialogTest
{
protected:
    void Show(bool isDateTime, double value)
    {
        dialog.SetDialogIsDateTime(isDateTime);
        dialog.SetDialogValue(value);
        dialog.show();
    }

    QLineEdit &dateEdit() { return Find<QLineEdit>(dialog, "EMaximum"); }
    QLineEdit &timeEdit() { return Find<QLineEdit>(dialog, "EMinimum"); }

    TAxisMaxMin dialog{FormatSettings::Posix()};
};

// A value of 0.25, which is below one day, opens as a time only: the date edit and its label are
// hidden and the time reads 06:00:00. Typing "18:30" gives 18.5 hours, which is 18.5 / 24 of a
// day.
TEST_F(AxisMaxMinTest, ATimeOfDayOpensWithoutTheDate)
{
    Show(true, 0.25);
    EXPECT_FALSE(dateEdit().isVisible());
    EXPECT_FALSE(Find<QLabel>(dialog, "Label1").isVisible());
    EXPECT_TRUE(timeEdit().isVisible());
    EXPECT_EQ(timeEdit().text(), QStringLiteral("06:00:00"));
    EXPECT_EQ(timeEdit().toolTip(), QStringLiteral("Enter Time"));
    ExpectControlsFit(dialog);

    timeEdit().setText(QStringLiteral("18:30"));
    ClickOk(dialog);
    EXPECT_DOUBLE_EQ(dialog.DialogValue(), 18.5 / 24);
}

TEST_F(AxisMaxMinTest, ADateTimeOpensWithDateAndTime)
{
    // 7 March 2026 at 13:05:09 shows in the POSIX short date as "3/7/26" and in the long time
    // format as "13:05:09".
    const double value = EncodeDate(2026, 3, 7) + EncodeTime(13, 5, 9, 0);
    Show(true, value);
    EXPECT_EQ(Find<QLabel>(dialog, "Label1").text(), QStringLiteral("&Date:"));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("3/7/26"));
    EXPECT_EQ(dateEdit().toolTip(), QStringLiteral("Enter Date"));
    EXPECT_EQ(Find<QLabel>(dialog, "Label2").text(), QStringLiteral("&Time:"));
    EXPECT_EQ(timeEdit().text(), QStringLiteral("13:05:09"));
    ExpectControlsFit(dialog);
    SaveScreenshot(dialog, QStringLiteral("axis_max_min_date_time"));

    // The date and time texts are read together: an empty time means midnight, while an
    // out-of-range hour or an ISO-style date is refused, with the message quoting both texts
    // joined by one space.
    const struct
    {
        const char *date;
        const char *time;
        std::optional<double> value;
        const char *error;
    } cases[] = {
        {"3/8/26", "12:00:00", EncodeDate(2026, 3, 8) + 0.5, nullptr},
        {"12/31/1999", "", EncodeDate(1999, 12, 31), nullptr},
        {"3/8/26", "25:00:00", std::nullopt, "Incorrect value. Reason: '3/8/26 25:00:00' is not a valid date and time"},
        {"2026-03-08", "12:00:00", std::nullopt,
         "Incorrect value. Reason: '2026-03-08 12:00:00' is not a valid date and time"},
    };
    for (const auto &c : cases) {
        errors.Messages.clear();
        dateEdit().setText(QString::fromLatin1(c.date));
        timeEdit().setText(QString::fromLatin1(c.time));
        ClickOk(dialog);
        if (c.value) {
            EXPECT_TRUE(errors.Messages.isEmpty()) << c.date;
            EXPECT_DOUBLE_EQ(dialog.DialogValue(), *c.value) << c.date;
            // An accepted case closes the dialog, so it is shown again for the next case; a
            // refused case leaves it open.
            dialog.show();
        } else {
            EXPECT_EQ(errors.Messages, QStringList{QString::fromLatin1(c.error)}) << c.date;
            EXPECT_TRUE(dialog.isVisible()) << c.date << ": the dialog stays open";
        }
    }
}

// On a numeric axis the date edit becomes the value edit, with a "Value:" label, no tooltip and
// the time edit hidden.
TEST_F(AxisMaxMinTest, ANumericAxisAsksForAValue)
{
    Show(false, 2.5);
    EXPECT_EQ(Find<QLabel>(dialog, "Label1").text(), QStringLiteral("Value:"));
    EXPECT_EQ(dateEdit().text(), QStringLiteral("2.5"));
    EXPECT_TRUE(dateEdit().toolTip().isEmpty());
    EXPECT_FALSE(timeEdit().isVisible());
    EXPECT_FALSE(Find<QLabel>(dialog, "Label2").isVisible());
    ExpectControlsFit(dialog);
    SaveScreenshot(dialog, QStringLiteral("axis_max_min_numeric"));

    dateEdit().setText(QStringLiteral("abc"));
    ClickOk(dialog);
    EXPECT_EQ(errors.Messages, QStringList{QStringLiteral("Incorrect value. Reason: 'abc' is not a valid number")});
    EXPECT_TRUE(dialog.isVisible());
    // Exponent notation is accepted and the dialog allows a negative limit: "-1e-3" closes it with
    // -0.001.
    dateEdit().setText(QStringLiteral("-1e-3"));
    ClickOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.DialogValue(), -0.001);
}

// Pressing OK on unchanged texts returns the exact original value, milliseconds included, instead
// of re-reading the shown texts.
TEST_F(AxisMaxMinTest, UntouchedTextsKeepTheValueTheyShow)
{
    // Milliseconds and a year of another century than the two-digit year suggests.
    const double value = EncodeDate(1925, 6, 1) + EncodeTime(10, 20, 30, 456);
    Show(true, value);
    ClickOk(dialog);
    EXPECT_EQ(dialog.DialogValue(), value);

    // Changing the time keeps the century of the date shown.
    dialog.show();
    timeEdit().setText(QStringLiteral("11:00:00"));
    ClickOk(dialog);
    EXPECT_DOUBLE_EQ(dialog.DialogValue(), EncodeDate(1925, 6, 1) + EncodeTime(11, 0, 0, 0));
}

// Both limit buttons name the axis in the dialog caption, taken from the title caption when one is
// set ("Minimum Voltage (V)"), write the entered limit, and leave that end non-automatic.
TEST_F(AxisMaxMinTest, TheAxisPageButtonsWriteTheLimitAndLeaveItFixed)
{
    bottom().SetAutomatic(false);
    // The minimum is 7 March 2026 at 06:00, so entering "3/8/26" with "06:00:00" lands exactly one
    // day later, at minimum + 1.
    const double minimum = EncodeDate(2026, 3, 7) + 0.25;
    bottom().SetMaximum(minimum + 2);
    bottom().SetMinimum(minimum);
    WhenModalOpens([](QWidget &opened) {
        EXPECT_EQ(opened.windowTitle(), QStringLiteral("Maximum Bottom Axis"));
        Find<QLineEdit>(opened, "EMaximum").setText(QStringLiteral("3/8/26"));
        Find<QLineEdit>(opened, "EMinimum").setText(QStringLiteral("06:00:00"));
        ClickOk(opened);
    });
    EXPECT_TRUE(EditAxisMaximum(nullptr, bottom()));
    EXPECT_EQ(bottom().Maximum(), minimum + 1);
    EXPECT_FALSE(bottom().AutomaticMaximum());

    left().Title()->SetCaption(QStringLiteral("Voltage (V)"));
    WhenModalOpens([](QWidget &opened) {
        EXPECT_EQ(opened.windowTitle(), QStringLiteral("Minimum Voltage (V)"));
        // The left axis of the test chart starts with a minimum of -0.5, which the dialog shows in
        // the EMaximum edit because it is numeric.
        EXPECT_EQ(Find<QLineEdit>(opened, "EMaximum").text(), QStringLiteral("-0.5"));
        Find<QLineEdit>(opened, "EMaximum").setText(QStringLiteral("-1"));
        ClickOk(opened);
    });
    EXPECT_TRUE(EditAxisMinimum(nullptr, left()));
    EXPECT_EQ(left().Minimum(), -1);
    EXPECT_TRUE(errors.Messages.isEmpty());
}

// The axis, not the dialog, enforces the order of its limits: a maximum of -1 below the minimum of
// -0.5, or a minimum of 3 above the maximum of 2.5, makes the edit call return false, report the
// rule and keep the old limit.
TEST_F(AxisMaxMinTest, AMaximumBelowTheMinimumIsRefusedByTheAxis)
{
    WhenModalOpens([](QWidget &opened) {
        Find<QLineEdit>(opened, "EMaximum").setText(QStringLiteral("-1"));
        ClickOk(opened);
    });
    EXPECT_FALSE(EditAxisMaximum(nullptr, left()));
    EXPECT_EQ(errors.Messages, QStringList{QStringLiteral("Axis Maximum Value must be >= Minimum")});
    EXPECT_EQ(left().Maximum(), 2.5);

    // Cleared so that the second check sees only the message from the minimum dialog.
    errors.Messages.clear();
    WhenModalOpens([](QWidget &opened) {
        Find<QLineEdit>(opened, "EMaximum").setText(QStringLiteral("3"));
        ClickOk(opened);
    });
    EXPECT_FALSE(EditAxisMinimum(nullptr, left()));
    EXPECT_EQ(errors.Messages, QStringList{QStringLiteral("Axis Minimum Value must be <= Maximum")});
    EXPECT_EQ(left().Minimum(), -0.5);
}

} // namespace
} // namespace kyr::test
