/*
 * Declares a drop-shadow style with a colour and separate horizontal and vertical pixel offsets.
 * It starts silver with both offsets at zero, and each setter repaints through the owner only when
 * the value really changes.
 */
#pragma once

#include "chart/canvas/chart_style_object.h"
#include "chart/canvas/color.h"

namespace kyr {

// A drop shadow: pixel offsets (may be negative) and a colour.
class TChartShadow : public TChartStyleObject
{
    Q_OBJECT
    Q_PROPERTY(kyr::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(int HorizSize READ HorizSize WRITE SetHorizSize)
    Q_PROPERTY(int VertSize READ VertSize WRITE SetVertSize)

public:
    explicit TChartShadow(TChartRepaintTarget *owner = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor value) { Change(m_color, value); }
    int HorizSize() const { return m_horizSize; }
    void SetHorizSize(int value) { Change(m_horizSize, value); }
    int VertSize() const { return m_vertSize; }
    void SetVertSize(int value) { Change(m_vertSize, value); }

private:
    TColor m_color = clSilver;
    int m_horizSize = 0;
    int m_vertSize = 0;
};

} // namespace kyr
