#pragma once

#include "chart/canvas/chart_pen.h"
#include "chart/series/chart_series.h"

#include <QPoint>

namespace kyr {

// Base of the series that join their points with lines. The element pen is the line pen
// and always has the series colour: a colour given to either one is taken by the other.
class TCustomLineSeries : public TChartSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartPen *LinePen READ LinePen WRITE SetLinePen)

public:
    explicit TCustomLineSeries(QObject *parent = nullptr);

    TChartPen *LinePen() const { return Pen(); }
    // Copies the pen; the series then takes the pen's colour.
    void SetLinePen(const TChartPen *pen) { SetPen(pen); }
    void SetPen(const TChartPen *pen) override;
    void SetSeriesColor(TColor color) override;

protected:
    // The line pen on the chart canvas (made the thinnest the device draws where the chart's printing
    // asks for it), with no fill and a see-through background.
    void PrepareLinePen();
    int MarksRaise() const override;
    // A clicked pixel in the plane of the series: in 3D, unprojected at the series' middle depth.
    QPoint HitTestTarget(int x, int y) const;

private:
    void PenChanged();

    // The pen colour last seen, so that other pen changes leave the series colour alone.
    TColor m_penColor;
};

} // namespace kyr
