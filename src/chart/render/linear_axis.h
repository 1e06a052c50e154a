#pragma once

#include "panel_axis.h"

namespace kyr {

class TCustomAxisPanel;

enum class TAxisSide { Bottom, Top, Left, Right, Depth };

// A plain linear axis along one side of the plot area: automatic or fixed range, no labels, no
// title, a one-pixel line. It gives a chart working scales until the full chart axis (labels,
// ticks, grids, date-time steps) takes its place.
class TLinearAxis final : public TPanelAxis {
public:
    TLinearAxis(TCustomAxisPanel &chart, TAxisSide side);

    TAxisSide Side() const { return m_side; }
    void SetVisible(bool visible);
    void SetInverted(bool inverted);
    // A fixed range from `minimum` to `maximum` (automatic scaling off).
    void SetRange(double minimum, double maximum);
    // The range follows the series again.
    void SetAutomatic();
    // The range of the last layout.
    double RangeMin() const { return m_rangeMin; }
    double RangeMax() const { return m_rangeMax; }
    int PixelStart() const { return m_pixelStart; }
    int PixelEnd() const { return m_pixelEnd; }

    // TSeriesAxis
    bool Horizontal() const override { return m_side == TAxisSide::Bottom || m_side == TAxisSide::Top; }
    bool Inverted() const override { return m_inverted; }
    int ValueToPixel(double value) const override;
    double PixelToValue(int pixel) const override;
    QString LabelText(double value) const override;

    // TPanelAxis
    bool Visible() const override { return m_visible; }
    bool OtherSide() const override;
    bool IsDepthAxis() const override { return m_side == TAxisSide::Depth; }
    bool AutomaticMinimum() const override { return m_automatic; }
    bool AutomaticMaximum() const override { return m_automatic; }
    void ComputeAutoRange() override;
    void UpdatePixelSpan() override;
    void ReserveSpace(TRect &rect, bool shrink) override;
    void ApplySeriesMargins(int startPixels, int endPixels) override;
    void DrawAxis(bool placeLine) override;

private:
    // The lowest and highest value of the series drawn against the axis.
    void SeriesRange(double &minimum, double &maximum) const;

    TCustomAxisPanel &m_chart;
    TAxisSide m_side;
    bool m_visible;
    bool m_inverted = false;
    bool m_automatic = true;
    double m_minimum = 0;
    double m_maximum = 0;
    double m_rangeMin = 0;
    double m_rangeMax = 0;
    int m_pixelStart = 0;
    int m_pixelEnd = 0;
};

} // namespace kyr
