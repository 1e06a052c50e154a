/*
 * Implements the maximum/minimum dialog and the functions that run it on either end of an axis. On
 * a date-time axis the first edit holds a date, shown only for values of one day or more, and the
 * second edit holds a time of day. On a numeric axis the first edit alone holds the number, with
 * its label changed to "Value:". showEvent fills the edits, places the rows by the widest label
 * and records the shown texts. accept reads the edits back and keeps the original value when
 * neither text was changed. EditAxisLimit writes the accepted value and switches that end's
 * automatic flag off.
 */
#include "chart/editor/axis_max_min_dialog.h"

#include "chart/axes/chart_axis.h"
#include "chart/editor/axis_dialog_layout.h"
#include "chart/editor/axis_dialog_texts.h"
#include "chart/editor/axis_value_reading.h"
#include "chart/editor/editor_errors.h"
#include "platform/date_time.h"
#include "platform/datetime_picture.h"
#include "platform/general_number.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace kyr {
namespace {

constexpr QSize MaxMinDialogSize(274, 79);
// The edits are at most this wide; they end at the column edge when that comes sooner.
constexpr int EditWidth = 120;
constexpr int FirstRowTop = AxisDialogMargin;
// The second row and the Cancel button share this top, so each row lines up with a button.
constexpr int SecondRowTop = 40;

QLineEdit *NewEdit(const QString &name, const QString &hint, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setToolTip(hint);
    return edit;
}

QLabel *NewLabel(const QString &caption, const QString &name, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

enum class TAxisEnd { Maximum, Minimum };

// Both ends share this function; `end` picks the caption, the getter, the setter and the automatic
// flag.
bool EditAxisLimit(QWidget *parent, TChartAxis &axis, TAxisEnd end)
{
    const bool maximum = end == TAxisEnd::Maximum;
    TAxisMaxMin dialog(axis.ParentChart().Formats(), parent);
    dialog.setWindowTitle((maximum ? QStringLiteral("Maximum ") : QStringLiteral("Minimum ")) + AxisDisplayName(axis));
    dialog.SetDialogIsDateTime(axis.DetectDateTime());
    dialog.SetDialogValue(maximum ? axis.Maximum() : axis.Minimum());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The limit is no longer automatic: the page's box for that end shows it unticked.
    return WriteOrReport([&] {
        if (maximum) {
            axis.SetMaximum(dialog.DialogValue());
            axis.SetAutomaticMaximum(false);
        } else {
            axis.SetMinimum(dialog.DialogValue());
            axis.SetAutomaticMinimum(false);
        }
    });
}

} // namespace

TAxisMaxMin::TAxisMaxMin(const FormatSettings &formats, QWidget *parent)
    : QDialog(parent)
    , m_formats(formats)
    , m_dateEdit(NewEdit(QStringLiteral("EMaximum"), QStringLiteral("Enter Date"), this))
    , m_timeEdit(NewEdit(QStringLiteral("EMinimum"), QStringLiteral("Enter Time"), this))
{
    setWindowTitle(QStringLiteral("Axis Maximum and Minimum"));
    setFixedSize(MaxMinDialogSize);
    m_ok = NewAxisDialogButton(QStringLiteral("OK"), QStringLiteral("BitBtn1"), FirstRowTop, *this);
    m_cancel = NewAxisDialogButton(QStringLiteral("Cancel"), QStringLiteral("BitBtn2"), SecondRowTop, *this);
    m_dateLabel = NewLabel(QStringLiteral("&Date:"), QStringLiteral("Label1"), m_dateEdit, this);
    m_timeLabel = NewLabel(QStringLiteral("&Time:"), QStringLiteral("Label2"), m_timeEdit, this);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TAxisMaxMin::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TAxisMaxMin::reject);
}

void TAxisMaxMin::showEvent(QShowEvent *event)
{
    // Only a show the program asked for rebuilds the edits, so a window-system show keeps what the
    // user typed.
    if (!event->spontaneous()) {
        if (m_isDateTime)
            ShowDateTime();
        else
            ShowNumber();
        // The rows are placed after the Show functions have set the label texts, because the label
        // widths decide where the fields start.
        PlaceRows();
        // The texts are recorded after filling, so ReadValue compares against exactly what was
        // shown.
        m_valueTexts = {m_dateEdit->text(), m_timeEdit->text()};
        (DateShown() ? m_dateEdit : m_timeEdit)->setFocus();
    }
    QDialog::showEvent(event);
}

void TAxisMaxMin::ShowDateTime()
{
    // For example, 0.75 shows only the time "18:00:00", while a value of 45000.5 also shows the
    // date.
    const bool dateShown = m_value >= 1;
    m_dateLabel->setVisible(dateShown);
    m_dateEdit->setVisible(dateShown);
    m_dateEdit->setText(dateShown ? FormatDateTime(m_formats.shortDateFormat, m_value, m_formats) : QString());
    m_timeLabel->show();
    m_timeEdit->show();
    m_timeEdit->setText(TimeText(m_value, m_formats));
}

void TAxisMaxMin::ShowNumber()
{
    // The date and time hints do not apply to a number.
    m_dateEdit->setToolTip(QString());
    m_timeEdit->setToolTip(QString());
    m_dateLabel->setText(QStringLiteral("Value:"));
    m_dateLabel->show();
    m_dateEdit->show();
    m_dateEdit->setText(FloatToStrGeneral(m_value, AxisValueDigits, m_formats));
    m_timeLabel->hide();
    m_timeEdit->hide();
    m_timeEdit->clear();
}

void TAxisMaxMin::PlaceRows()
{
    // The hidden "&Time:" label is measured too, so the field's left edge is the same on both
    // kinds of axis.
    const int left = AxisDialogFieldsLeft({m_dateLabel, m_timeLabel});
    // For example, with a left edge of 50 and a column edge of 180, the edits end at min(170, 180)
    // = 170.
    const int right = std::min(left + EditWidth, AxisDialogFieldsRight(*this));
    PlaceAxisDialogRow(*m_dateLabel, *m_dateEdit, FirstRowTop, left, right);
    PlaceAxisDialogRow(*m_timeLabel, *m_timeEdit, SecondRowTop, left, right);
}

bool TAxisMaxMin::DateShown() const
{
    // isHidden reports an explicit hide whether or not the dialog itself is visible yet, which
    // matters inside showEvent.
    return !m_dateEdit->isHidden();
}

double TAxisMaxMin::ReadValue() const
{
    const QString date = m_dateEdit->text();
    const QString time = m_timeEdit->text();
    // If both texts are as shown, m_value is returned unrounded.
    if (m_valueTexts == std::pair(date, time))
        return m_value;
    if (!m_isDateTime)
        return ReadNumber(date, m_formats);
    if (DateShown())
        return ReadDateTime(date + u' ' + time, m_formats, DecodeDate(m_value).year);
    // When no date was shown, only the time text is read.
    return ReadTimeOfDay(time, m_formats);
}

void TAxisMaxMin::accept()
{
    // An empty result means the text was reported; the dialog stays open and m_value is unchanged.
    if (const std::optional<double> value = ReadOrReport([this] { return ReadValue(); })) {
        m_value = *value;
        QDialog::accept();
    }
}

bool EditAxisMaximum(QWidget *parent, TChartAxis &axis)
{
    return EditAxisLimit(parent, axis, TAxisEnd::Maximum);
}

bool EditAxisMinimum(QWidget *parent, TChartAxis &axis)
{
    return EditAxisLimit(parent, axis, TAxisEnd::Minimum);
}

} // namespace kyr
