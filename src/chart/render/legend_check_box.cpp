#include "chart/render/legend_check_box.h"

#include "chart/render/legend_geometry.h"

#include "chart/canvas/chart_canvas_3d.h"

namespace kyr {

void DrawLegendCheckBox(TChartCanvas3D &canvas, int x, int y, bool checked)
{
    constexpr int size = legend_geometry::CheckBoxSize;
    canvas.SetPenStyle(psSolid);
    canvas.SetPenWidth(1);
    canvas.SetPenMode(pmCopy);
    canvas.SetPenColor(clGray);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(clWhite);
    canvas.DrawRectangle(x, y, x + size, y + size);
    if (!checked)
        return;
    // A tick two pixels thick: down from the left, then up to the right.
    canvas.SetPenColor(clBlack);
    for (int dy = 0; dy < 2; ++dy) {
        canvas.PenMoveTo(x + 3, y + 5 + dy);
        canvas.PenLineTo(x + 5, y + 7 + dy);
        canvas.PenLineTo(x + 10, y + 2 + dy);
    }
}

} // namespace kyr
