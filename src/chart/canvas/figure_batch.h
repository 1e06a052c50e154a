#pragma once

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/color.h"
#include "chart/canvas/coverage_mask.h"
#include "chart/canvas/figure_stamp.h"
#include "chart/canvas/placement_set.h"
#include "chart/canvas/raster_target.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <optional>
#include <vector>

namespace kyr {

// Where and how one point's figure is drawn.
struct TFigurePlace
{
    // The pixel the figure hangs from: a marker's centre, a bar's corner, an arrow's tail.
    QPoint Anchor;
    // What besides the colour sets the figure's pixels around its anchor: a bar's size, the
    // offset of an arrow's head from its tail; nothing for a marker.
    QPoint Shape;
    TColor Color;

    friend bool operator==(const TFigurePlace &, const TFigurePlace &) = default;
};

// Draws a figure per point (markers, tasks, arrows), in the order of the points, with the pixels
// that drawing each of them through the canvas sets.
//
// On a plain raster surface (PlainRasterTarget, in 2D) each kind of figure, a shape in a colour,
// is drawn through the canvas once and recorded (TFigureStamp), and its places get copies of the
// record. A figure that comes again at the same place later in the order is drawn that last time
// only: it sets the pixels the earlier one set to the same opaque values, over whatever was drawn
// in between, so leaving out the earlier one changes no pixel. Going through the points backwards,
// the set of places seen (TPlacementSet) finds those. A solid rectangle (a square marker, a
// task's bar) whose rows later rectangles of its kind in its column all cover is left out too:
// each kind keeps the rows covered so far in each column (TCoverageMask, columns as its rows). A
// kind that cannot be recorded (it blends, or it is too large) is drawn through the canvas at each
// of its places.
//
// Elsewhere (pages, pictures, scaled previews, 3D) every figure is drawn through the canvas, except
// one equal to the figure just drawn.
//
// The storage of places, kinds and records stays from one drawing to the next.
class TFigureBatch
{
public:
    // `place(index)` gives the point's figure or std::nullopt for none; `box(shape)` the rectangle
    // around the anchor that holds a figure of that shape; `draw(place)` draws the figure through
    // the canvas, setting its pen and brush.
    template <typename Place, typename Box, typename DrawFigure>
    void Draw(TChartCanvas3D &canvas, int first, int last, Place &&place, Box &&box, DrawFigure &&draw);

private:
    struct TKind
    {
        QPoint Shape;
        TColor Color = clNone;
        bool Stamped = false;
        TFigureStamp Stamp;
        // A rectangle's rows, and those later rectangles of the kind cover in each column.
        std::optional<TFigureStamp::TRows> Rows;
        TCoverageMask CoveredRows;
    };
    struct TKept
    {
        TFigurePlace Place;
        int Kind;
    };
    // More kinds in one drawing than this are drawn through the canvas, unrecorded.
    static constexpr int MaxKinds = 256;

    template <typename Box, typename DrawFigure>
    TKind *KindOf(TChartCanvas3D &canvas, const QRect &clip, const TFigurePlace &place, Box &box, DrawFigure &draw);
    // Whether later rectangles of the kind in the anchor's column cover all the rows of this one
    // within the clip; if not, its rows are covered from now on.
    static bool HiddenRectangle(TKind &kind, const QRect &clip, QPoint anchor);
    template <typename Place, typename DrawFigure>
    static void DrawEach(int first, int last, Place &place, DrawFigure &draw);

    std::vector<TKind> m_kinds;
    int m_kindCount = 0;
    int m_lastKind = -1;
    TPlacementSet m_seen;
    std::vector<TKept> m_kept;
};

template <typename Place, typename Box, typename DrawFigure>
void TFigureBatch::Draw(TChartCanvas3D &canvas, int first, int last, Place &&place, Box &&box, DrawFigure &&draw)
{
    QPainter *surface = canvas.DrawnSurface();
    if (!surface || first > last)
        return;
    const std::optional<TRasterTarget> raster = canvas.Is3D() ? std::nullopt : PlainRasterTarget(*surface);
    if (!raster) {
        DrawEach(first, last, place, draw);
        return;
    }
    m_kindCount = 0;
    m_lastKind = -1;
    m_seen.Reset(raster->Clip, last - first + 1);
    m_kept.clear();
    for (int i = last; i >= first; --i) {
        const std::optional<TFigurePlace> figure = place(i);
        if (!figure)
            continue;
        TKind *kind = KindOf(canvas, raster->Clip, *figure, box, draw);
        const int kindIndex = kind ? int(kind - m_kinds.data()) : -1;
        if (kind && kind->Stamped && !m_seen.Insert(figure->Anchor, kindIndex))
            continue;
        if (kind && kind->Rows && HiddenRectangle(*kind, raster->Clip, figure->Anchor))
            continue;
        m_kept.push_back({*figure, kindIndex});
    }
    for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
        if (kept->Kind >= 0 && m_kinds[std::size_t(kept->Kind)].Stamped) {
            m_kinds[std::size_t(kept->Kind)].Stamp.CopyTo(*raster, kept->Place.Anchor);
        } else {
            draw(kept->Place);
            // Lines the canvas still holds go down before the next copy.
            canvas.DrawnSurface();
        }
    }
}

template <typename Box, typename DrawFigure>
TFigureBatch::TKind *TFigureBatch::KindOf(TChartCanvas3D &canvas, const QRect &clip, const TFigurePlace &place,
                                          Box &box, DrawFigure &draw)
{
    const auto matches = [&place](const TKind &kind) { return kind.Shape == place.Shape && kind.Color == place.Color; };
    if (m_lastKind >= 0 && matches(m_kinds[std::size_t(m_lastKind)]))
        return &m_kinds[std::size_t(m_lastKind)];
    for (int k = 0; k < m_kindCount; ++k) {
        if (matches(m_kinds[std::size_t(k)])) {
            m_lastKind = k;
            return &m_kinds[std::size_t(k)];
        }
    }
    if (m_kindCount == MaxKinds)
        return nullptr;
    if (std::size_t(m_kindCount) == m_kinds.size())
        m_kinds.emplace_back();
    TKind &kind = m_kinds[std::size_t(m_kindCount)];
    m_lastKind = m_kindCount++;
    kind.Shape = place.Shape;
    kind.Color = place.Color;
    kind.Stamped = kind.Stamp.Record(canvas, box(place.Shape), [&](QPoint origin) {
        draw(TFigurePlace{origin, place.Shape, place.Color});
    });
    kind.Rows = kind.Stamped ? kind.Stamp.RectangleRows() : std::nullopt;
    if (kind.Rows)
        kind.CoveredRows.Reset(QRect(clip.top(), clip.left(), clip.height(), clip.width()));
    return &kind;
}

inline bool TFigureBatch::HiddenRectangle(TKind &kind, const QRect &clip, QPoint anchor)
{
    // A rectangle anchored off the clip's columns may still reach into them.
    if (anchor.x() < clip.left() || anchor.x() > clip.right())
        return false;
    const int top = std::max(anchor.y() + kind.Rows->Top, clip.top());
    const int bottom = std::min(anchor.y() + kind.Rows->Bottom, clip.bottom());
    if (top > bottom)
        return true;
    bool open = false;
    kind.CoveredRows.Cover(anchor.x(), top, bottom, [&open](int, int) { open = true; });
    return !open;
}

template <typename Place, typename DrawFigure>
void TFigureBatch::DrawEach(int first, int last, Place &place, DrawFigure &draw)
{
    std::optional<TFigurePlace> drawn;
    for (int i = first; i <= last; ++i) {
        const std::optional<TFigurePlace> figure = place(i);
        if (!figure || figure == drawn)
            continue;
        draw(*figure);
        drawn = figure;
    }
}

} // namespace kyr
