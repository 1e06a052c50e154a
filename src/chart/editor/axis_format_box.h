#pragma once

#include "platform/format_settings.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace kyr {

class TChartAxis;

// The label format of an axis: "DateTime For&mat:" on a date-time axis (DateTimeFormat),
// "Values For&mat:" on a numeric one (AxisValuesFormat). Number formats are shown with the
// locale's thousands and decimal separators in place of "," and ".", and stored with "," and ".".
class TAxisFormatBox : public QWidget
{
    Q_OBJECT

public:
    explicit TAxisFormatBox(QWidget *parent = nullptr);

    // Shows the format of `axis` and the choices for its kind; `isDateTime` says which kind.
    void SetAxis(TChartAxis *axis, bool isDateTime, const FormatSettings &formats);
    QComboBox &Box() const { return *m_box; }

    // The formats offered for a date-time axis spanning more or less than one day.
    static QStringList DateTimeChoices(bool moreThanADay, const FormatSettings &formats);
    static QStringList NumberChoices();
    // "," and "." of a number format as the locale writes them, and back.
    static QString ToLocaleSeparators(const QString &format, const FormatSettings &formats);
    static QString FromLocaleSeparators(const QString &format, const FormatSettings &formats);

private:
    void Write(const QString &text);

    QLabel *m_label;
    QComboBox *m_box;
    TChartAxis *m_axis = nullptr;
    bool m_isDateTime = false;
    FormatSettings m_formats;
};

} // namespace kyr
