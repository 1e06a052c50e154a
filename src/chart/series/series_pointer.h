#pragma once

#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"

#include <QObject>

#include <memory>

namespace kyr {

class TChartCanvas3D;
class TChartPen;

namespace pointer_enums {
Q_NAMESPACE

enum TSeriesPointerStyle {
    psRectangle,
    psCircle,
    psTriangle,
    psDownTriangle,
    psCross,
    psDiagCross,
    psStar,
    psDiamond,
    psSmallDot
};
Q_ENUM_NS(TSeriesPointerStyle)

} // namespace pointer_enums
using namespace pointer_enums;

// The marker a series draws at each of its points: a small figure filled with the point's
// colour and outlined with its pen, HorizSize and VertSize pixels from the centre each way.
class TSeriesPointer : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(kyr::pointer_enums::TSeriesPointerStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int HorizSize READ HorizSize WRITE SetHorizSize)
    Q_PROPERTY(int VertSize READ VertSize WRITE SetVertSize)
    Q_PROPERTY(kyr::TChartPen *Pen READ Pen WRITE SetPen)

public:
    explicit TSeriesPointer(TChartRepaintTarget *owner = nullptr);
    ~TSeriesPointer() override;

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { Change(m_visible, visible); }
    TSeriesPointerStyle Style() const { return m_style; }
    void SetStyle(TSeriesPointerStyle style) { Change(m_style, style); }
    int HorizSize() const { return m_horizSize; }
    void SetHorizSize(int size) { Change(m_horizSize, size); }
    int VertSize() const { return m_vertSize; }
    void SetVertSize(int size) { Change(m_vertSize, size); }
    TChartPen *Pen() const { return m_pen.get(); }
    void SetPen(const TChartPen *pen);

    // The figure centred on (x, y) at depth z.
    void Draw(TChartCanvas3D &canvas, int x, int y, TColor color, int z) const;
    // Whether the pixel lies within the figure's box around (x, y).
    bool Contains(int x, int y, QPoint pixel) const;

private:
    bool m_visible = true;
    TSeriesPointerStyle m_style = psRectangle;
    int m_horizSize = 4;
    int m_vertSize = 4;
    std::unique_ptr<TChartPen> m_pen;
};

} // namespace kyr
