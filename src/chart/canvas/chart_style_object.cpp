/*
 * Forwards change notices: RequestRepaint emits Changed, then passes the request to the owner, so
 * nested styles reach the chart.
 */
#include "chart/canvas/chart_style_object.h"

#include "chart/canvas/property_copy.h"

namespace kyr {

TChartStyleObject::TChartStyleObject(TChartRepaintTarget *owner) : m_owner(owner)
{
}

void TChartStyleObject::RequestRepaint()
{
    emit Changed();
    // Without an owner, only the signal is sent.
    if (m_owner)
        m_owner->RequestRepaint();
}

void TChartStyleObject::CopyFrom(const QObject &source)
{
    CopyPublishedProperties(source, *this);
}

} // namespace kyr
