/*
 * Provides an editable combo box, with its label, that edits the label format of one axis:
 * DateTimeFormat on a date-time axis, AxisValuesFormat on a numeric one. SetAxis refills the
 * choices for the axis's kind and selects the current format. Only after filling does it store the
 * axis, so Write, which runs on every text change, cannot write back while the box is being
 * filled. Number formats pass through a single-pass separator swap: they are shown with the
 * locale's separators and stored with "," and ".".
 */
#include "chart/editor/axis_format_box.h"

#include "chart/axes/chart_axis.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace kyr {

namespace {

// Swaps two characters for two others at once, so that a swap of "," and "." does not undo itself.
QString SwapSeparators(const QString &format, QChar thousandsFrom, QChar thousandsTo, QChar decimalFrom,
                       QChar decimalTo)
{
    // One pass over the characters matters. With "." as the locale's thousands separator and ","
    // as its decimal separator, "#,##0.###" becomes "#.##0,###". Two replaces in a row would leave
    // both separators as the same character.
    QString swapped = format;
    for (QChar &c : swapped) {
        // A null target, a locale without a thousands separator, leaves that character as it is.
        // The thousands test runs first, so it wins when both source characters are the same.
        if (c == thousandsFrom && !thousandsTo.isNull())
            c = thousandsTo;
        else if (c == decimalFrom)
            c = decimalTo;
    }
    return swapped;
}

} // namespace

TAxisFormatBox::TAxisFormatBox(QWidget *parent) : QWidget(parent), m_label(new QLabel), m_box(new QComboBox)
{
    m_box->setObjectName(QStringLiteral("CBFormat"));
    m_box->setEditable(true);
    // Typed text is never added to the list, but it still changes the current text and so reaches
    // Write.
    m_box->setInsertPolicy(QComboBox::NoInsert);
    m_box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_box->setMinimumContentsLength(6);
    m_label->setBuddy(m_box);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label);
    row->addWidget(m_box, 1);
    // Each keystroke in the edit, and each pick from the list, writes the format to the axis at
    // once.
    connect(m_box, &QComboBox::currentTextChanged, this, &TAxisFormatBox::Write);
}

QStringList TAxisFormatBox::DateTimeChoices(bool moreThanADay, const FormatSettings &formats)
{
    // Date pictures are offered for a span longer than a day and time pictures otherwise. In both
    // lists the locale's own format comes first.
    if (moreThanADay)
        return {formats.shortDateFormat,      QStringLiteral("yyyy-mm-dd"), QStringLiteral("mm-dd-yyyy"),
                QStringLiteral("dd-mm-yyyy"), QStringLiteral("ddd"),        QStringLiteral("dddd"),
                QStringLiteral("mmm"),        QStringLiteral("mmmm")};
    return {formats.shortTimeFormat, formats.longTimeFormat, QStringLiteral("hh:mm"), QStringLiteral("hh:mm:ss"),
            QStringLiteral("hh:mm:ss.zzz")};
}

QStringList TAxisFormatBox::NumberChoices()
{
    return {QStringLiteral("#,##0.###"), QStringLiteral("0"),
            QStringLiteral("0.0"),       QStringLiteral("0.#"),
            QStringLiteral("#.#"),       QStringLiteral("#,##0.00;(#,##0.00)"),
            QStringLiteral("00e-0"),     QStringLiteral("#.0 \"x10\" E+0"),
            QStringLiteral("#.# x10E-#")};
}

QString TAxisFormatBox::ToLocaleSeparators(const QString &format, const FormatSettings &formats)
{
    return SwapSeparators(format, u',', formats.thousandsSeparator, u'.', formats.decimalSeparator);
}

QString TAxisFormatBox::FromLocaleSeparators(const QString &format, const FormatSettings &formats)
{
    return SwapSeparators(format, formats.thousandsSeparator, u',', formats.decimalSeparator, u'.');
}

void TAxisFormatBox::SetAxis(TChartAxis *axis, bool isDateTime, const FormatSettings &formats)
{
    // Signals are blocked during the fill below as well; with the null axis, Write also stays
    // inert if anything slips through.
    m_axis = nullptr; // nothing is written while the box is filled
    m_isDateTime = isDateTime;
    m_formats = formats;
    QStringList choices;
    QString shown;
    if (isDateTime) {
        m_label->setText(QStringLiteral("DateTime For&mat:"));
        // The span is the axis range in days. Without an axis it counts as a day or less.
        const bool moreThanADay = axis && axis->Maximum() - axis->Minimum() > 1;
        choices = DateTimeChoices(moreThanADay, formats);
        shown = axis ? axis->DateTimeFormat() : QString();
        // An axis with no date-time format shows the default for its span.
        if (shown.isEmpty())
            shown = moreThanADay ? formats.shortDateFormat : formats.shortTimeFormat;
    } else {
        m_label->setText(QStringLiteral("Values For&mat:"));
        for (const QString &choice : NumberChoices())
            choices << ToLocaleSeparators(choice, formats);
        // With no axis, the numeric format shown is an empty string.
        shown = ToLocaleSeparators(axis ? axis->AxisValuesFormat() : QString(), formats);
    }
    // A format that is not among the choices is appended, so setCurrentIndex always finds it, even
    // an empty one.
    if (!choices.contains(shown))
        choices << shown;
    {
        const QSignalBlocker quiet(m_box);
        m_box->clear();
        m_box->addItems(choices);
        m_box->setCurrentIndex(int(choices.indexOf(shown)));
    }
    // The box is armed only now, so from here on each text change is written to this axis.
    m_axis = axis;
}

void TAxisFormatBox::Write(const QString &text)
{
    if (!m_axis)
        return;
    if (m_isDateTime)
        m_axis->SetDateTimeFormat(text);
    else
        m_axis->SetAxisValuesFormat(FromLocaleSeparators(text, m_formats));
}

} // namespace kyr
