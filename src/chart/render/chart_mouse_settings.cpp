/*
 * Keeps two program-wide mouse settings in file-level variables; every chart shares them, and they
 * change only through these setters.
 */
#include "chart/render/chart_mouse_settings.h"

namespace kyr {
namespace {

TShiftState panningKeys;
bool wheelScrolling = true;

} // namespace

TShiftState PanningKeys()
{
    return panningKeys;
}

void SetPanningKeys(TShiftState keys)
{
    panningKeys = keys;
}

bool WheelScrolling()
{
    return wheelScrolling;
}

void SetWheelScrolling(bool on)
{
    wheelScrolling = on;
}

} // namespace kyr
