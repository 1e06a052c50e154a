/*
 * Checks that LogLine turns the device table into one semicolon-separated line per time, holding
 * only the enabled monitors' voltage, range, activity and units in monitor order. It also checks
 * that DayFileName and DayFileBanner name and head the day file. Each line case starts from a
 * fresh table and writes readings into every record that must not appear. It then enables the
 * listed monitors with their own readings and compares the line built at 08:05:09 under a comma
 * decimal format.
 */
#include "app/monitor/log_line.h"

#include "comma_decimal_format.h"
#include "support/fake_clock.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

// Gets a TDateTime by setting a test::FakeClock and taking its now.
TDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    test::FakeClock clock;
    clock.Set(year, month, day, hour, minute, second);
    return clock.now;
}

// The readings of one monitor to enable; number is what Devices::Device takes.
struct Monitor
{
    int number;
    double voltage;
    int range;
    double activity;
    const char16_t *units;
};

// name becomes the test's suffix; expected is the whole line, its trailing CRLF included.
struct LineCase
{
    const char *name;
    std::vector<Monitor> enabled;
    const char16_t *expected;
};

class LogLineTest : public testing::TestWithParam<LineCase>
{};

TEST_P(LogLineTest, WritesTheEnabledMonitorsSideBySide)
{
    Devices devices;
    // Readings of disabled monitors must not show up.
    for (TDeviceRecord &device : devices.Records()) {
        device.Voltage = 9.99;
        device.Range = 99;
        device.Activity = 99.9;
        device.Units.SetText(u"Ci/m³");
    }
    // Monitors left out of enabled keep the 9.99, 99 and 99.9 written above, so any of them
    // leaking into the line would show up as such.
    for (const Monitor &monitor : GetParam().enabled) {
        TDeviceRecord &device = devices.Device(monitor.number);
        device.Enabled = 1;
        device.Voltage = monitor.voltage;
        device.Range = monitor.range;
        device.Activity = monitor.activity;
        device.Units.SetText(QStringView(monitor.units));
    }
    EXPECT_EQ(LogLine(devices, At(2024, 3, 7, 8, 5, 9), test::CommaDecimalFormat()), QStringView(GetParam().expected));
}

// The expected lines show how values are written: 1.2345 becomes "1,23", 0.000012345 becomes
// "1,23E-5", 1.006 becomes "1,01" and 999.5 becomes "1E3". Units are cut at the first slash, so
// "mCi/m³/m³" gives "mCi", and an empty unit leaves an empty field. Monitor 2 alone fills the
// first four fields after the time.
INSTANTIATE_TEST_SUITE_P(
    Lines, LogLineTest,
    testing::Values(LineCase{"NoMonitor", {}, u"08:05:09;\r\n"},
                    LineCase{"FirstAndThird",
                             {{1, 1.2345, 2, 0.000012345, u"Ci/m³"}, {3, 0.5, -1, 1234.5, u"Bq/m³"}},
                             u"08:05:09;1,23;2;1,23E-5;Ci;0,5;-1;1,23E3;Bq;\r\n"},
                    LineCase{"OnlySecondUnderTheFirstHeadings", {{2, 0, 0, 5000, u""}}, u"08:05:09;0;0;5E3;;\r\n"},
                    LineCase{
                        "AllFourRoundedAndStripped",
                        {{1, 2.5, 1, 0.0457, u"Ci/m³"},
                         {2, -0.001, 3, 120, u"Bq/m³"},
                         {3, 1.006, 0, 0.0001, u"Ci/m³"},
                         {4, 999.5, 2147483647, -0.00001, u"mCi/m³/m³"}},
                        u"08:05:09;2,5;1;0,0457;Ci;-0,001;3;120;Bq;1,01;0;0,0001;Ci;1E3;2147483647;-1E-5;mCi;\r\n"}),
    [](const testing::TestParamInfo<LineCase> &info) { return std::string(info.param.name); });

// Year, month and day are not padded, and the time of day plays no part: 7 March 2024 at 23:59:59
// gives "2024-3-7.txt".
TEST(DayFileTest, NamesTheFileAfterTheDateWithoutLeadingZeros)
{
    EXPECT_EQ(DayFileName(At(2025, 1, 1, 0, 0, 0)), u"2025-1-1.txt");
    EXPECT_EQ(DayFileName(At(2024, 3, 7, 23, 59, 59)), u"2024-3-7.txt");
    EXPECT_EQ(DayFileName(At(2024, 12, 31, 12, 0, 0)), u"2024-12-31.txt");
}

// Unlike the file name, the banner date is zero-padded day.month.year. The header lists all four
// monitors whatever is enabled, and it has no trailing semicolon, which the data lines do have.
TEST(DayFileTest, BannerHasTitleDateEmptyLineAndHeaderForFourMonitors)
{
    EXPECT_EQ(DayFileBanner(At(2025, 1, 2, 13, 14, 15), test::CommaDecimalFormat()),
              u"KyrGraph Data File\r\n"
              u"Date:  02.01.2025\r\n"
              u"\r\n"
              u"Time;Kyr1 Voltage;Kyr1 Range;Kyr1 Activity;Kyr1 Units;Kyr2 Voltage;Kyr2 Range;Kyr2 Activity;Kyr2 Units;"
              u"Kyr3 Voltage;Kyr3 Range;Kyr3 Activity;Kyr3 Units;Kyr4 Voltage;Kyr4 Range;Kyr4 Activity;Kyr4 Units\r\n");
}

} // namespace
} // namespace kyr
