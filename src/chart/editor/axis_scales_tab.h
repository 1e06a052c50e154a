#pragma once

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kyr {

class TChartAxis;
class TPropertyBinder;

// The "Scales" tab of the axis page: automatic or fixed range, its current limits and label
// step with the buttons that change them, logarithmic scale, inversion and visibility.
//
// The limits of an automatic axis move as points arrive; the tab shows them in read-only texts,
// refreshed once a second while it is shown, so the editable controls never change under the
// user's hands.
class TAxisScalesTab : public QWidget
{
    Q_OBJECT

public:
    explicit TAxisScalesTab(QWidget *parent = nullptr);

    void SetAxis(TChartAxis &axis);

signals:
    // A property of the axis changed here.
    void Changed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *BuildLimitRow(QCheckBox *automatic, QLabel *value, QPushButton *change);
    // Opens a dialog on the axis; after OK the automatic box for that end is unticked.
    void EditLimit(bool maximum);
    void EditIncrement();
    void ShowLimits();
    void UpdateEnabled();
    void Refresh();

    TChartAxis *m_axis = nullptr;
    TPropertyBinder *m_binder;
    QCheckBox *m_automatic;
    QCheckBox *m_automaticMaximum;
    QCheckBox *m_automaticMinimum;
    QLabel *m_maximum;
    QLabel *m_minimum;
    QLabel *m_increment;
    QPushButton *m_changeMaximum;
    QPushButton *m_changeMinimum;
    QPushButton *m_changeIncrement;
    QCheckBox *m_logarithmic;
    QSpinBox *m_logBase;
    QTimer m_limitsTimer;
};

} // namespace kyr
