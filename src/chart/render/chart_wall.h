#pragma once

#include "chart/canvas/chart_custom_shape.h"

namespace kyr {

// A wall of the chart: in 2D the back wall is the frame line around the plot area (and its fill
// when not transparent); in 3D the walls are planes or boxes behind, left of, below and right of
// the plot. A wall remembers its default colour, so a colour equal to it counts as unchanged.
class TCustomChartWall : public TChartCustomShape
{
    Q_OBJECT
    Q_PROPERTY(bool Dark3D READ Dark3D WRITE SetDark3D)
    Q_PROPERTY(int Size READ Size WRITE SetSize)

public:
    TCustomChartWall(TChartRepaintTarget *chart, TColor defaultColor);

    // Darker side faces in 3D.
    bool Dark3D() const { return m_dark3D; }
    void SetDark3D(bool value) { Change(m_dark3D, value); }
    // Thickness in 3D; 0 draws a plane.
    int Size() const { return m_size; }
    void SetSize(int value) { Change(m_size, value); }
    TColor DefaultColor() const { return m_defaultColor; }

private:
    TColor m_defaultColor;
    bool m_dark3D = true;
    int m_size = 0;
};

// The left and bottom walls; the frame pen is published as Pen.
class TChartWall : public TCustomChartWall
{
    Q_OBJECT
    Q_PROPERTY(kyr::TChartPen *Pen READ Pen WRITE SetPen STORED false)

public:
    using TCustomChartWall::TCustomChartWall;

    TChartPen *Pen() const { return Frame(); }
    void SetPen(const TChartPen *pen) { SetFrame(pen); }
};

// The wall behind the plot: silver, and transparent (only its frame line is drawn).
class TChartBackWall : public TChartWall
{
    Q_OBJECT

public:
    explicit TChartBackWall(TChartRepaintTarget *chart);
};

// The wall right of the plot: silver, and hidden.
class TChartRightWall : public TChartWall
{
    Q_OBJECT

public:
    explicit TChartRightWall(TChartRepaintTarget *chart);
};

} // namespace kyr
