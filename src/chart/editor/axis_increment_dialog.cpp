/*
 * Implements the increment dialog and the function that runs it on an axis. The caller sets the
 * Dialog* fields and then runs exec. showEvent builds the controls from those fields with signals
 * blocked: a date-time axis gets a radio group that chooses between the standard steps (with the
 * exact box) and a custom days-and-time edit, and a numeric axis gets only the edit. The radio and
 * check-box handlers keep m_exact, the enabled states and the edit text in step. accept stores a
 * value only when ReadValue can read the controls; otherwise the dialog stays open.
 */
#include "chart/editor/axis_increment_dialog.h"

#include "chart/axes/chart_axis.h"
#include "chart/editor/axis_dialog_layout.h"
#include "chart/editor/axis_dialog_texts.h"
#include "chart/editor/axis_value_reading.h"
#include "chart/editor/editor_errors.h"
#include "platform/general_number.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>

namespace kyr {
namespace {

// This is the fixed client size; the button column and the fields' right edge are computed from
// its width.
constexpr QSize IncrementDialogSize(327, 114);
constexpr int VisibleSteps = 18;
// Rows of the date-time layout: the radio group, the steps with the exact box, the custom value.
constexpr int ChoiceTop = 4;
constexpr int ChoiceHeight = 46;
constexpr int RadioTop = 20;
constexpr int CustomRadioLeft = 120;
constexpr int StepsTop = 56;
constexpr int StepsWidth = 130;
constexpr int ExactLeft = 146;
constexpr int CustomRowTop = 86;

// The edit shows this tooltip on date-time axes only; ShowNumber clears it.
const QString CustomHint = QStringLiteral("Enter [Number of Days] [hh:mm:ss]");

// A TimeStepTable index (NoTimeStep is none).
bool IsStandardStep(int step)
{
    // m_step comes from the caller, possibly NoTimeStep, so it is range-checked before it is used
    // as a table or combo index.
    return step >= 0 && step < TimeStepCount;
}

} // namespace

TAxisIncrement::TAxisIncrement(const FormatSettings &formats, QWidget *parent)
    : QDialog(parent)
    , m_formats(formats)
    , m_exactBox(new QCheckBox(QStringLiteral("&Exact Date Time"), this))
    , m_choice(new QGroupBox(QStringLiteral("Increment:"), this))
    , m_standard(new QRadioButton(QStringLiteral("&Standard:"), m_choice))
    , m_custom(new QRadioButton(QStringLiteral("&Custom:"), m_choice))
    , m_steps(new QComboBox(this))
    , m_customLabel(new QLabel(QStringLiteral("&Increment:"), this))
    , m_customEdit(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Axis Increment"));
    // The size must be fixed before the buttons are made, since their x position comes from the
    // dialog's width.
    setFixedSize(IncrementDialogSize);
    m_ok = NewAxisDialogButton(QStringLiteral("OK"), QStringLiteral("BitBtn1"), AxisDialogMargin, *this);
    m_cancel = NewAxisDialogButton(QStringLiteral("Cancel"), QStringLiteral("BitBtn2"), 40, *this);

    m_choice->setObjectName(QStringLiteral("RadioGroup1"));
    // The group box spans from the margin to the fields' right edge, which is computed after both
    // buttons exist.
    m_choice->setGeometry(AxisDialogMargin, ChoiceTop, AxisDialogFieldsRight(*this) - AxisDialogMargin, ChoiceHeight);
    m_standard->move(AxisDialogMargin, RadioTop);
    m_standard->adjustSize();
    m_custom->move(CustomRadioLeft, RadioTop);
    m_custom->adjustSize();

    m_steps->setObjectName(QStringLiteral("CBSteps"));
    m_steps->setGeometry(AxisDialogMargin, StepsTop, StepsWidth, AxisDialogFieldHeight);
    m_steps->setMaxVisibleItems(VisibleSteps);
    // Items are added in table order, so a combo index is a TimeStepTable index; m_step and
    // ReadValue rely on this.
    for (const TTimeStep &step : TimeStepTable)
        m_steps->addItem(QString::fromLatin1(step.Name));

    m_exactBox->setObjectName(QStringLiteral("CBExact"));
    m_exactBox->move(ExactLeft, StepsTop + 2);
    m_exactBox->adjustSize();

    m_customLabel->setObjectName(QStringLiteral("Label1"));
    m_customLabel->setBuddy(m_customEdit);
    m_customEdit->setObjectName(QStringLiteral("ECustom"));

    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TAxisIncrement::accept);
    connect(m_cancel, &QPushButton::clicked, this, &TAxisIncrement::reject);
    // toggled fires for the radio being switched off too, so only the one switched on acts.
    connect(m_standard, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ChooseStandard();
    });
    connect(m_custom, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ChooseCustom();
    });
    connect(m_exactBox, &QCheckBox::toggled, this, &TAxisIncrement::ExactToggled);
    // Clearing the selection (index -1 in ShowDateTime) is ignored, so m_step keeps the last
    // standard step for ChooseStandard to restore.
    connect(m_steps, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_step = index;
    });
}

void TAxisIncrement::showEvent(QShowEvent *event)
{
    // The fields are rebuilt only on a show the program asked for. A window-system show, such as a
    // restore, keeps the user's edits. The blockers stop the radio and check-box handlers from
    // changing m_exact and the focus while the controls are set from the fields.
    if (!event->spontaneous()) {
        const QSignalBlocker standard(m_standard);
        const QSignalBlocker custom(m_custom);
        const QSignalBlocker exact(m_exactBox);
        const QSignalBlocker steps(m_steps);
        if (m_isDateTime)
            ShowDateTime();
        else
            ShowNumber();
    }
    QDialog::showEvent(event);
}

void TAxisIncrement::PlaceCustomRow(int top)
{
    PlaceAxisDialogRow(*m_customLabel, *m_customEdit, top, AxisDialogFieldsLeft({m_customLabel}),
                       AxisDialogFieldsRight(*this));
}

void TAxisIncrement::ShowDateTime()
{
    PlaceCustomRow(CustomRowTop);
    for (QWidget *control : std::initializer_list<QWidget *>{m_choice, m_steps, m_exactBox})
        control->show();
    m_exactBox->setChecked(m_exact);
    m_customEdit->setToolTip(CustomHint);
    // The standard radio is chosen only for an exact increment that is a table step. An exact
    // increment of 1.5 days has no step and opens on the custom radio.
    if (m_exact && IsStandardStep(m_step)) {
        m_standard->setChecked(true);
        m_steps->setCurrentIndex(m_step);
        m_steps->setEnabled(true);
        m_exactBox->setEnabled(true);
        m_customEdit->clear();
        m_customEdit->setEnabled(false);
        // While the edit is empty, no text stands for m_value.
        m_valueText.reset();
        m_steps->setFocus();
    } else {
        m_custom->setChecked(true);
        m_steps->setCurrentIndex(-1);
        m_steps->setEnabled(false);
        m_exactBox->setEnabled(false);
        m_customEdit->setEnabled(true);
        ShowCustomText();
        m_customEdit->setFocus();
    }
}

void TAxisIncrement::ShowNumber()
{
    // Only the value: its row moves up beside the buttons.
    PlaceCustomRow(m_ok->y());
    for (QWidget *control : std::initializer_list<QWidget *>{m_choice, m_steps, m_exactBox})
        control->hide();
    m_custom->setChecked(true);
    m_customEdit->setEnabled(true);
    m_customEdit->setToolTip(QString());
    // The value is written with 15 significant digits. The recorded text lets ReadValue return
    // m_value unrounded when the user leaves the edit alone.
    m_customEdit->setText(FloatToStrGeneral(m_value, AxisValueDigits, m_formats));
    m_valueText = m_customEdit->text();
    m_customEdit->setFocus();
}

void TAxisIncrement::ChooseStandard()
{
    m_steps->setEnabled(true);
    m_exactBox->setEnabled(true);
    {
        // The blocker keeps ExactToggled from running; m_exact is set directly on the next line.
        const QSignalBlocker blocker(m_exactBox);
        m_exactBox->setChecked(true);
    }
    m_exact = true;
    m_customEdit->setEnabled(false);
    // With no standard step remembered, the first step is selected.
    m_steps->setCurrentIndex(IsStandardStep(m_step) ? m_step : 0);
    m_steps->setFocus();
}

void TAxisIncrement::ChooseCustom()
{
    m_steps->setEnabled(false);
    m_exactBox->setEnabled(false);
    {
        const QSignalBlocker blocker(m_exactBox);
        m_exactBox->setChecked(false);
    }
    m_exact = false;
    m_customEdit->setEnabled(true);
    ShowCustomText();
    m_customEdit->setFocus();
}

void TAxisIncrement::ExactToggled(bool exact)
{
    // Ticking only sets m_exact. Unticking moves to the custom radio, whose toggled handler runs
    // ChooseCustom, and that clears m_exact.
    if (exact)
        m_exact = true;
    else
        m_custom->setChecked(true);
}

void TAxisIncrement::ShowCustomText()
{
    m_customEdit->setText(IncrementDaysText(m_value, m_formats));
    // Values of 0 and below show one second, which OK then means.
    if (m_value > 0)
        m_valueText = m_customEdit->text();
    else
        m_valueText.reset();
}

double TAxisIncrement::ReadValue() const
{
    // The step combo's index is the TimeStepTable index, so its Days value is the increment.
    if (m_isDateTime && m_standard->isChecked())
        return TimeStepTable[std::size_t(m_steps->currentIndex())].Days;
    const QString text = m_customEdit->text();
    // Unchanged text returns m_value itself, so a value that the shown text rounds keeps all its
    // digits.
    if (text == m_valueText)
        return m_value;
    return m_isDateTime ? ReadIncrementDays(text, m_formats) : ReadNumber(text, m_formats);
}

void TAxisIncrement::accept()
{
    // An empty result means the text did not read; the dialog stays open and m_value is unchanged.
    if (const std::optional<double> value = ReadOrReport([this] { return ReadValue(); })) {
        m_value = *value;
        QDialog::accept();
    }
}

bool EditAxisIncrement(QWidget *parent, TChartAxis &axis)
{
    TAxisIncrement dialog(axis.ParentChart().Formats(), parent);
    dialog.setWindowTitle(QStringLiteral("Desired %1 Increment").arg(AxisDisplayName(axis)));
    dialog.SetDialogIsDateTime(axis.DetectDateTime());
    dialog.SetDialogExact(axis.ExactDateTime());
    dialog.SetDialogValue(axis.Increment());
    // The step is looked up from the current increment so the standard radio can preselect it.
    dialog.SetDialogStep(FindTimeStep(axis.Increment()));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Increment and ExactDateTime are written in one WriteOrReport, whose result is what this
    // function returns.
    return WriteOrReport([&] {
        axis.SetIncrement(dialog.DialogValue());
        axis.SetExactDateTime(dialog.DialogExact());
    });
}

} // namespace kyr
