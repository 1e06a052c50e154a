#pragma once

#include "platform/format_settings.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kyr {

class TChartAxis;

// The dialog that sets an axis maximum or minimum: on a date-time axis a date ("&Date:", shown for
// values from one day up) and a time of day ("&Time:"), on a numeric axis one number ("Value:").
// Set the fields, then show it; after OK, DialogValue holds what the user entered. A text that does
// not read is reported ("Incorrect value. Reason: ...") and the dialog stays open.
class TAxisMaxMin : public QDialog
{
    Q_OBJECT

public:
    explicit TAxisMaxMin(const FormatSettings &formats, QWidget *parent = nullptr);

    // The axis shows date-time values.
    bool DialogIsDateTime() const { return m_isDateTime; }
    void SetDialogIsDateTime(bool value) { m_isDateTime = value; }
    // The limit being edited.
    double DialogValue() const { return m_value; }
    void SetDialogValue(double value) { m_value = value; }

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowDateTime();
    void ShowNumber();
    void PlaceRows();
    bool DateShown() const;
    // The value the edits hold; throws std::invalid_argument for a text that does not read.
    double ReadValue() const;

    FormatSettings m_formats;
    bool m_isDateTime = false;
    double m_value = 0;
    // The texts the edits showed for DialogValue, which OK keeps at full precision when both are
    // left as they are.
    std::optional<std::pair<QString, QString>> m_valueTexts;

    QLabel *m_dateLabel;
    QLineEdit *m_dateEdit;
    QLabel *m_timeLabel;
    QLineEdit *m_timeEdit;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

// The axis page's "C&hange..." (maximum) and "Cha&nge..." (minimum) buttons: open TAxisMaxMin on the
// axis's Maximum or Minimum (captioned "Maximum " or "Minimum " and the axis name), and on OK write
// it through the axis's guarded setter and switch that end's automatic flag off. A refusal of the
// axis goes to ReportEditorError. True when the axis took the new value.
bool EditAxisMaximum(QWidget *parent, TChartAxis &axis);
bool EditAxisMinimum(QWidget *parent, TChartAxis &axis);

} // namespace kyr
