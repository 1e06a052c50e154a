/*
 * A line series keeps its pen colour and series colour in step in both directions. SetSeriesColor
 * paints the pen, and changes made to the pen itself reach PenChanged through its Changed signal.
 * m_penColor remembers the last pen colour seen, so a pen change that leaves the colour alone does
 * not reset the series colour.
 */
#include "chart/series/custom_line_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"

namespace kyr {

TCustomLineSeries::TCustomLineSeries(QObject *parent) : TChartSeries(parent), m_penColor(Pen()->Color())
{
    SetConnectsPoints(true);
    SetSinglePointAllowed(false);
    connect(Pen(), &TChartStyleObject::Changed, this, [this] { PenChanged(); });
}

void TCustomLineSeries::SetPen(const TChartPen *pen)
{
    if (!pen)
        return;
    TChartSeries::SetPen(pen);
    SetSeriesColor(pen->Color());
}

void TCustomLineSeries::SetSeriesColor(TColor color)
{
    TChartSeries::SetSeriesColor(color);
    Pen()->SetColor(color);
}

void TCustomLineSeries::PenChanged()
{
    const TColor color = Pen()->Color();
    // Pen changes other than its colour, such as width, stop here.
    if (color == m_penColor)
        return;
    m_penColor = color;
    SetSeriesColor(color);
}

void TCustomLineSeries::PrepareLinePen()
{
    // Requires a parent chart; the reference is taken without a check.
    TSeriesChart &chart = *ParentChart();
    TChartCanvas3D &canvas = chart.Canvas();
    canvas.UsePen(*Pen());
    // The printing adjustment comes after UsePen so that it works on the pen just selected.
    chart.AdjustPenForPrinting();
    canvas.SetBrushStyle(bsClear);
    canvas.SetBackgroundMode(bkTransparent);
}

int TCustomLineSeries::MarksRaise() const
{
    // Marks sit raised above their point by the length of their arrow.
    return Marks()->ArrowLength();
}

QPoint TCustomLineSeries::HitTestTarget(int x, int y) const
{
    const TSeriesChart *chart = ParentChart();
    // In 3D the mouse point is unprojected at the series' middle depth, so hit tests compare it
    // with the series' flat coordinates.
    if (chart && chart->Canvas().Is3D())
        return chart->Canvas().UnprojectPoint(x, y, MiddleZ());
    return {x, y};
}

} // namespace kyr
