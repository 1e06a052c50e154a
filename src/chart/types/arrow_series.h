#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/figure_batch.h"
#include "chart/series/chart_series.h"

namespace kyr {

// An arrow per point, from the point (X, Y) to its end ("EndX", "EndY") with a filled head
// ArrowWidth pixels wide and ArrowHeight long. An arrow drawn again later on the same pixels in
// one colour is drawn that last time only, and on the screen each arrow shape in each colour is
// drawn once and copied (TFigureBatch).
class TArrowSeries : public TChartSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartValueList *EndXValues READ EndXValues WRITE SetEndXValues)
    Q_PROPERTY(kyr::TChartValueList *EndYValues READ EndYValues WRITE SetEndYValues)
    Q_PROPERTY(int ArrowWidth READ ArrowWidth WRITE SetArrowWidth)
    Q_PROPERTY(int ArrowHeight READ ArrowHeight WRITE SetArrowHeight)
    Q_PROPERTY(kyr::TChartPen *ArrowPen READ Pen WRITE SetPen)
    Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)

public:
    explicit TArrowSeries(QObject *parent = nullptr);

    TChartValueList *EndXValues() const { return m_endX; }
    void SetEndXValues(const TChartValueList *list);
    TChartValueList *EndYValues() const { return m_endY; }
    void SetEndYValues(const TChartValueList *list);
    int ArrowWidth() const { return m_arrowWidth; }
    void SetArrowWidth(int width);
    int ArrowHeight() const { return m_arrowHeight; }
    void SetArrowHeight(int height);

    int AddArrow(double x0, double y0, double x1, double y1, const QString &label = {}, TColor color = clDefault);

    double HighestX() const override;
    double LowestX() const override;
    double HighestY() const override;
    double LowestY() const override;

    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;

protected:
    void PaintLegendShape(int index, const TRect &rect) override;
    void AddSampleValues(int count) override;
    // A point that brings no end points at itself.
    double DefaultExtraValue(int list, double x, double y) const override;

private:
    void DrawArrow(QPoint from, QPoint to, TColor color);

    TChartValueList *m_endX;
    TChartValueList *m_endY;
    TFigureBatch m_arrows;
    int m_arrowWidth = 8;
    int m_arrowHeight = 8;
};

} // namespace kyr
