#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_pen.h"
#include "chart/series/chart_series.h"
#include "chart/types/types_enums.h"

namespace kyr {

// Bars from an origin to each point's value, BarWidthPercent of the room a point has along the
// position axis; bar series of one direction stand side by side (MultiBar mbSide). Bars that
// fall on the same pixels of the position axis in one colour are drawn as one, and bars under
// four pixels wide have no outline, so that a day of points shows the series colour.
class TCustomBarSeries : public TChartSeries
{
    Q_OBJECT
    Q_PROPERTY(int BarWidthPercent READ BarWidthPercent WRITE SetBarWidthPercent)
    Q_PROPERTY(kyr::types_enums::TMultiBar MultiBar READ MultiBar WRITE SetMultiBar)
    Q_PROPERTY(bool UseOrigin READ UseOrigin WRITE SetUseOrigin)
    Q_PROPERTY(double Origin READ Origin WRITE SetOrigin)
    Q_PROPERTY(kyr::TChartPen *BarPen READ Pen WRITE SetPen)
    Q_PROPERTY(kyr::TChartBrush *BarBrush READ Brush WRITE SetBrush)
    Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)

public:
    explicit TCustomBarSeries(QObject *parent = nullptr);

    int BarWidthPercent() const { return m_barWidthPercent; }
    void SetBarWidthPercent(int percent);
    TMultiBar MultiBar() const { return m_multiBar; }
    void SetMultiBar(TMultiBar multiBar);
    // Bars start at Origin; without, at the low end of the value axis.
    bool UseOrigin() const { return m_useOrigin; }
    void SetUseOrigin(bool use);
    double Origin() const { return m_origin; }
    void SetOrigin(double origin);

    double HighestX() const override;
    double LowestX() const override;
    double HighestY() const override;
    double LowestY() const override;
    TSeriesMargins HorizMargins() const override;
    TSeriesMargins VertMargins() const override;

    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;
    void DrawVisiblePoints() override;
    QPoint MarkAnchor(int index) const override;

protected:
    void AddSampleValues(int count) override;

private:
    // Across the position axis: where the series' bar starts relative to the point and how
    // wide it is, in pixels.
    struct TBarPlace
    {
        int Offset = 0;
        int Width = 1;
    };
    TBarPlace Place() const;
    int PositionPixel(int index) const { return YIsMain() ? PixelX(index) : PixelY(index); }
    int ValuePixel(int index) const { return YIsMain() ? PixelY(index) : PixelX(index); }
    int OriginPixel() const;
    // The value axis' extent with the origin.
    double ValueLow() const;
    double ValueHigh() const;
    TSeriesMargins PositionMargins() const;

    int m_barWidthPercent = 70;
    TMultiBar m_multiBar = mbSide;
    bool m_useOrigin = true;
    double m_origin = 0;
};

// Vertical bars at the X values, up or down to the Y values.
class TBarSeries : public TCustomBarSeries
{
    Q_OBJECT

public:
    using TCustomBarSeries::TCustomBarSeries;
};

// Horizontal bars at the Y values, across to the X values.
class THorizBarSeries : public TCustomBarSeries
{
    Q_OBJECT

public:
    explicit THorizBarSeries(QObject *parent = nullptr);
};

} // namespace kyr
