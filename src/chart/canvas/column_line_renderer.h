#pragma once

#include <optional>
#include <utility>

namespace kyr {

class TChartCanvas3D;
class TChartPen;

// Draws a line given point by point with the pixels that drawing each of its segments on
// its own would set, in a few drawing calls per pixel column instead of one per point.
//
// Within one pixel column the steps from point to point cover exactly the rows between the
// lowest and the highest point, so each run of points in one column becomes one vertical
// span. The segment from one column to the next is drawn only when it may reach a pixel
// that the spans of the two columns leave out. That holds for opaque solid pens on a pixel
// grid: thin pens, which leave out the end pixel of a line (so the last column loses its
// last point unless an earlier step covered it), and two-pixel pens with round ends, which
// set every pixel whose centre lies within one pixel of the line.
//
// Both pixel rules treat rows as they treat columns, so a line whose points go from row to row
// (a series positioned by Y up the vertical axis) is drawn the same way with the roles of
// columns and rows swapped: one horizontal span per pixel row.
class TColumnLineRenderer
{
public:
    // Points may also be handed a pixel column at a time (AddColumnPoints).
    static constexpr bool ReducesColumns = true;

    enum class TLineKind { Thin, TwoPixelRound };
    // Whether a run of points in one pixel column or in one pixel row becomes one span.
    enum class TSpans { InColumns, InRows };

    // The kind of line the canvas draws with `pen` (already on the canvas), or none when
    // the line must be drawn segment by segment.
    static std::optional<TLineKind> KindFor(const TChartPen &pen, TChartCanvas3D &canvas);

    // Fills with the canvas pen's colour; the caller restores the brush afterwards.
    TColumnLineRenderer(TChartCanvas3D &canvas, TLineKind kind, TSpans spans = TSpans::InColumns);

    void MoveTo(int x, int y);
    // Inline: it runs once per point.
    void LineTo(int x, int y)
    {
        if (m_spans == TSpans::InRows)
            std::swap(x, y);
        if (x != m_run.X) {
            NextColumn(x, y);
            return;
        }
        if (y == m_run.Last)
            return;
        m_hasLine = true;
        m_run.LowBefore = m_run.Low;
        m_run.HighBefore = m_run.High;
        m_run.Low = y < m_run.Low ? y : m_run.Low;
        m_run.High = y > m_run.High ? y : m_run.High;
        m_run.Last = y;
        ++m_run.Count;
    }
    // Points in column x from row `first` to row `last`, all within rows low..high, at
    // once: the same as a LineTo to each of them, for a column that is not the line's last.
    // (With spans in rows: points in row x from column `first` to column `last`.)
    void AddColumnPoints(int x, int first, int last, int low, int high)
    {
        if (x != m_run.X) {
            NextColumn(x, first);
        } else if (low == high && low == m_run.Last) {
            return;
        }
        m_hasLine = true;
        m_run.Low = low < m_run.Low ? low : m_run.Low;
        m_run.High = high > m_run.High ? high : m_run.High;
        m_run.Last = last;
    }
    // Draws what is still held: the last column and the segment into it.
    void Finish();

private:
    // Consecutive points in one pixel column.
    struct TColumnRun
    {
        int X = 0;
        int First = 0;
        int Last = 0;
        int Low = 0;
        int High = 0;
        // Low and High before Last joined the run.
        int LowBefore = 0;
        int HighBefore = 0;
        int Count = 0;
    };
    // Rows covered by a column's own steps, Low > High when none.
    struct TRows
    {
        int Low = 0;
        int High = -1;
    };

    void NextColumn(int x, int y);
    void StartRun(int x, int y);
    void CloseRun(bool last);
    TRows CoveredRows(const TColumnRun &run, bool last) const;
    void DrawRows(int x, TRows rows);
    void Connect(const TColumnRun &from, TRows fromRows, const TColumnRun &to, TRows toRows);
    // Canvas calls in column and row terms, turned into x and y for the orientation.
    void DrawLine(int column0, int row0, int column1, int row1);
    void FillRectangle(int left, int top, int right, int bottom);

    TChartCanvas3D &m_canvas;
    TLineKind m_kind;
    TSpans m_spans;
    TColumnRun m_run;
    TColumnRun m_previousRun;
    TRows m_previousRows;
    bool m_hasPreviousRun = false;
    bool m_started = false;
    bool m_hasLine = false;
};

} // namespace kyr
