#pragma once

#include "chart/render/chart_margins.h"

#include "chart/canvas/rect.h"

#include <QPoint>
#include <QSize>

namespace kyr {

// Where the print preview puts the page and the chart, and what a drag of the chart's rectangle
// does.

// Drag handles of the chart rectangle (TChartPreviewPanel::DragMode).
enum TPreviewDragHandle {
    pdhNone,
    pdhLeft,
    pdhTop,
    pdhRight,
    pdhBottom,
    pdhMove,
    pdhTopLeft,
    pdhTopRight,
    pdhBottomLeft,
    pdhBottomRight
};

// The page on a client area of `client` pixels, for a page of `page` device pixels: a fifth of
// the client's height (or width, when the area is taller than the page) is left free, half of it
// above (left of) the page, and the page is centred the other way. Rounding: nearest, ties to even.
TRect PaperRectIn(QSize client, QSize page);

// The chart's rectangle on the page for margins in percent of the page's width and height.
TRect ChartRectOnPaper(const TRect &paper, const TChartMargins &margins);

// The margins in percent that the chart rectangle leaves on the page.
TChartMargins MarginsOfChartRect(const TRect &paper, const TRect &chart);

// The handle under the mouse at `point`: a corner or an edge within 4 pixels of the chart
// rectangle's edge coordinates, else inside it the whole rectangle (with `allowMove`). Edges and
// corners need `allowResize`.
TPreviewDragHandle DragHandleAt(const TRect &chart, QPoint point, bool allowMove, bool allowResize);

// The chart rectangle after dragging `handle` from `start` (with the rectangle `startRect` then)
// to `point`. Edges follow the mouse within the page and never cross the opposite edge (such a
// move leaves the edge where it was); a move keeps the whole rectangle on the page.
TRect DraggedRect(TPreviewDragHandle handle, const TRect &startRect, QPoint start, QPoint point, const TRect &paper);

} // namespace kyr
