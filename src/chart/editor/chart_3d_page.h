#pragma once

#include <QWidget>

class QCheckBox;
class QFormLayout;
class QSpinBox;

namespace kyr {

class TCustomChart;
class TPropertyBinder;

// The "3D" sub-page: 3D view on or off, its depth and the projection settings.
class TChart3DPage : public QWidget
{
    Q_OBJECT

public:
    TChart3DPage(TCustomChart &chart, QWidget *parent = nullptr);

private:
    QSpinBox *AddSpinBox(QFormLayout &form, const QString &caption, const char *property, int minimum, int maximum,
                         int step = 1);
    void UpdateEnabled();
    // The first active series is drawn without axes (a pie), which the canvas cannot turn.
    bool FirstActiveSeriesIsRound() const;

    TCustomChart &m_chart;
    TPropertyBinder *m_binder;
    QWidget *m_settings;
    QCheckBox *m_orthogonal;
    QSpinBox *m_rotation = nullptr;
    QSpinBox *m_elevation = nullptr;
    QSpinBox *m_perspective = nullptr;
};

} // namespace kyr
