// Label texts of an axis: formatting, line splitting, measuring and aligned drawing.
#include "chart/axes/chart_axis.h"

#include "chart/axes/axis_limits.h"
#include "chart/axes/axis_round.h"
#include "chart/canvas/chart_canvas_3d.h"
#include "platform/datetime_picture.h"
#include "platform/number_picture.h"

#include <QStringTokenizer>

#include <algorithm>

namespace kyr {
namespace {

// The date format when the locale has none.
constexpr QStringView FallbackShortDateFormat = u"m/d/yy";

// Splits at LabelLineBreak keeping empty parts, so a break at the end or two breaks in a row yield
// empty lines, which callers must skip or still advance over.
auto TextLines(const QString &text)
{
    return QStringTokenizer(text, QChar(LabelLineBreak), Qt::KeepEmptyParts);
}

} // namespace

// Non-date axes use the values format. On date-time axes a negative value gets an empty label, an
// explicit date-time format wins, and otherwise the range span in days picks the short date or the
// short time format.
QString TChartAxis::FormatLabel(double value) const
{
    const FormatSettings &formats = ParentChart().Formats();
    if (!m_isDateTimeAxis)
        return FormatFloat(m_axisValuesFormat, value, formats);
    if (value < 0)
        return {};
    if (!m_dateTimeFormat.isEmpty())
        return FormatDateTime(m_dateTimeFormat, value, formats);
    // More than one day on the axis shows dates, else times.
    if (m_rangeSpan > 1)
        return FormatDateTime(formats.shortDateFormat.isEmpty() ? FallbackShortDateFormat : formats.shortDateFormat,
                              value, formats);
    return FormatDateTime(formats.shortTimeFormat, value, formats);
}

// The event sees the text before spaces become line breaks, so spaces it adds or keeps also split
// a multi-line label.
QString TChartAxis::LabelText(double value) const
{
    QString text = FormatLabel(value);
    PassThroughLabelEvent(text, nullptr, -1);
    if (m_labelsMultiLine)
        text.replace(u' ', QChar(LabelLineBreak));
    return text;
}

void TChartAxis::PassThroughLabelEvent(QString &text, TChartSeries *series, int valueIndex) const
{
    if (m_labelEventMuted)
        return;
    if (const TAxisOnGetLabel &event = ParentChart().OnGetAxisLabelEvent())
        event(*this, series, valueIndex, text);
}

// A trailing break starts no line: with the break written as |, "a|b" and "a|b|" both give 2,
// "a||b" gives 3, and an empty text gives 0.
int TChartAxis::CountTextLines(const QString &text)
{
    const int breaks = int(text.count(QChar(LabelLineBreak)));
    const bool textAfterLastBreak = !text.isEmpty() && text.back() != QChar(LabelLineBreak);
    return breaks + (textAfterLastBreak ? 1 : 0);
}

// Answers the pixel width of the widest non-empty line and hands the line count back through
// lines, which is set even for an empty text.
int TChartAxis::TextBlockWidth(const QString &text, int &lines) const
{
    lines = CountTextLines(text);
    if (lines == 0)
        return 0;
    TChartCanvas3D &canvas = ParentChart().Canvas();
    int widest = 0;
    for (QStringView line : TextLines(text))
        if (!line.isEmpty())
            widest = std::max(widest, canvas.MeasureTextWidth(line.toString()));
    return widest;
}

void TChartAxis::DrawLabelText(int x, int y, const QString &text, int angle)
{
    DrawText(x, y, text, angle, m_labelsExponent);
}

void TChartAxis::DrawText(int x, int y, const QString &text, int angle, bool exponent)
{
    TAxisChart &chart = ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    const int lineHeight = canvas.FontLineHeight();
    const int half = lineHeight / 2;
    const int lines = CountTextLines(text);
    // Folding 360 into 0 sends it through the upright cases and the per-line branch below.
    if (angle == 360)
        angle = 0;
    // Line advance: upside-down and downward-reading text stacks its lines the other way.
    const int advance = angle == 180 || angle == 270 ? -lineHeight : lineHeight;
    const int block = advance * lines;
    const TAxisSide side = Side();

    // The corner or edge of the text at (x, y), and the first shift, by angle and side.
    int alignment = taLeft | taTop;
    // Angles other than 0, 90, 180 and 270 keep left-top alignment with no shift.
    switch (angle) {
    case 0:
        switch (side) {
        case TAxisSide::Bottom:
            alignment = taCenter | taTop;
            break;
        case TAxisSide::Top:
            alignment = taCenter | taBottom;
            break;
        case TAxisSide::Left:
            // The text stays left-aligned and begins m_labelBandSize pixels left of x.
            if (m_labelsAlign == alOpposite) {
                x -= m_labelBandSize;
            } else {
                alignment = taRight | taTop;
            }
            // Raising by half a line centres a one-line label on the tick position.
            y -= half;
            break;
        case TAxisSide::Right:
            if (m_labelsAlign == alOpposite) {
                alignment = taRight | taTop;
                x += m_labelBandSize;
            }
            y -= half;
            break;
        }
        break;
    case 90:
        switch (side) {
        case TAxisSide::Bottom:
            alignment = taRight | taTop;
            x -= half;
            break;
        case TAxisSide::Top:
            x -= half;
            break;
        case TAxisSide::Left:
            alignment = taCenter | taBottom;
            break;
        case TAxisSide::Right:
            alignment = taCenter | taTop;
            break;
        }
        break;
    case 180:
        switch (side) {
        case TAxisSide::Bottom:
            alignment = taCenter | taBottom;
            break;
        case TAxisSide::Top:
            alignment = taCenter | taTop;
            break;
        case TAxisSide::Left:
            y += half;
            break;
        case TAxisSide::Right:
            alignment = taRight | taTop;
            y += half;
            break;
        }
        break;
    case 270:
        switch (side) {
        case TAxisSide::Bottom:
            x += half;
            break;
        case TAxisSide::Top:
            alignment = taRight | taTop;
            x += half;
            break;
        case TAxisSide::Left:
            alignment = taCenter | taTop;
            break;
        case TAxisSide::Right:
            alignment = taCenter | taBottom;
            break;
        }
        break;
    default:
        break;
    }
    canvas.SetTextAlignment(alignment);

    // Back by the lines, so that each line can advance before it is drawn.
    const bool sideways = angle == 90 || angle == 270;
    // Example at angle 0 with two lines of height 12: on the bottom side y drops by 12 and the
    // loop's pre-advance puts the lines at y and y+12; on the top side y drops by 24, so the
    // bottom-aligned lines end at y-12 and y.
    if (m_horizontal) {
        if (angle == 0)
            y -= side == TAxisSide::Top ? block : advance;
        else if (angle == 180)
            y -= side == TAxisSide::Top ? advance : block;
        else if (sideways)
            x -= RoundHalfEven(advance * 0.5 * (lines + 1));
    } else if (angle == 0 || angle == 180) {
        // This centres the block on a vertical axis: three lines of 12 move y up by
        // round(12*0.5*4) = 24, so the lines sit at y-12, y and y+12.
        y -= RoundHalfEven(advance * 0.5 * (lines + 1));
    } else if (sideways) {
        // lineFirst holds for angle 90 on the right or 270 on the left; it backs up by one line,
        // otherwise by the whole block.
        const bool lineFirst = (side == TAxisSide::Right) == (angle == 90);
        x -= lineFirst ? advance : block;
    }

    // Labels of an axis on the other side are painted at the chart's total depth, the rest at
    // depth 0.
    const int z = m_otherSide ? chart.TotalDepth() : 0;
    for (QStringView piece : TextLines(text)) {
        const QString line = piece.toString();
        if (angle == 0) {
            y += advance;
            // Only upright labels get an exponent part.
            if (exponent)
                DrawExponentText(x, y, z, line, lineHeight);
            else
                canvas.PaintTextAtDepth(x, y, z, line);
            continue;
        }
        if (angle == 180)
            y += advance;
        else if (sideways)
            x += advance;
        canvas.PaintRotatedTextAtDepth(x, y, z, line, angle);
    }
    // Restores left-top alignment, the value DrawExponentText tests to choose its layout.
    canvas.SetTextAlignment(taLeft | taTop);
}

// Splits at the first E or e: the mantissa uses the label font, the power a font a quarter smaller
// (size 12 gives 9), raised by (lineHeight-1)/2-2 pixels (15 gives 5). With left-top alignment the
// power follows the mantissa after a 1 pixel gap; otherwise the power is drawn at x first and the
// mantissa is moved left by the power's width plus 1.
void TChartAxis::DrawExponentText(int x, int y, int z, const QString &text, int lineHeight)
{
    TChartCanvas3D &canvas = ParentChart().Canvas();
    const qsizetype e = text.indexOf(u'E', 0, Qt::CaseInsensitive);
    if (e < 0) {
        canvas.PaintTextAtDepth(x, y, z, text);
        return;
    }
    const QString mantissa = text.left(e);
    const QString power = text.mid(e + 1);
    const int raise = (lineHeight - 1) / 2 - 2;
    TChartFont smaller;
    smaller.CopyFrom(*m_labelsFont);
    smaller.SetSize(m_labelsFont->Size() - m_labelsFont->Size() / 4);
    if (canvas.TextAlignment() == (taLeft | taTop)) {
        canvas.PaintTextAtDepth(x, y, z, mantissa);
        const int width = canvas.MeasureTextWidth(mantissa);
        canvas.UseFont(smaller);
        canvas.PaintTextAtDepth(x + width + 1, y - raise, z, power);
    } else {
        canvas.UseFont(smaller);
        canvas.PaintTextAtDepth(x, y - raise, z, power);
        const int width = canvas.MeasureTextWidth(power);
        canvas.UseFont(*m_labelsFont);
        canvas.PaintTextAtDepth(x - width - 1, y, z, mantissa);
    }
    canvas.UseFont(*m_labelsFont);
}

} // namespace kyr
