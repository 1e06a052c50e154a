#pragma once

#include "chart/axes/time_steps.h"
#include "platform/format_settings.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kyr {

class TChartAxis;

// The dialog that sets an axis increment. On a date-time axis it offers the standard steps
// ("&Standard:", with "&Exact Date Time") or a custom number of days and time of day ("&Custom:");
// on a numeric axis only the number. Set the fields, then show it; after OK, DialogValue (and, on a
// date-time axis, DialogExact) hold what the user chose. A text that does not read is reported
// ("Incorrect value. Reason: ...") and the dialog stays open.
class TAxisIncrement : public QDialog
{
    Q_OBJECT

public:
    explicit TAxisIncrement(const FormatSettings &formats, QWidget *parent = nullptr);

    // The axis shows date-time values.
    bool DialogIsDateTime() const { return m_isDateTime; }
    void SetDialogIsDateTime(bool value) { m_isDateTime = value; }
    // The axis's ExactDateTime being edited.
    bool DialogExact() const { return m_exact; }
    void SetDialogExact(bool value) { m_exact = value; }
    // The increment being edited (days on a date-time axis).
    double DialogValue() const { return m_value; }
    void SetDialogValue(double value) { m_value = value; }
    // The TimeStepTable index of the value, NoTimeStep for none.
    int DialogStep() const { return m_step; }
    void SetDialogStep(int value) { m_step = value; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void PlaceCustomRow(int top);
    void ShowDateTime();
    void ShowNumber();
    void ChooseStandard();
    void ChooseCustom();
    void ExactToggled(bool exact);
    void ShowCustomText();
    // The value the controls hold; throws std::invalid_argument for a text that does not read.
    double ReadValue() const;

    FormatSettings m_formats;
    bool m_isDateTime = false;
    bool m_exact = false;
    double m_value = 0;
    int m_step = NoTimeStep;
    // The text ECustom showed for DialogValue, which OK keeps at full precision when left as it is.
    std::optional<QString> m_valueText;

    QCheckBox *m_exactBox;
    QGroupBox *m_choice;
    QRadioButton *m_standard;
    QRadioButton *m_custom;
    QComboBox *m_steps;
    QLabel *m_customLabel;
    QLineEdit *m_customEdit;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// The axis page's "&Change..." button: opens TAxisIncrement on the axis (captioned "Desired %s
// Increment") and on OK writes Increment and ExactDateTime. A refusal of the axis goes to
// ReportEditorError. True when the axis took the new values.
bool EditAxisIncrement(QWidget *parent, TChartAxis &axis);

} // namespace kyr
