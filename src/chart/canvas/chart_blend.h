#pragma once

#include "chart/canvas/rect.h"

#include <QImage>
#include <QRect>

namespace kyr {

class TChartCanvas3D;

// See-through drawing: keeps the pixels under a rectangle before a shape is drawn and, on Finish,
// mixes them back in: each channel becomes round(p * before + (1 - p) * after) with
// p = transparency / 100. On surfaces whose pixels cannot be read (printer, picture, vector files)
// whatever is drawn in between gets the matching opacity instead.
class TChartBlend
{
public:
    // Transparency in percent, limited to 0..100.
    TChartBlend(TChartCanvas3D &canvas, const TRect &rect, int transparency);
    ~TChartBlend();
    TChartBlend(const TChartBlend &) = delete;
    TChartBlend &operator=(const TChartBlend &) = delete;

    void Finish();

private:
    TChartCanvas3D &m_canvas;
    int m_transparency;
    QRect m_deviceRect;
    QImage m_before;
    bool m_usesOpacity = false;
    double m_savedOpacity = 1.0;
    bool m_finished = false;
};

} // namespace kyr
