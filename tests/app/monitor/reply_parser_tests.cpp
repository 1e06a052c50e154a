/*
 * Tests TextFromHTML, which flattens a reply into one "name: value" line per member, and
 * ParseReadings, which reads voltage, range, activity and units back from a box's lines into a
 * device record. The flatten cases show that braces and quotes are dropped, each comma becomes a
 * CRLF and each colon gains a space, inside values too. Each parse case takes its reply through
 * flattening, a FakeReplyBox of the given width and ParseReadings into a record preset to
 * Sentinel. It then compares the return value and every stored reading.
 */
#include "app/monitor/reply_parser.h"

#include "comma_decimal_format.h"
#include "device_readings.h"
#include "support/fake_poll_view.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

struct FlattenCase
{
    const char *name;
    QString reply;
    QString flattened;
};

class TextFromHTMLTest : public testing::TestWithParam<FlattenCase>
{};

TEST_P(TextFromHTMLTest, GivesOneLinePerMember)
{
    EXPECT_EQ(TextFromHTML(GetParam().reply), GetParam().flattened);
}

// The rewrite is purely textual: "12:30" becomes "12: 30" and "1,5" splits over two lines, and of
// the escaped quote only the backslashes remain. Text with none of these characters passes through
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Replies, TextFromHTMLTest,
    testing::Values(
        FlattenCase{"Reading",
                    QStringLiteral(R"({"Device":"TM-1","Voltage":1.0123,"Range":1,"Activity":0.00102,"Units":0})"),
                    QStringLiteral("Device: TM-1\r\nVoltage: 1.0123\r\nRange: 1\r\nActivity: 0.00102\r\nUnits: 0")},
        FlattenCase{"SpacesInTheJsonStay", QStringLiteral(R"({ "a": 1, "b" :2 })"),
                    QStringLiteral(" a:  1\r\n b : 2 ")},
        FlattenCase{"EveryColonAndCommaInValuesToo", QStringLiteral(R"({"t":"12:30","v":"1,5"})"),
                    QStringLiteral("t: 12: 30\r\nv: 1\r\n5")},
        FlattenCase{"NestedBracesAndQuotesGo", QStringLiteral(R"({"o":{"x":"\"y\""}})"), QStringLiteral("o: x: \\y\\")},
        FlattenCase{"PlainText", QStringLiteral("Service Unavailable"), QStringLiteral("Service Unavailable")},
        FlattenCase{"Empty", QString(), QString()}),
    [](const auto &info) { return std::string(info.param.name); });

// parsed is what ParseReadings must return; expected is the record afterwards, starting from
// Sentinel; boxWidth 0 leaves every line whole.
struct ParseCase
{
    const char *name;
    QString reply;
    bool parsed;
    test::DeviceReadings expected;
    FormatSettings format = FormatSettings::Posix();
    qsizetype boxWidth = 0; // 0: no wrapping
};

class ParseReadingsTest : public testing::TestWithParam<ParseCase>
{};

// The reply goes through the same road as in the poll: flattened, shown in a box, read back.
TEST_P(ParseReadingsTest, StoresEveryValueUpToTheFirstThatDoesNotConvert)
{
    const ParseCase &test = GetParam();
    test::FakeReplyBox box(test.boxWidth);
    box.SetText(TextFromHTML(test.reply));
    // Value-initialised, then preset to Sentinel, so any reading the parse leaves alone can be
    // told from one it wrote.
    TDeviceRecord device{};
    test::SetReadings(device, test::Sentinel);

    EXPECT_EQ(ParseReadings(box.Lines(), device, test.format), test.parsed);
    EXPECT_EQ(test::ReadingsOf(device), test.expected);
}

// The units text left in a record whose units code did not convert.
const QString Unset = test::Sentinel.units;
const QString Curie = QStringLiteral("Ci/m³");
const QString Becquerel = QStringLiteral("Bq/m³");

const QString MonitorReply
    = QStringLiteral(R"({"Name":"Kyr","Voltage":1.2345,"Range":2,"Activity":0.000012345,"Units":1})");
// Units code 1 gives Becquerel; the decimal readings must come through unchanged under each locale
// below.
const test::DeviceReadings MonitorReadings{1.2345, 2, 0.000012345, Becquerel, 2};

// Builds the number format from a QLocale of the given name, such as "de_DE".
FormatSettings Locale(const char *name)
{
    return FormatSettings::FromLocale(QLocale(QString::fromLatin1(name)));
}

// The first line is never read; Voltage, Range, Activity and Units must follow in that order, each
// under its exact label, and storing stops at the first value that does not convert. A lowercase
// "range" therefore stores only the voltage, and a first line out of place stores nothing. A
// trailing space spoils the integer range but not the voltage before it. A units code other than 0
// or 1 returns false yet keeps the other three values, while "$1F" and "0x1" do convert. At width
// 14, "SerialNumber: 12345" wraps, so "12345" lands where Voltage is expected.
INSTANTIATE_TEST_SUITE_P(
    Replies, ParseReadingsTest,
    testing::Values(
        ParseCase{"UnitsCode0",
                  QStringLiteral(R"({"Device":"TM-1","Voltage":1.5,"Range":2,"Activity":0.00125,"Units":0})"),
                  true,
                  {1.5, 2, 0.00125, Curie, 2}},
        ParseCase{"UnitsCode1",
                  QStringLiteral(R"({"Device":"TM-1","Voltage":-0.25,"Range":-3,"Activity":4.625e+07,"Units":1})"),
                  true,
                  {-0.25, -3, 4.625e7, Becquerel, 2}},
        ParseCase{"UnitsCode2LeavesTheUnitsButKeepsTheRest",
                  QStringLiteral(R"({"D":0,"Voltage":1.5,"Range":2,"Activity":3,"Units":2})"),
                  false,
                  {1.5, 2, 3.0, Unset, 2}},
        ParseCase{"NegativeUnitsCode",
                  QStringLiteral(R"({"D":0,"Voltage":1.5,"Range":2,"Activity":3,"Units":-1})"),
                  false,
                  {1.5, 2, 3.0, Unset, 2}},
        ParseCase{"HugeUnitsCode",
                  QStringLiteral(R"({"D":0,"Voltage":1.5,"Range":2,"Activity":3,"Units":99999999999})"),
                  false,
                  {1.5, 2, 3.0, Unset, 2}},
        ParseCase{"FurtherMembersAndHexRange",
                  QStringLiteral(R"({"D":0,"Voltage":1,"Range":$1F,"Activity":2,"Units":0x1,"Extra":"x"})"),
                  true,
                  {1.0, 31, 2.0, Becquerel, 2}},
        ParseCase{"SpacesAfterColonsAndCommas",
                  QStringLiteral(R"({"D": 0, "Voltage": 1.5, "Range": 2, "Activity": 3, "Units": 1})"),
                  true,
                  {1.5, 2, 3.0, Becquerel, 2}},
        ParseCase{"FewerThanFiveLinesStoresTheLinesBeforeTheGap",
                  QStringLiteral(R"({"D":0,"Voltage":1.5,"Range":2})"),
                  false,
                  {1.5, 2, -9.0, Unset, 2}},
        ParseCase{"OnlyTheFirstMember", QStringLiteral(R"({"Voltage":1.5})"), false, test::Sentinel},
        ParseCase{"EmptyBody", QString(), false, test::Sentinel},
        ParseCase{"MembersOutOfOrder", QStringLiteral(R"({"D":0,"Range":2,"Voltage":1.5,"Activity":3,"Units":0})"),
                  false, test::Sentinel},
        ParseCase{"NamesAreCaseSensitive",
                  QStringLiteral(R"({"D":0,"Voltage":1.5,"range":2,"Activity":3,"Units":0})"),
                  false,
                  {1.5, -9, -9.0, Unset, 2}},
        ParseCase{"SpaceBeforeAColon", QStringLiteral(R"({"D":0,"Voltage" :1.5,"Range":2,"Activity":3,"Units":0})"),
                  false, test::Sentinel},
        ParseCase{"SpaceAfterAnInteger",
                  QStringLiteral(R"({"D":0,"Voltage":1.5 ,"Range":2 ,"Activity":3,"Units":0})"),
                  false,
                  {1.5, -9, -9.0, Unset, 2}},
        ParseCase{"QuotedNumbersConvertToo",
                  QStringLiteral(R"({"D":0,"Voltage":"1.5","Range":"2","Activity":"3","Units":"0"})"),
                  true,
                  {1.5, 2, 3.0, Curie, 2}},
        // Monitors write JSON numbers, with a decimal point, also for a lab whose locale writes a comma.
        ParseCase{"CLocaleTakesDecimalPoints", MonitorReply, true, MonitorReadings, Locale("C")},
        ParseCase{"GermanLocaleTakesDecimalPoints", MonitorReply, true, MonitorReadings, Locale("de_DE")},
        ParseCase{"FrenchLocaleTakesDecimalPoints", MonitorReply, true, MonitorReadings, Locale("fr_FR")},
        ParseCase{"CommaLocaleTakesWholeNumbers",
                  QStringLiteral(R"({"D":0,"Voltage":2,"Range":2,"Activity":3e-5,"Units":0})"),
                  true,
                  {2.0, 2, 3e-5, Curie, 2},
                  test::CommaDecimalFormat()},
        ParseCase{"NarrowBoxKeepsShortLines",
                  QStringLiteral(R"({"D":0,"Voltage":1.5,"Range":2,"Activity":3,"Units":0})"),
                  true,
                  {1.5, 2, 3.0, Curie, 2},
                  FormatSettings::Posix(),
                  12},
        ParseCase{"LineWithoutItsLabelIsNoReading",
                  QStringLiteral(R"({"SerialNumber":12345,"Voltage":1.5,"Range":2,"Activity":3,"Units":0})"), false,
                  test::Sentinel, FormatSettings::Posix(), 14}, // "SerialNumber: " and "12345"
        ParseCase{"WrappedFirstLineShiftsTheRest",
                  QStringLiteral(
                      R"({"Device":"a-name-too-long-for-the-box","Voltage":1.5,"Range":2,"Activity":3,"Units":0})"),
                  false, test::Sentinel, FormatSettings::Posix(), 20}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace kyr
