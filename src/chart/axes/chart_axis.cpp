// Construction, copying and the published properties of an axis.
#include "chart/axes/chart_axis.h"

#include "chart/axes/chart_axes.h"
#include "chart/canvas/property_copy.h"
#include "chart/series/chart_exception.h"

namespace kyr {

// Horizontal, OtherSide and Visible come from the placement. Every other property keeps its
// in-class default: the grid starts as a TDottedGrayPen, the minor grid as a TChartHiddenPen, and
// ticks and minor ticks as TDarkGrayPen. Each pen, the title and the font is created with this
// axis as owner and is held by unique_ptr, so it lives exactly as long as the axis.
TChartAxis::TChartAxis(TChartAxes &axes, const TAxisPlacement &placement)
    : m_axes(axes)
    , m_horizontal(placement.Horizontal)
    , m_otherSide(placement.OtherSide)
    , m_visible(placement.Visible)
    , m_axisPen(std::make_unique<TChartAxisPen>(this))
    , m_grid(std::make_unique<TDottedGrayPen>(this))
    , m_minorGrid(std::make_unique<TChartHiddenPen>(this))
    , m_minorTicks(std::make_unique<TDarkGrayPen>(this))
    , m_ticksPen(std::make_unique<TDarkGrayPen>(this))
    , m_ticksInner(std::make_unique<TDarkGrayPen>(this))
    , m_title(std::make_unique<TChartAxisTitle>(this, placement.TitleAngle))
    , m_labelsFont(std::make_unique<TChartFont>(this))
{
}

TChartAxis::~TChartAxis() = default;

// The chart is reached through the owning axis list, which holds the only chart reference.
TAxisChart &TChartAxis::ParentChart() const
{
    return m_axes.Chart();
}

// The setters use this to skip their range checks while the chart is being loaded, and
// SetAutomatic uses it to skip its coupling.
bool TChartAxis::IsLoading() const
{
    return ParentChart().IsLoading();
}

void TChartAxis::RequestRepaint()
{
    ParentChart().RequestRepaint();
}

void TChartAxis::CopyFrom(const TChartAxis &source)
{
    // Copying from itself would leave every field unchanged, so it returns at once without a
    // repaint request.
    if (&source == this)
        return;
    // Stored as they stand, so that the checks of the setters below (which store only changes)
    // never compare against the old range.
    m_automatic = source.m_automatic;
    m_automaticMaximum = source.m_automaticMaximum;
    m_automaticMinimum = source.m_automaticMinimum;
    m_increment = source.m_increment;
    m_maximum = source.m_maximum;
    m_minimum = source.m_minimum;
    m_startPosition = source.m_startPosition;
    m_endPosition = source.m_endPosition;
    m_positionPercent = source.m_positionPercent;
    m_isDepthAxis = source.m_isDepthAxis;
    CopyPublishedProperties(source, *this);
    // One repaint request after all fields are in place, besides any the copied properties raise.
    RequestRepaint();
}

void TChartAxis::SetAutomatic(bool value)
{
    if (value == m_automatic)
        return;
    m_automatic = value;
    // While loading, AutomaticMaximum and AutomaticMinimum keep the values they are loaded with
    // instead of following Automatic.
    if (!IsLoading()) {
        m_automaticMaximum = value;
        m_automaticMinimum = value;
    }
    RequestRepaint();
}

void TChartAxis::SetAutomaticMaximum(bool value)
{
    if (value == m_automaticMaximum)
        return;
    m_automaticMaximum = value;
    // Automatic stays on only while both ends are automatic. Example: with AutomaticMinimum on,
    // setting false turns Automatic off and setting true again turns it back on.
    if (!value)
        m_automatic = false;
    else if (m_automaticMinimum)
        m_automatic = true;
    RequestRepaint();
}

void TChartAxis::SetAutomaticMinimum(bool value)
{
    if (value == m_automaticMinimum)
        return;
    m_automaticMinimum = value;
    // Same coupling as SetAutomaticMaximum, with the ends swapped.
    if (!value)
        m_automatic = false;
    else if (m_automaticMaximum)
        m_automatic = true;
    RequestRepaint();
}

void TChartAxis::SetMaximum(double value)
{
    // The equality test comes before the check, so storing the current value never throws. To move
    // 0..10 to 20..30, set Maximum first; setting Minimum to 20 first throws because 20 is above
    // 10.
    if (value == m_maximum)
        return;
    if (!IsLoading() && value < m_minimum)
        throw AxisException(QStringLiteral("Axis Maximum Value must be >= Minimum"));
    Change(m_maximum, value);
}

void TChartAxis::SetMinimum(double value)
{
    if (value == m_minimum)
        return;
    if (!IsLoading() && value > m_maximum)
        throw AxisException(QStringLiteral("Axis Minimum Value must be <= Maximum"));
    Change(m_minimum, value);
}

void TChartAxis::SetIncrement(double value)
{
    if (value == m_increment)
        return;
    // 0 is accepted and means no smallest step; only negative values throw.
    if (value < 0)
        throw AxisException(QStringLiteral("Axis increment must be >= 0"));
    Change(m_increment, value);
}

void TChartAxis::SetExactDateTime(bool value)
{
    Change(m_exactDateTime, value);
}

void TChartAxis::SetLogarithmic(bool value)
{
    if (value == m_logarithmic)
        return;
    // Only switching on is checked, so switching off never throws. When an exception is thrown,
    // Logarithmic keeps its old value.
    if (value) {
        if (DetectDateTime())
            throw AxisException(QStringLiteral("DateTime Axis cannot be Logarithmic"));
        // The check reads the range that ComputeAutoRange leaves in RangeMin and RangeMax. This
        // refreshes the working range as a side effect. A range end of exactly 0 is accepted.
        ComputeAutoRange();
        if (m_rangeMin < 0 || m_rangeMax < 0)
            throw AxisException(QStringLiteral("Logarithmic Axis Min and Max values should be >= 0"));
    }
    Change(m_logarithmic, value);
}

void TChartAxis::SetLogarithmicBase(int value)
{
    if (value == m_logarithmicBase)
        return;
    // Example: 1 throws, while 2 is accepted.
    if (value < 2)
        throw AxisException(QStringLiteral("Axis Logarithmic Base should be >= 2"));
    Change(m_logarithmicBase, value);
}

void TChartAxis::SetInverted(bool value)
{
    Change(m_inverted, value);
}

void TChartAxis::SetHorizontal(bool value)
{
    Change(m_horizontal, value);
}

void TChartAxis::SetOtherSide(bool value)
{
    Change(m_otherSide, value);
}

// No check is made here, so StartPosition may be stored above EndPosition.
void TChartAxis::SetStartPosition(double value)
{
    Change(m_startPosition, value);
}

void TChartAxis::SetEndPosition(double value)
{
    Change(m_endPosition, value);
}

void TChartAxis::SetPositionPercent(double value)
{
    Change(m_positionPercent, value);
}

void TChartAxis::SetVisible(bool value)
{
    Change(m_visible, value);
}

void TChartAxis::SetAxis(const TChartPen *value)
{
    // A null pen is ignored. The axis keeps its own pen object and copies the given pen's settings
    // into it, so the caller keeps ownership of `value`. The same holds for the other pen, title
    // and font setters.
    if (value)
        m_axisPen->CopyFrom(*value);
}

void TChartAxis::SetGrid(const TChartPen *value)
{
    if (value)
        m_grid->CopyFrom(*value);
}

void TChartAxis::SetGridCentered(bool value)
{
    Change(m_gridCentered, value);
}

void TChartAxis::SetMinorGrid(const TChartPen *value)
{
    if (value)
        m_minorGrid->CopyFrom(*value);
}

void TChartAxis::SetMinorTicks(const TChartPen *value)
{
    if (value)
        m_minorTicks->CopyFrom(*value);
}

void TChartAxis::SetMinorTickCount(int value)
{
    Change(m_minorTickCount, value);
}

void TChartAxis::SetMinorTickLength(int value)
{
    Change(m_minorTickLength, value);
}

void TChartAxis::SetTicks(const TChartPen *value)
{
    if (value)
        m_ticksPen->CopyFrom(*value);
}

void TChartAxis::SetTicksInner(const TChartPen *value)
{
    if (value)
        m_ticksInner->CopyFrom(*value);
}

void TChartAxis::SetTickLength(int value)
{
    Change(m_tickLength, value);
}

void TChartAxis::SetTickInnerLength(int value)
{
    Change(m_tickInnerLength, value);
}

void TChartAxis::SetTickOnLabelsOnly(bool value)
{
    Change(m_tickOnLabelsOnly, value);
}

void TChartAxis::SetTitle(const TChartAxisTitle *value)
{
    if (value)
        m_title->CopyFrom(*value);
}

void TChartAxis::SetTitleSize(int value)
{
    Change(m_titleSize, value);
}

void TChartAxis::SetLabels(bool value)
{
    Change(m_labels, value);
}

void TChartAxis::SetLabelsAlign(TAxisLabelAlign value)
{
    Change(m_labelsAlign, value);
}

void TChartAxis::SetLabelsAngle(int value)
{
    // C++ `%` keeps the sign of the value. Example: 450 is stored as 90, and -450 as -90.
    Change(m_labelsAngle, value % 360);
}

void TChartAxis::SetLabelsExponent(bool value)
{
    Change(m_labelsExponent, value);
}

void TChartAxis::SetLabelsFont(const TChartFont *value)
{
    if (value)
        m_labelsFont->CopyFrom(*value);
}

void TChartAxis::SetLabelsMultiLine(bool value)
{
    Change(m_labelsMultiLine, value);
}

void TChartAxis::SetLabelsOnAxis(bool value)
{
    Change(m_labelsOnAxis, value);
}

void TChartAxis::SetLabelsSeparation(int value)
{
    if (value == m_labelsSeparation)
        return;
    // The equality test comes first, so the current value is stored silently. 0 is accepted; only
    // negative values throw.
    if (value < 0)
        throw AxisException(QStringLiteral("Labels Separation % must be greater than 0"));
    Change(m_labelsSeparation, value);
}

void TChartAxis::SetLabelsSize(int value)
{
    Change(m_labelsSize, value);
}

void TChartAxis::SetLabelStyle(TAxisLabelStyle value)
{
    Change(m_labelStyle, value);
}

void TChartAxis::SetAxisValuesFormat(const QString &value)
{
    // Stored as given without validation; an unusable format shows only when labels are formatted.
    Change(m_axisValuesFormat, value);
}

void TChartAxis::SetDateTimeFormat(const QString &value)
{
    Change(m_dateTimeFormat, value);
}

void TChartAxis::SetRoundFirstLabel(bool value)
{
    // Like the other plain setters, this stores and repaints through Change only when the value
    // differs.
    Change(m_roundFirstLabel, value);
}

} // namespace kyr
