/*
 * Gives the offset and Zoom setters their notifications on top of the base class's Change.
 */
#include "chart/canvas/view_3d_options.h"

namespace kyr {

TView3DOptions::TView3DOptions(TChartRepaintTarget *owner) : TChartStyleObject(owner)
{
}

void TView3DOptions::SetHorizOffset(int value)
{
    if (Change(m_horizOffset, value) && OnScrolled)
        OnScrolled(*this, true);
}

void TView3DOptions::SetVertOffset(int value)
{
    if (Change(m_vertOffset, value) && OnScrolled)
        OnScrolled(*this, false);
}

void TView3DOptions::SetZoom(int value)
{
    // An equal value returns early; otherwise OnZoomChanged runs while Zoom() still returns the
    // old value.
    if (value == m_zoom)
        return;
    if (OnZoomChanged)
        OnZoomChanged(*this, value);
    Change(m_zoom, value);
}

} // namespace kyr
