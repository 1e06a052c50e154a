// The increment as the axis page shows it, and the names the axis dialogs give an axis.
#include "chart/axes/chart_axes.h"
#include "chart/axes/chart_axis.h"
#include "chart/editor/axis_dialog_texts.h"
#include "chart/render/chart.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// Numeric axes format the value and ignore exact; date-time axes with exact on name a standard
// step, and otherwise show days and a time. For example, 0.3 of a day is 7.2 hours, shown as
// 07:12:00 with no step name; 2.25 days shows 2 06:00:00; whole days show only the count; a zero
// or negative increment shows one second.
TEST(IncrementTextTest, ShowsStepNamesDaysAndTimesOrTheFormattedNumber)
{
    const struct
    {
        const char *name;
        bool isDateTime;
        bool exact;
        const char *format;
        double value;
        const char *text;
    } cases[] = {
        {"numeric axis in its format", false, false, "#,##0.###", 0.02, "0.02"},
        {"numeric axis ignores exact", false, true, "#,##0.00", 1234.5, "1,234.50"},
        {"the program's bottom axis", true, true, "", 1.15740740740741e-05, "One Second"},
        {"six hours exactly", true, true, "", 0.25, "Six Hours"},
        {"one year exactly", true, true, "", 365, "One Year"},
        {"no standard step", true, true, "", 0.3, "07:12:00"},
        {"one second, not exact", true, false, "", kOneSecond, "00:00:01"},
        {"half a day, not exact", true, false, "", 0.5, "12:00:00"},
        {"days and a time", true, false, "", 2.25, "2 06:00:00"},
        {"whole days", true, false, "", 3, "3"},
        {"one day is a day, not midnight", true, false, "", 1, "1"},
        {"days beyond the table", true, true, "", 400, "400"},
        {"no increment shows one second", true, true, "", 0, "00:00:01"},
        {"a negative value shows one second", true, false, "", -2, "00:00:01"},
    };
    // Posix formats use '.' for decimals, ',' for thousands and ':' in times, as the expected
    // texts show.
    const FormatSettings formats = FormatSettings::Posix();
    for (const auto &c : cases)
        EXPECT_EQ(IncrementText(c.isDateTime, c.exact, QString::fromLatin1(c.format), c.value, formats),
                  QString::fromLatin1(c.text))
            << c.name;
}

TEST(IncrementTextTest, FollowsTheLocale)
{
    FormatSettings formats = FormatSettings::Posix();
    formats.decimalSeparator = u',';
    formats.thousandsSeparator = u'.';
    formats.timeSeparator = u'.';
    EXPECT_EQ(IncrementText(false, false, QStringLiteral("#,##0.###"), 1234.5, formats), QStringLiteral("1.234,5"));
    // 1.5 days gives 1 day and 12 hours, with the locale's '.' as the time separator.
    EXPECT_EQ(IncrementText(true, false, QString(), 1.5, formats), QStringLiteral("1 12.00.00"));
}

TEST(AxisDisplayNameTest, TitleCaptionOrTheAxisPlace)
{
    TChart chart;
    TChartAxes &axes = chart.Axes();
    TChartAxis &custom = axes.AddCustomAxis();
    // A custom axis that is horizontal and on the other side is named Top Axis, the same as the
    // top axis itself.
    custom.SetHorizontal(true);
    custom.SetOtherSide(true);
    const struct
    {
        TChartAxis &axis;
        const char *name;
    } cases[] = {
        {axes.Bottom(), "Bottom Axis"}, {axes.Top(), "Top Axis"},     {axes.Left(), "Left Axis"},
        {axes.Right(), "Right Axis"},   {axes.Depth(), "Depth Axis"}, {custom, "Top Axis"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AxisDisplayName(c.axis), QString::fromLatin1(c.name)) << c.name;

    // A title caption takes the place of the positional name.
    axes.Left().Title()->SetCaption(QStringLiteral("Voltage (V)"));
    EXPECT_EQ(AxisDisplayName(axes.Left()), QStringLiteral("Voltage (V)"));
}

} // namespace
} // namespace kyr::test
