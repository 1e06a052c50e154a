#include "chart/render/saved_axis_state.h"

#include "chart/axes/chart_axis.h"

namespace kyr {

TSavedAxisState TSavedAxisState::Of(const TChartAxis &axis)
{
    return {axis.Automatic(), axis.AutomaticMinimum(), axis.AutomaticMaximum(), axis.Minimum(), axis.Maximum()};
}

void TSavedAxisState::RestoreTo(TChartAxis &axis) const
{
    if (!Automatic)
        axis.SetRange(Minimum, Maximum);
    // Automatic sets both ends' flags; each end then takes its own.
    axis.SetAutomatic(Automatic);
    axis.SetAutomaticMinimum(AutomaticMinimum);
    axis.SetAutomaticMaximum(AutomaticMaximum);
}

} // namespace kyr
