#pragma once

namespace kyr {

class TChartAxis;

// What undoing a zoom or a scroll gives an axis back: its automatic flags and its range.
struct TSavedAxisState
{
    bool Automatic = true;
    bool AutomaticMinimum = true;
    bool AutomaticMaximum = true;
    double Minimum = 0;
    double Maximum = 0;

    static TSavedAxisState Of(const TChartAxis &axis);
    // An axis that was not automatic takes its range back; then every flag is set back. (Setting
    // the range switches the flags off, so the flags come last: an axis automatic at one end only
    // stays so.)
    void RestoreTo(TChartAxis &axis) const;
};

} // namespace kyr
