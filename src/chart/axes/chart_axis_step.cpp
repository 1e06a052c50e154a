// The label step of an axis: numeric steps along the nice sequence, date-time steps along the
// standard time steps, and calendar-exact stepping.
#include "chart/axes/chart_axis.h"

#include "chart/axes/axis_angles.h"
#include "chart/axes/axis_limits.h"
#include "chart/axes/axis_round.h"
#include "chart/axes/nice_step.h"
#include "chart/axes/time_steps.h"
#include "chart/canvas/chart_canvas_3d.h"

#include <algorithm>
#include <cmath>

namespace kyr {
namespace {

constexpr double OneMillisecond = TimeStepTable[0].Days;
// Date-time steps start at no less than a millionth of the range, so the search stays short.
constexpr double MaxDateTimeLabels = 1000000;
// Larger quotients are not rounded to a label count.
constexpr double MaxRoundedLabelCount = 2147483647;

} // namespace

int TChartAxis::LabelExtent(double value) const
{
    TChartCanvas3D &canvas = ParentChart().Canvas();
    int lines = 0;
    const QString text = LabelText(value);
    const bool lineHeights = m_horizontal ? IsSidewaysAngle(m_labelsAngle) : IsUprightAngle(m_labelsAngle);
    if (lineHeights) {
        lines = CountTextLines(text);
        return canvas.FontLineHeight() * lines;
    }
    return TextBlockWidth(text, lines);
}

double TChartAxis::LabelStep() const
{
    const int extent = std::max(LabelExtent(m_rangeMax), LabelExtent(m_rangeMin));
    int labelCount = 1;
    if (extent > 0) {
        const int gap = m_labelsSeparation > 0 ? RoundHalfEven(m_labelsSeparation * 0.01 * extent) : 0;
        labelCount = RoundHalfEven(double(m_pixelSize) / (extent + gap));
    }
    return StepForLabelCount(labelCount);
}

double TChartAxis::StepForLabelCount(int labelCount) const
{
    if (labelCount < 1)
        return m_isDateTimeAxis ? OneMillisecond : MinAxisStep;
    // A span beyond the doubles (or none at all) leaves the search nothing to measure.
    const bool measurable = std::isfinite(m_rangeSpan);

    if (m_isDateTimeAxis) {
        double step = std::max(OneMillisecond, m_increment);
        if (m_rangeSpan / step > MaxDateTimeLabels)
            step = m_rangeSpan / MaxDateTimeLabels;
        while (measurable && RoundHalfEven(m_rangeSpan / step) > labelCount)
            step = step >= TimeStepTable[tsOneYear].Days ? step * 2 : NextTimeStep(step);
        return std::max(OneMillisecond, step);
    }

    double step = m_increment > 0 ? m_increment : (std::abs(m_rangeSpan) >= 1 ? 1 : MinAxisStep);
    while (measurable) {
        const double quotient = m_rangeSpan / step;
        if (std::abs(quotient) < MaxRoundedLabelCount && RoundHalfEven(quotient) <= labelCount)
            break;
        step = NextNiceStep(step);
    }
    return std::max(MinAxisStep, step);
}

int TChartAxis::ExactStepIndexFor(double labelStep) const
{
    if (!m_isDateTimeAxis || !m_exactDateTime || m_increment == 0)
        return NoTimeStep;
    int index = FindTimeStep(m_increment);
    if (index == NoTimeStep)
        return NoTimeStep;
    while (labelStep > TimeStepTable[std::size_t(index)].Days && index < tsOneYear)
        ++index;
    return index;
}

void TChartAxis::StepTime(double &value, double step, int stepIndex, bool forward) const
{
    if (m_exactDateTime && m_isDateTimeAxis && StepCalendarTime(value, stepIndex, forward))
        return;
    value = forward ? value + step : value - step;
}

} // namespace kyr
