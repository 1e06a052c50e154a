#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/figure_batch.h"
#include "chart/series/chart_series.h"

namespace kyr {

// Tasks: a bar BarHeight pixels high at each point's Y, from its start (the X value) to its end
// (the "End" list). A bar drawn again later on the same pixels in one colour is drawn that last
// time only, and on the screen each size of bar in each colour is drawn once and copied
// (TFigureBatch).
class TGanttSeries : public TChartSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartValueList *EndValues READ EndValues WRITE SetEndValues)
    Q_PROPERTY(int BarHeight READ BarHeight WRITE SetBarHeight)
    Q_PROPERTY(kyr::TChartPen *BarPen READ Pen WRITE SetPen)
    Q_PROPERTY(kyr::TChartBrush *BarBrush READ Brush WRITE SetBrush)
    Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)

public:
    explicit TGanttSeries(QObject *parent = nullptr);

    TChartValueList *EndValues() const { return m_endValues; }
    void SetEndValues(const TChartValueList *list);
    int BarHeight() const { return m_barHeight; }
    void SetBarHeight(int height);

    int AddTask(double start, double end, double y, const QString &label = {}, TColor color = clDefault);

    double HighestX() const override;
    double LowestX() const override;

    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;
    QPoint MarkAnchor(int index) const override;

protected:
    void AddSampleValues(int count) override;
    // A point that brings no end is a task of no length.
    double DefaultExtraValue(int list, double x, double y) const override;

private:
    TRect TaskRect(int index) const;
    // The bar between the pixels of a task's start and end, centred on row `y`.
    TRect TaskRect(int start, int end, int y) const;

    TChartValueList *m_endValues;
    TFigureBatch m_bars;
    int m_barHeight = 10;
};

} // namespace kyr
