/*
 * Creates the zoom settings with a rectangle pen and brush of their own, which live exactly as
 * long as the settings do.
 */
#include "chart/render/chart_zoom.h"

namespace kyr {

TChartZoom::TChartZoom(TChartRepaintTarget *chart)
    : TChartStyleObject(chart)
    , m_pen(std::make_unique<TChartZoomPen>(this))
    , m_brush(std::make_unique<TChartZoomBrush>(this))
{
}

TChartZoom::~TChartZoom() = default;

void TChartZoom::SetPen(const TChartPen *pen)
{
    // A null pen or brush leaves the current one unchanged.
    if (pen)
        m_pen->CopyFrom(*pen);
}

void TChartZoom::SetBrush(const TChartBrush *brush)
{
    if (brush)
        m_brush->CopyFrom(*brush);
}

} // namespace kyr
