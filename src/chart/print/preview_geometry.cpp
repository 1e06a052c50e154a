/*
 * Geometry helpers for the preview. They fit the page into the widget, convert between percentage
 * margins and the chart rectangle on the page, find which handle of that rectangle a point hits,
 * and move that handle with the mouse while keeping the rectangle on the paper. Margins are whole
 * percentages of the paper's width and height, so converting a rectangle to margins and back can
 * shift it slightly.
 */
#include "chart/print/preview_geometry.h"

#include "chart/canvas/mul_div.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kyr {
namespace {

// Nearest integer, ties to the even one.
int RoundHalfEven(double value)
{
    return int(std::nearbyint(value));
}

constexpr int NearPixels = 4;

bool Near(int a, int b)
{
    // A point counts as on an edge within 4 pixels on either side of it.
    return std::abs(a - b) <= NearPixels;
}

// An edge coordinate that follows the mouse within [low, high] and stays on its side of
// `opposite` (below it when `before`, above it otherwise).
int MovedEdge(int current, int mouse, int low, int high, int opposite, bool before)
{
    // The mouse is clamped to the paper first. An edge that would reach or cross its opposite edge
    // stays put: dragging a left edge from 50 toward 90 while the right edge is at 80 keeps it at
    // 50.
    const int moved = std::clamp(mouse, low, high);
    const bool keepsSide = before ? moved < opposite : moved > opposite;
    return keepsSide ? moved : current;
}

} // namespace

TRect PaperRectIn(QSize client, QSize page)
{
    const qint64 cw = client.width();
    const qint64 ch = client.height();
    const qint64 pw = std::max(1, page.width());
    const qint64 ph = std::max(1, page.height());
    // The page takes four fifths of the widget along its tighter side, leaves a tenth at each end,
    // and is centered on the other side; page sides below 1 count as 1. For a 432x312 client and a
    // 4960x7016 page, 312*4960 < 432*7016, so height is 312-62=250, top 31, width
    // round(250*4960/7016)=177 and left (432-177)/2=127.
    if (ch * pw < cw * ph) {
        const int height = int(ch) - RoundHalfEven(ch / 5.0);
        const int top = RoundHalfEven(ch / 10.0);
        const int width = RoundHalfEven(double(height) * pw / ph);
        const int left = int((cw - width) / 2);
        return {left, top, left + width, top + height};
    }
    const int width = int(cw) - RoundHalfEven(cw / 5.0);
    const int left = RoundHalfEven(cw / 10.0);
    const int height = RoundHalfEven(double(width) * ph / pw);
    const int top = int((ch - height) / 2);
    return {left, top, left + width, top + height};
}

TRect ChartRectOnPaper(const TRect &paper, const TChartMargins &margins)
{
    const int w = paper.Width();
    const int h = paper.Height();
    // Each margin is a percentage of the paper measured in from its own side; on paper 200 wide,
    // Left 10 puts the chart 10*200/100=20 pixels in.
    return {paper.Left + MulDiv(margins.Left, w, 100), paper.Top + MulDiv(margins.Top, h, 100),
            paper.Right - MulDiv(margins.Right, w, 100), paper.Bottom - MulDiv(margins.Bottom, h, 100)};
}

TChartMargins MarginsOfChartRect(const TRect &paper, const TRect &chart)
{
    // The inverse of ChartRectOnPaper: each gap between the paper and the chart as a percentage of
    // the paper's width or height.
    const int w = paper.Width();
    const int h = paper.Height();
    return {MulDiv(chart.Left - paper.Left, 100, w), MulDiv(chart.Top - paper.Top, 100, h),
            MulDiv(paper.Right - chart.Right, 100, w), MulDiv(paper.Bottom - chart.Bottom, 100, h)};
}

TPreviewDragHandle DragHandleAt(const TRect &chart, QPoint point, bool allowMove, bool allowResize)
{
    const bool left = Near(point.x(), chart.Left);
    const bool right = Near(point.x(), chart.Right);
    const bool top = Near(point.y(), chart.Top);
    const bool bottom = Near(point.y(), chart.Bottom);
    // Corners win over edges, and edges over the inside. A hit on an edge or corner while resizing
    // is off gives pdhNone rather than a move, because the move test runs only when no edge is
    // near.
    TPreviewDragHandle handle = pdhNone;
    if (left && top)
        handle = pdhTopLeft;
    else if (left && bottom)
        handle = pdhBottomLeft;
    else if (right && top)
        handle = pdhTopRight;
    else if (right && bottom)
        handle = pdhBottomRight;
    else if (left)
        handle = pdhLeft;
    else if (right)
        handle = pdhRight;
    else if (top)
        handle = pdhTop;
    else if (bottom)
        handle = pdhBottom;
    else if (allowMove && chart.Left <= point.x() && point.x() <= chart.Right && chart.Top <= point.y()
             && point.y() <= chart.Bottom)
        return pdhMove;
    return allowResize ? handle : pdhNone;
}

TRect DraggedRect(TPreviewDragHandle handle, const TRect &startRect, QPoint start, QPoint point, const TRect &paper)
{
    TRect r = startRect;
    const auto moveLeft = [&] { r.Left = MovedEdge(r.Left, point.x(), paper.Left, paper.Right, r.Right, true); };
    const auto moveRight = [&] { r.Right = MovedEdge(r.Right, point.x(), paper.Left, paper.Right, r.Left, false); };
    const auto moveTop = [&] { r.Top = MovedEdge(r.Top, point.y(), paper.Top, paper.Bottom, r.Bottom, true); };
    const auto moveBottom = [&] { r.Bottom = MovedEdge(r.Bottom, point.y(), paper.Top, paper.Bottom, r.Top, false); };
    switch (handle) {
    case pdhNone:
        break;
    case pdhLeft:
        moveLeft();
        break;
    case pdhTop:
        moveTop();
        break;
    case pdhRight:
        moveRight();
        break;
    case pdhBottom:
        moveBottom();
        break;
    // A corner handle moves both of its edges, each checked against its own opposite edge.
    case pdhTopLeft:
        moveLeft();
        moveTop();
        break;
    case pdhTopRight:
        moveRight();
        moveTop();
        break;
    case pdhBottomLeft:
        moveLeft();
        moveBottom();
        break;
    case pdhBottomRight:
        moveRight();
        moveBottom();
        break;
    case pdhMove: {
        // Not std::clamp: a rectangle already beyond the page would give a lower limit above the upper.
        const int dx
            = std::max(paper.Left - startRect.Left, std::min(point.x() - start.x(), paper.Right - startRect.Right));
        const int dy
            = std::max(paper.Top - startRect.Top, std::min(point.y() - start.y(), paper.Bottom - startRect.Bottom));
        r = startRect.Translated(dx, dy);
        break;
    }
    }
    return r;
}

} // namespace kyr
