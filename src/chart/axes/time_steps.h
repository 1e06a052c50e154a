#pragma once

#include <array>

namespace kyr {

// One of the standard date-time steps: its name as the increment dialog lists it, and its
// length in days.
struct TTimeStep
{
    const char *Name;
    double Days;
};

inline constexpr int TimeStepCount = 26;
// The index FindTimeStep gives for a value that is no standard step.
inline constexpr int NoTimeStep = TimeStepCount;

// Indexes of the calendar steps, which ExactDateTime labels step by calendar rather than by days.
enum TTimeStepIndex {
    tsOneDay = 15,
    tsHalfMonth = 19,
    tsOneMonth = 20,
    tsTwoMonths = 21,
    tsThreeMonths = 22,
    tsFourMonths = 23,
    tsSixMonths = 24,
    tsOneYear = 25
};

inline constexpr std::array<TTimeStep, TimeStepCount> TimeStepTable = {{
    {"One Millisecond", 1.0 / 86400000},
    {"One Second", 1.0 / 86400},
    {"Five Seconds", 5.0 / 86400},
    {"Ten Seconds", 10.0 / 86400},
    {"Fifteen Seconds", 15.0 / 86400},
    {"Thirty Seconds", 30.0 / 86400},
    {"One Minute", 1.0 / 1440},
    {"Five Minutes", 5.0 / 1440},
    {"Ten Minutes", 10.0 / 1440},
    {"Fifteen Minutes", 15.0 / 1440},
    {"Thirty Minutes", 30.0 / 1440},
    {"One Hour", 1.0 / 24},
    {"Two Hours", 2.0 / 24},
    {"Six Hours", 0.25},
    {"Twelve Hours", 0.5},
    {"One Day", 1},
    {"Two Days", 2},
    {"Three Days", 3},
    {"One Week", 7},
    {"Half Month", 15},
    {"One Month", 30},
    {"Two Months", 60},
    {"Three Months", 90},
    {"Four Months", 120},
    {"Six Months", 182},
    {"One Year", 365},
}};

// The standard step above x (x of at least one millisecond): the entry after the largest one
// not greater than x, and one year for x of six months or more.
double NextTimeStep(double x);
// The index of the standard step within one millisecond of x, or NoTimeStep.
int FindTimeStep(double x);
// x at midnight of: the 1st or 15th of its month (half months), the 1st of its month (one to
// six months), 1 January (one year), its own day (any other step). Values <= 0 stay as they are.
double RoundTimeToStep(int stepIndex, double x);
// x moved one calendar step (half months to one year) back, or forward, to midnight. The day
// of month is kept where the target month allows it. False for any other step, and when the
// result would leave the years 1 to 9999; x is unchanged then.
bool StepCalendarTime(double &x, int stepIndex, bool forward);

} // namespace kyr
