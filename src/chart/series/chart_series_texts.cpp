/*
 * Builds the texts a series shows: its display title, the legend line of a point and the mark text
 * of a point. Values are formatted with the chart's format settings, or with the system locale
 * when the series is in no chart. A legend line with two columns is joined by a control character
 * that separates the columns. Mark parts are joined by a space or by the marks' line separator.
 * Percentages are taken against the sum of the absolute main values.
 */
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "chart/series/series_axis.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"
#include "platform/datetime_picture.h"
#include "platform/format_settings.h"
#include "platform/number_picture.h"

#include <cmath>

namespace kyr {

namespace {

// Separates the two text columns of a legend line.
constexpr QChar LegendColumnSeparator = QChar(6);

QString Columns(const QString &left, const QString &right)
{
    return left + LegendColumnSeparator + right;
}

// The label styles add the label column only when there is a label.
QString WithLabel(const QString &label, const QString &text, bool labelFirst)
{
    if (label.isEmpty())
        return text;
    return labelFirst ? Columns(label, text) : Columns(text, label);
}

} // namespace

QString TChartSeries::DisplayTitle() const
{
    // Precedence: title, then object name, then "Series n" from the chart's list, e.g. "Series 2"
    // for the third series; with no chart the result is empty.
    if (!Title().isEmpty())
        return Title();
    if (!objectName().isEmpty())
        return objectName();
    if (ParentChart())
        return QStringLiteral("Series %1").arg(ParentChart()->SeriesList().IndexOf(*this));
    return {};
}

const FormatSettings &TChartSeries::Formats() const
{
    if (ParentChart())
        return ParentChart()->Formats();
    // Built once from the system locale, on first use by any series that has no chart.
    static const FormatSettings system = FormatSettings::FromSystemLocale();
    return system;
}

QString TChartSeries::FormatValue(double value) const
{
    return FormatFloat(m_valueFormat, value, Formats());
}

QString TChartSeries::FormatPercent(double value) const
{
    return FormatFloat(m_percentFormat, value, Formats());
}

QString TChartSeries::XText(int index) const
{
    const double x = XValue(index);
    // With a resolved horizontal axis, X is written as that axis labels it; otherwise it is
    // formatted as a plain value.
    return m_resolvedHorizAxis ? m_resolvedHorizAxis->LabelText(x) : FormatValue(x);
}

QString TChartSeries::PointLegendText(int index, TLegendTextStyle style) const
{
    const QString label = PointLabel(index);
    const double value = MainValue(index);
    const FormatSettings &formats = Formats();
    // Date-time main values above 1 use the short date format; values of 1 or less use the short
    // time format.
    const QString valueText = MainValues()->DateTime()
        ? FormatDateTime(value > 1 ? formats.shortDateFormat : formats.shortTimeFormat, value, formats)
        : FormatValue(value);
    const double absSum = MainValues()->AbsSum();
    // A zero sum shows 100. With values 2 and -6 the sum is 8: the point 2 shows 25, and -6 shows
    // -75 here because the signed value is used, while the mark text shows 75.
    const QString percentText = FormatPercent(absSum == 0 ? 100 : value * 100 / absSum);

    // "Left" and "Right" name the column of the number: ltsLeftValue puts the value first and the
    // label second.
    switch (style) {
    case ltsPlain:
        return label;
    case ltsLeftValue:
        return WithLabel(label, valueText, false);
    case ltsRightValue:
        return WithLabel(label, valueText, true);
    case ltsLeftPercent:
        return WithLabel(label, percentText, false);
    case ltsRightPercent:
        return WithLabel(label, percentText, true);
    case ltsXValue:
        return XText(index);
    case ltsValue:
        return valueText;
    case ltsPercent:
        return percentText;
    case ltsXAndValue:
        return Columns(XText(index), valueText);
    case ltsXAndPercent:
        return Columns(XText(index), percentText);
    }
    // A style with no case above falls back to the plain label.
    return label;
}

QString TChartSeries::PointMarkText(int index) const
{
    const bool multiLine = m_marks->MultiLine();
    const QChar separator = multiLine ? TSeriesMarks::LineSeparator : QChar(u' ');
    const auto join = [separator](const QString &first, const QString &second) { return first + separator + second; };
    const double value = MainValue(index);
    const QString valueText = FormatValue(value);
    // A point with no label uses its value text wherever a label is shown.
    const QString label = PointLabel(index).isEmpty() ? valueText : PointLabel(index);
    const double absSum = MainValues()->AbsSum();
    const QString percentText = FormatPercent(absSum == 0 ? 100 : std::fabs(value) * 100 / absSum);
    const QString percentTotal
        = (multiLine ? QStringLiteral("%1\rof %2") : QStringLiteral("%1 of %2")).arg(percentText, FormatValue(absSum));

    QString text;
    switch (m_marks->Style()) {
    case smsValue:
        text = valueText;
        break;
    case smsPercent:
        text = percentText;
        break;
    case smsLabel:
        text = label;
        break;
    case smsLabelPercent:
        text = join(label, percentText);
        break;
    case smsLabelValue:
        text = join(label, valueText);
        break;
    case smsLegend:
        text = ParentChart() ? ParentChart()->SeriesValueLegendText(*this, index) : QString();
        break;
    case smsPercentTotal:
        text = percentTotal;
        break;
    case smsLabelPercentTotal:
        text = join(label, percentTotal);
        break;
    case smsXValue:
        text = XText(index);
        break;
    case smsXY:
        text = join(XText(index), valueText);
        break;
    }
    // OnGetMarkText sees the finished text last and may replace it.
    if (OnGetMarkText)
        OnGetMarkText(*this, index, text);
    return text;
}

} // namespace kyr
