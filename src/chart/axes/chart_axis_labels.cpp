// Which values of an axis get labels, where each label goes, and the room the labels take.
#include "chart/axes/chart_axis.h"

#include "chart/axes/axis_angles.h"
#include "chart/axes/axis_round.h"
#include "chart/axes/time_steps.h"
#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "platform/general_number.h"

#include <QScopedValueRollback>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace kyr {
namespace {

// Steps that would give this many labels or more give none at all.
constexpr double MaxSteppedLabels = 10000;
// Label values within this distance outside the range still get a label.
constexpr double CustomLabelTolerance = 1e-7;
// Labels closer together than this are one label (the range has collapsed).
constexpr double CollapsedRange = 1e-10;
// The last label index OnGetNextAxisLabel can supply.
constexpr int LastCustomLabelIndex = 2000;

// The value's general text with 15 digits: two values with the same text are the same label.
QString GeneralText(double value, const FormatSettings &formats)
{
    return FloatToStrGeneral(value, 15, formats);
}

// Far enough from the int limits that a slot count can be added.
int TruncatedToSlot(double value)
{
    constexpr double limit = 1e9;
    return int(std::trunc(std::clamp(value, -limit, limit)));
}

} // namespace

TAxisLabelStyle TChartAxis::EffectiveLabelStyle() const
{
    return m_labelStyle == talAuto ? AutoLabelStyle() : m_labelStyle;
}

TAxisLabelStyle TChartAxis::AutoLabelStyle() const
{
    bool drawnAgainst = false;
    for (const TChartSeries *series : ParentChart().SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(*this))
            continue;
        drawnAgainst = true;
        // Points positioned along this axis, labelled from the first point on.
        const bool alongAxis = m_horizontal == series->YIsMain();
        if (alongAxis && !series->PointLabel(0).isEmpty())
            return talText;
    }
    return drawnAgainst ? talValue : talNone;
}

// ---------------------------------------------------------------- label loops

void TChartAxis::DrawLabels(double step)
{
    const bool calendarStep = m_exactStepIndex >= tsHalfMonth && m_exactStepIndex <= tsOneYear;
    if (!(step > 0 || calendarStep) || !(m_rangeMax >= m_rangeMin))
        return;
    const TAxisLabelStyle style = EffectiveLabelStyle();
    switch (style) {
    case talValue:
        DrawValueLabels(step);
        break;
    case talMark:
    case talText:
        if (m_isDepthAxis && style == talText)
            DrawDepthTitles();
        else
            DrawPointLabels(style);
        break;
    case talAuto:
    case talNone:
        break;
    }
}

void TChartAxis::DrawValueLabels(double step)
{
    if (const TAxisOnGetNextLabel &nextLabel = ParentChart().OnGetNextAxisLabelEvent())
        if (DrawCustomLabels(nextLabel))
            return;
    if (m_logarithmic && m_increment == 0)
        DrawLogarithmicLabels();
    else
        DrawSteppedLabels(step);
}

void TChartAxis::DrawSteppedLabels(double step)
{
    const int stepIndex = m_exactStepIndex;
    if (std::abs(m_rangeSpan / step) >= MaxSteppedLabels)
        return;
    const FormatSettings &formats = ParentChart().Formats();

    // The top label: a calendar boundary, a multiple of the step, or the range's end.
    double value = m_rangeMax;
    if (m_isDateTimeAxis && m_exactDateTime && stepIndex >= tsOneDay && stepIndex <= tsOneYear)
        value = RoundTimeToStep(stepIndex, m_rangeMax);
    else if (m_roundFirstLabel && GeneralText(m_rangeMin, formats) != GeneralText(m_rangeMax, formats))
        value = std::trunc(m_rangeMax / step) * step;

    // Each step must move the value; a step lost in the value's precision ends the loops.
    const auto stepBack = [&] {
        const double before = value;
        StepTime(value, step, stepIndex, false);
        return value < before;
    };
    while (value > m_rangeMax)
        if (!stepBack())
            return;

    if (m_rangeIsZero || std::abs(m_rangeMax - m_rangeMin) < CollapsedRange
        || GeneralText(value, formats) == GeneralText(value - step, formats)) {
        AddValueLabel(value);
        return;
    }
    // The bottom label may lie a hair below RangeMin.
    const double limit = (m_rangeMin - 1e-12) / (1 + 1e-12);
    while (value >= limit) {
        AddValueLabel(value);
        if (!stepBack())
            return;
    }
}

void TChartAxis::DrawLogarithmicLabels()
{
    if (m_rangeMin == m_rangeMax)
        return;
    const double base = m_logarithmicBase;
    const double lnBase = std::log(base);
    // The labels start at the power of the base nearest RangeMin; a range reaching down to 0 or
    // below starts at a small positive value instead.
    double low = m_rangeMin;
    double value;
    if (low > 0) {
        value = std::pow(base, RoundHalfEven(std::log(low) / lnBase));
    } else {
        low = low < 0 ? 1e-10 : 0.1;
        value = low;
    }
    // The minor grid reaches one power beyond the labels at both ends.
    const bool minorGrid = m_minorGrid->Visible();
    if (minorGrid) {
        double below = value;
        if (below >= low)
            below = std::pow(base, RoundHalfEven(std::log(low) / lnBase) - 1);
        if (below < low)
            RecordTick(ValueToPixel(below));
    }
    while (value <= m_rangeMax && std::isfinite(value)) {
        if (value >= low)
            AddValueLabel(value);
        value *= base;
    }
    if (minorGrid && value > m_rangeMax)
        RecordTick(ValueToPixel(value));
}

bool TChartAxis::DrawCustomLabels(const TAxisOnGetNextLabel &nextLabel)
{
    double value = m_rangeMin;
    bool stop = true;
    for (int index = 0; index <= LastCustomLabelIndex; ++index) {
        nextLabel(*this, index, value, stop);
        if (stop)
            return index > 0;
        if (!(m_rangeMin - CustomLabelTolerance <= value && value <= m_rangeMax + CustomLabelTolerance))
            return true;
        AddValueLabel(value);
    }
    return true;
}

void TChartAxis::DrawPointLabels(TAxisLabelStyle style)
{
    QVarLengthArray<TChartSeries *, 8> shown;
    int first = -1;
    int last = -1;
    for (TChartSeries *series : ParentChart().SeriesList()) {
        if (!series->Active() || !series->IsOnAxis(*this))
            continue;
        series->FindVisibleRange();
        shown.append(series);
        if (series->VisibleFirst() < 0)
            continue;
        first = first < 0 ? series->VisibleFirst() : std::min(first, series->VisibleFirst());
        last = std::max(last, series->VisibleLast());
    }
    if (first < 0)
        return;

    // The previous drawn label's position and half extent; later labels keep clear of it.
    bool hasPrevious = false;
    int previous = 0;
    int previousHalf = 0;
    for (int index = first; index <= last; ++index) {
        QString text;
        double value = 0;
        for (TChartSeries *series : shown) {
            if (index < series->VisibleFirst() || index > series->VisibleLast())
                continue;
            text = style == talMark ? series->PointMarkText(index) : series->PointLabel(index);
            PassThroughLabelEvent(text, series, index);
            if (!text.isEmpty()) {
                value = m_horizontal ? series->XValue(index) : series->YValue(index);
                break;
            }
        }
        if (text.isEmpty() || value < m_rangeMin || value > m_rangeMax)
            continue;
        const int position = ValueToPixel(value);
        if (!m_tickOnLabelsOnly)
            RecordTick(position);
        if (!m_labels)
            continue;
        const int extent = PointLabelExtent(text);
        if (m_labelsSeparation != 0 && hasPrevious) {
            const int half = (extent + int(std::trunc(extent * 0.02 * m_labelsSeparation))) / 2;
            const bool clear = position >= previous ? position - half >= previous + previousHalf
                                                    : position + half <= previous - previousHalf;
            if (!clear)
                continue;
            DrawLabelAt(position, text);
            previousHalf = half;
        } else {
            DrawLabelAt(position, text);
            previousHalf = extent / 2;
        }
        previous = position;
        hasPrevious = true;
    }
}

int TChartAxis::PointLabelExtent(const QString &text) const
{
    int lines = 0;
    const int width = TextBlockWidth(text, lines);
    const bool lineHeights = m_horizontal ? IsSidewaysAngle(m_labelsAngle) : !IsSidewaysAngle(m_labelsAngle);
    return lineHeights ? ParentChart().Canvas().FontLineHeight() * lines : width;
}

QString TChartAxis::LegendSeriesTitle(int index) const
{
    int listed = 0;
    for (const TChartSeries *series : ParentChart().SeriesList())
        if (series->Active() && series->ShowInLegend() && listed++ == index)
            return series->DisplayTitle();
    return {};
}

void TChartAxis::DrawDepthTitles()
{
    if (ParentChart().SeriesList().ActiveCount() == 0)
        return;
    // One slot per series; a range wider than the tick list holds is cut there.
    const int first = TruncatedToSlot(m_rangeMin);
    const int last = std::min(TruncatedToSlot(m_rangeMax), first + TTickList::Capacity);
    for (int index = first; index <= last; ++index) {
        const int position = ValueToPixel(m_rangeMax - index - 0.5);
        if (!m_tickOnLabelsOnly)
            RecordTick(position);
        if (!m_labels)
            continue;
        QString text = LegendSeriesTitle(index);
        PassThroughLabelEvent(text, nullptr, index);
        DrawLabelAt(position, text);
    }
}

void TChartAxis::AddValueLabel(double value)
{
    const int position = ValueToPixel(value);
    if (!m_labelsOnAxis && !(m_pixelStart < position && position < m_pixelEnd))
        return;
    if (!m_tickOnLabelsOnly)
        RecordTick(position);
    if (m_labels)
        DrawLabelAt(position, LabelText(value));
}

void TChartAxis::DrawLabelAt(int position, const QString &text)
{
    if (m_tickOnLabelsOnly)
        RecordTick(position);
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    canvas.SetBrushStyle(bsClear);
    if (m_isDepthAxis) {
        const TView3DOptions &view = chart.View3DOptions();
        const int shift = view.Orthogonal() || view.Rotation() == 360 ? canvas.FontLineHeight() / 2 : 0;
        canvas.SetTextAlignment(taLeft | taTop);
        canvas.PaintTextAtDepth(m_labelsPos, chart.PlotArea().Bottom + shift, position, text);
    } else if (m_horizontal) {
        DrawLabelText(position, m_labelsPos, text, m_labelsAngle);
    } else {
        DrawLabelText(m_labelsPos, position, text, m_labelsAngle);
    }
}

// ---------------------------------------------------------------- room for the labels

int TChartAxis::LabelAreaSize()
{
    if (m_labelsSize != 0)
        return m_labelsSize;
    TChartCanvas3D &canvas = ParentChart().Canvas();
    canvas.UseFont(*m_labelsFont);
    // One line across the axis, also for labels of several lines.
    const bool oneLine = m_horizontal ? IsUprightAngle(m_labelsAngle) : IsSidewaysAngle(m_labelsAngle);
    if (oneLine)
        return canvas.FontLineHeight();
    const TAxisLabelStyle style = EffectiveLabelStyle();
    switch (style) {
    case talValue:
        return ValueLabelsWidth();
    case talMark:
    case talText:
        return WidestPointText(style);
    case talAuto:
    case talNone:
        break;
    }
    return 0;
}

int TChartAxis::WidestPointText(TAxisLabelStyle style) const
{
    // Marks of the active series; point labels of every series, active or not.
    int widest = 0;
    int lines = 0;
    for (const TChartSeries *series : ParentChart().SeriesList()) {
        if (style == talMark && !series->Active())
            continue;
        for (int index = 0; index < series->PointCount(); ++index) {
            const QString text = style == talMark ? series->PointMarkText(index) : series->PointLabel(index);
            widest = std::max(widest, TextBlockWidth(text, lines));
        }
    }
    return widest;
}

int TChartAxis::ValueLabelsWidth()
{
    double low = m_rangeMin;
    double high = m_rangeMax;
    // The widest labels are those of the range's ends, from the event-free texts.
    const QScopedValueRollback<bool> mute(m_labelEventMuted, true);
    if (m_roundFirstLabel || (DetectDateTime() && m_exactDateTime)) {
        const double step = LabelStep();
        low = std::trunc(m_rangeMin / step) * step;
        high = std::trunc(m_rangeMax / step) * step;
    }
    int lines = 0;
    const int widest = std::max(TextBlockWidth(LabelText(low), lines), TextBlockWidth(LabelText(high), lines));
    return widest + ParentChart().Canvas().MeasureTextWidth(QStringLiteral(" "));
}

} // namespace kyr
