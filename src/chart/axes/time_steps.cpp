/*
 * Finds standard date-time steps and moves dates by calendar half months, months and years instead
 * of fixed day counts. Calendar work decodes a day count to a civil date, edits it, and encodes it
 * back at midnight through EncodeCalendarDate, which shortens overlong days and rejects years
 * outside 1 to 9999.
 */
#include "chart/axes/time_steps.h"

#include "platform/date_time.h"

#include <cmath>

namespace kyr {
namespace {

// Midnight of the date, the day limited to the month's length; false outside the years 1 to 9999.
bool EncodeCalendarDate(CivilDate date, double &x)
{
    if (date.year < 1 || date.year > 9999)
        return false;
    // Pulls an overlong day back into the month: 31 April becomes 30 April, and 30 February
    // becomes 28 or 29 February.
    while (!IsValidDate(date.year, date.month, date.day))
        --date.day;
    x = EncodeDate(date.year, date.month, date.day);
    return true;
}

void MoveMonths(CivilDate &date, int months, bool forward)
{
    // Forward moves take at most 12 months, so one wrap is enough: November plus 4 gives March of
    // the next year, and going back, April minus 4 gives December of the previous year.
    if (forward) {
        date.month += months;
        if (date.month > 12) {
            ++date.year;
            date.month -= 12;
        }
    } else if (months < date.month) {
        date.month -= months;
    } else {
        --date.year;
        date.month += 12 - months;
    }
}

int MonthsOfStep(int stepIndex)
{
    switch (stepIndex) {
    case tsOneMonth:
        return 1;
    case tsTwoMonths:
        return 2;
    case tsThreeMonths:
        return 3;
    case tsFourMonths:
        return 4;
    case tsSixMonths:
        return 6;
    default:
        return 0;
    }
}

} // namespace

double NextTimeStep(double x)
{
    // Searching from six months down, the first entry not above x yields the entry after it: 3
    // days gives one week, 200 days gives one year.
    for (int i = tsSixMonths; i >= 0; --i)
        if (TimeStepTable[std::size_t(i)].Days <= x)
            return TimeStepTable[std::size_t(i) + 1].Days;
    return TimeStepTable[0].Days;
}

int FindTimeStep(double x)
{
    const double tolerance = TimeStepTable[0].Days;
    for (int i = TimeStepCount - 1; i >= 0; --i)
        if (std::abs(TimeStepTable[std::size_t(i)].Days - x) < tolerance)
            return i;
    return NoTimeStep;
}

double RoundTimeToStep(int stepIndex, double x)
{
    if (!(x > 0))
        return x;
    CivilDate date = DecodeDate(x);
    if (stepIndex == tsHalfMonth) {
        date.day = date.day < 15 ? 1 : 15;
    } else if (stepIndex >= tsOneMonth && stepIndex <= tsSixMonths) {
        date.day = 1;
    } else if (stepIndex == tsOneYear) {
        date.day = 1;
        date.month = 1;
    }
    EncodeCalendarDate(date, x);
    return x;
}

bool StepCalendarTime(double &x, int stepIndex, bool forward)
{
    if (stepIndex < tsHalfMonth || stepIndex > tsOneYear)
        return false;
    CivilDate date = DecodeDate(x);
    if (stepIndex == tsHalfMonth) {
        if (forward) {
            // The 15th after the first half of a month, else the 1st of the next month.
            if (date.day < 15) {
                date.day = 15;
            } else {
                MoveMonths(date, 1, true);
                date.day = 1;
            }
        } else if (date.day >= 16) {
            date.day = 15;
        } else if (date.day >= 2) {
            date.day = 1;
        } else {
            MoveMonths(date, 1, false);
            date.day = 15;
        }
    } else if (stepIndex == tsOneYear) {
        date.year += forward ? 1 : -1;
    } else {
        MoveMonths(date, MonthsOfStep(stepIndex), forward);
        date.day = 1;
    }
    return EncodeCalendarDate(date, x);
}

} // namespace kyr
