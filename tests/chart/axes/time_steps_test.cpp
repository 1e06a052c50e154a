// The step sequences of the axes: nice numeric steps, the standard time steps and calendar steps.
#include "chart/axes/nice_step.h"
#include "chart/axes/time_steps.h"
#include "platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kyr::test {
namespace {

// Differs from 1.0 / 86400 only in its last digits; the lookups below map it to the same
// one-second entry, index 1, so they must tolerate that rounding.
constexpr double OneSecond = 1.15740740740741e-05; // as the chart settings write it

// Each step moves to the next of 1, 2 and 5 times a power of ten, and a value between them rises
// to the one above: 3 gives 5, 1.5 gives 2, 7 gives 10 and 0.05 gives 0.1.
TEST(NextNiceStepTest, RunsAlongOneTwoFiveOfEveryDecade)
{
    const struct
    {
        double step;
        double next;
    } cases[] = {{1, 2},       {2, 5},     {3, 5},     {5, 10},  {10, 20}, {0.3, 0.5}, {0.05, 0.1},
                 {0.02, 0.05}, {0.1, 0.2}, {0.2, 0.5}, {1.5, 2}, {7, 10},  {20, 50},   {500, 1000}};
    // The tolerance is relative to the expected step, since decimal fractions such as 0.3 and 0.05
    // have no exact binary form.
    for (const auto &c : cases)
        EXPECT_NEAR(NextNiceStep(c.step), c.next, c.next * 1e-12) << c.step;
}

// Zero, negative and infinite inputs come back as given, so a caller must check for a usable step
// itself.
TEST(NextNiceStepTest, LeavesValuesWithoutAStepAlone)
{
    EXPECT_EQ(NextNiceStep(0), 0);
    EXPECT_EQ(NextNiceStep(-1), -1);
    EXPECT_TRUE(std::isinf(NextNiceStep(INFINITY)));
}

// Steps are in days, so index 0 is 1/86400000 of a day and index 8 is 10/1440; the ascending check
// means any new entry has to be inserted at its place by size.
TEST(TimeStepTableTest, HoldsTheTwentySixStepsInOrder)
{
    EXPECT_STREQ(TimeStepTable[0].Name, "One Millisecond");
    EXPECT_DOUBLE_EQ(TimeStepTable[0].Days, 1.0 / 86400000);
    EXPECT_STREQ(TimeStepTable[8].Name, "Ten Minutes");
    EXPECT_DOUBLE_EQ(TimeStepTable[8].Days, 10.0 / 1440);
    EXPECT_STREQ(TimeStepTable[19].Name, "Half Month");
    EXPECT_STREQ(TimeStepTable[25].Name, "One Year");
    EXPECT_DOUBLE_EQ(TimeStepTable[25].Days, 365);
    for (std::size_t i = 1; i < TimeStepTable.size(); ++i)
        EXPECT_LT(TimeStepTable[i - 1].Days, TimeStepTable[i].Days) << TimeStepTable[i].Name;
}

// A value between two entries goes to the larger one, so 2.5 seconds gives 5 seconds and both 182
// and 300 days give the year; one millisecond jumps straight to one second, as the table holds
// nothing between indices 0 and 1.
TEST(NextTimeStepTest, GoesToTheNextStandardStep)
{
    const struct
    {
        double step;
        double next;
    } cases[] = {{OneSecond, 5.0 / 86400},
                 {5.0 / 86400, 10.0 / 86400},
                 {30.0 / 86400, 1.0 / 1440},
                 {1.0 / 1440, 5.0 / 1440},
                 {5.0 / 1440, 10.0 / 1440},
                 {2.5 / 86400, 5.0 / 86400}, // between two
                 {0.5, 1},
                 {7, 15},
                 {182, 365},
                 {300, 365},
                 {1.0 / 86400000, 1.0 / 86400}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(NextTimeStep(c.step), c.next) << c.step;
}

// A match is allowed within one millisecond, about 1.157e-8 days: 2e-8 days is about 1.73 ms away
// from one second and finds nothing, while 1e-9 days, about 0.086 ms, still finds index 11, the
// entry for 1.0 / 24.
TEST(FindTimeStepTest, FindsStandardStepsWithinOneMillisecond)
{
    const struct
    {
        double value;
        int index;
    } cases[] = {{OneSecond, 1},       {1.0 / 86400, 1},  {10.0 / 1440, 8},    {15, tsHalfMonth},
                 {365, tsOneYear},     {0.3, NoTimeStep}, {1.0 / 86400000, 0}, {1.0 / 86400 + 2e-8, NoTimeStep},
                 {1.0 / 24 + 1e-9, 11}};
    for (const auto &c : cases)
        EXPECT_EQ(FindTimeStep(c.value), c.index) << c.value;
}

// The day number from EncodeDate plus the hour as a fraction of a day: hour 15 adds 0.625.
double Date(int year, int month, int day, int hour = 0)
{
    return EncodeDate(year, month, day) + hour / 24.0;
}

// Calendar steps drop the time and go back to the start of their period: 17 August falls to 1
// January for a year and to 1 August for six months, while for a half month 14 March falls to 1
// March but 15 March stays on the 15th. A sub-day step such as index 8 still lands on midnight,
// and a value not above zero is returned unchanged.
TEST(RoundTimeToStepTest, GoesBackToTheStartOfTheStepAtMidnight)
{
    const struct
    {
        const char *name;
        int step;
        double value;
        double rounded;
    } cases[] = {
        {"one year", tsOneYear, Date(2026, 8, 17, 15), Date(2026, 1, 1)},
        {"one year on 1 January", tsOneYear, Date(2026, 1, 1, 1), Date(2026, 1, 1)},
        {"six months", tsSixMonths, Date(2026, 8, 17, 15), Date(2026, 8, 1)},
        {"one month", tsOneMonth, Date(2026, 3, 31, 23), Date(2026, 3, 1)},
        {"half month, first half", tsHalfMonth, Date(2026, 3, 14, 12), Date(2026, 3, 1)},
        {"half month, second half", tsHalfMonth, Date(2026, 3, 15, 12), Date(2026, 3, 15)},
        {"one day", tsOneDay, Date(2026, 3, 7, 13), Date(2026, 3, 7)},
        {"ten minutes", 8, Date(2026, 3, 7, 13), Date(2026, 3, 7)},
        {"not positive", tsOneYear, -3.5, -3.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundTimeToStep(c.step, c.value), c.rounded) << c.name;
}

// Steps `value` `times` times and answers the dates it passes.
std::vector<double> Steps(double value, int step, bool forward, int times)
{
    std::vector<double> passed;
    for (int i = 0; i < times; ++i) {
        // StepCalendarTime changes value in place and answers whether it stepped; every call here
        // must succeed, and the value is recorded after each one, so the vector lists the dates in
        // the order they were reached.
        EXPECT_TRUE(StepCalendarTime(value, step, forward));
        passed.push_back(value);
    }
    return passed;
}

// Going back, the first step from inside a period lands on that period's start: 20 March 9:00
// gives 15 March for a half month, and 20 July gives 1 January for six months. From a date already
// on a boundary a whole step is taken, so 1 March gives 1 February.
TEST(StepCalendarTimeTest, StepsBackByCalendar)
{
    EXPECT_EQ(Steps(Date(2026, 3, 20, 9), tsHalfMonth, false, 4),
              (std::vector{Date(2026, 3, 15), Date(2026, 3, 1), Date(2026, 2, 15), Date(2026, 2, 1)}));
    // Two months back from 1 January crosses into the previous year and gives 1 November 2025.
    EXPECT_EQ(Steps(Date(2026, 1, 1), tsTwoMonths, false, 2), (std::vector{Date(2025, 11, 1), Date(2025, 9, 1)}));
    EXPECT_EQ(Steps(Date(2026, 7, 20), tsSixMonths, false, 2), (std::vector{Date(2026, 1, 1), Date(2025, 7, 1)}));
    EXPECT_EQ(Steps(Date(2026, 3, 1), tsOneMonth, false, 3),
              (std::vector{Date(2026, 2, 1), Date(2026, 1, 1), Date(2025, 12, 1)}));
    EXPECT_EQ(Steps(Date(2026, 1, 1), tsOneYear, false, 2), (std::vector{Date(2025, 1, 1), Date(2024, 1, 1)}));
}

// Going forward lands on the next period start: 20 February goes to 1 March and then 15 March, and
// 20 November goes to 1 January 2027 for two months. One year forward keeps the month and the day.
TEST(StepCalendarTimeTest, StepsForwardByCalendar)
{
    EXPECT_EQ(Steps(Date(2026, 2, 20), tsHalfMonth, true, 3),
              (std::vector{Date(2026, 3, 1), Date(2026, 3, 15), Date(2026, 4, 1)}));
    EXPECT_EQ(Steps(Date(2026, 11, 20), tsTwoMonths, true, 2), (std::vector{Date(2027, 1, 1), Date(2027, 3, 1)}));
    EXPECT_EQ(Steps(Date(2026, 3, 7), tsOneYear, true, 1), (std::vector{Date(2027, 3, 7)}));
}

TEST(StepCalendarTimeTest, KeepsTheDayWhereTheTargetMonthHasIt)
{
    // 29 February has no counterpart a year away: the step ends on the month's last day.
    EXPECT_EQ(Steps(Date(2024, 2, 29), tsOneYear, false, 1), (std::vector{Date(2023, 2, 28)}));
    EXPECT_EQ(Steps(Date(2024, 2, 29), tsOneYear, true, 1), (std::vector{Date(2025, 2, 28)}));
}

// Steps that are not calendar steps, such as one day and index 8, answer false, and so does
// stepping back a year from 1 January of year 1; in each refused case the value is left as it was.
TEST(StepCalendarTimeTest, RefusesOtherStepsAndDatesBeyondTheCalendar)
{
    double value = Date(2026, 3, 7);
    EXPECT_FALSE(StepCalendarTime(value, tsOneDay, false));
    EXPECT_FALSE(StepCalendarTime(value, 8, true));
    EXPECT_EQ(value, Date(2026, 3, 7));

    double first = Date(1, 1, 1);
    EXPECT_FALSE(StepCalendarTime(first, tsOneYear, false));
    EXPECT_EQ(first, Date(1, 1, 1));
}

} // namespace
} // namespace kyr::test
