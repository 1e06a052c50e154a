#pragma once

#include "chart/canvas/chart_custom_shape.h"

#include <QString>

namespace kyr {

// The title of an axis. Only its caption is drawn, with its font and angle; the shape's brush,
// frame and shadow are not used by the axis.
class TChartAxisTitle : public TChartCustomShape
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)

public:
    // `defaultAngle` is the angle of the axis' side (90 on the left, 270 on the right).
    explicit TChartAxisTitle(TChartRepaintTarget *axis = nullptr, int defaultAngle = 0);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &value) { Change(m_caption, value); }
    // Degrees counter-clockwise; stored modulo 360, keeping the sign of the value.
    int Angle() const { return m_angle; }
    void SetAngle(int value) { Change(m_angle, value % 360); }
    // A chart file stores Angle only when it differs from this.
    int DefaultAngle() const { return m_defaultAngle; }

private:
    QString m_caption;
    int m_defaultAngle;
    int m_angle;
};

} // namespace kyr
