/*
 * Stores where each point's mark was drawn and paints mark labels. SetPosition records a position,
 * Position and HitTest read it back, and DrawMark paints the arrow, then the box, then the centred
 * text lines.
 */
#include "chart/series/series_marks.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_pen.h"

#include <QStringList>

namespace kyr {

TSeriesMarks::TSeriesMarks(TChartRepaintTarget *owner)
    : TChartCustomShape(owner)
    , m_arrow(std::make_unique<TChartArrowPen>(this))
{
    SetVisible(false);
    SetColor(clInfoBk);
    SetShadowSize(1);
    SetShadowColor(clGray);
}

TSeriesMarks::~TSeriesMarks() = default;

TChartPen *TSeriesMarks::Arrow() const
{
    return m_arrow.get();
}

void TSeriesMarks::SetArrow(const TChartPen *pen)
{
    if (pen)
        m_arrow->CopyFrom(*pen);
}

const TSeriesMarkPosition *TSeriesMarks::Position(int index) const
{
    if (index < 0 || index >= PositionCount())
        return nullptr;
    const auto &position = m_positions[static_cast<std::size_t>(index)];
    // A slot inside the vector can be empty when a later index was set first, and it gives nullptr
    // just as an out-of-range index does.
    return position ? &*position : nullptr;
}

void TSeriesMarks::SetPosition(int index, const TSeriesMarkPosition &position)
{
    // The vector grows to index + 1 with empty slots: with 2 positions, SetPosition(5, p) leaves
    // slots 2 to 4 without a mark.
    if (index >= PositionCount())
        m_positions.resize(static_cast<std::size_t>(index) + 1);
    m_positions[static_cast<std::size_t>(index)] = position;
}

void TSeriesMarks::RemovePosition(int index)
{
    if (index >= 0 && index < PositionCount())
        m_positions.erase(m_positions.begin() + index);
}

int TSeriesMarks::HitTest(QPoint pixel) const
{
    // Only multiples of DrawEvery are tested; with DrawEvery 3 and 7 positions it checks 0, 3 and
    // 6, and the first box holding the pixel wins.
    for (int i = 0; i < PositionCount(); i += m_drawEvery) {
        const TSeriesMarkPosition *position = Position(i);
        if (position && position->Bounds().Contains(pixel))
            return i;
    }
    return -1;
}

void TSeriesMarks::DrawMark(TChartCanvas3D &canvas, const TSeriesMarkPosition &position, const QStringList &lines,
                            int z)
{
    if (m_arrow->Visible()) {
        canvas.UsePen(*m_arrow);
        canvas.LineAtDepth(position.ArrowFrom.x(), position.ArrowFrom.y(), position.ArrowTo.x(), position.ArrowTo.y(),
                           z);
    }
    const TRect box = position.Bounds();
    if (m_angle == 0) {
        SetShapeRect(box);
        PaintShape(canvas);
    } else {
        PaintShapeAt(canvas, box, m_angle, z);
    }

    canvas.SetBackgroundMode(bkTransparent);
    canvas.SetTextAlignment(taCenter + taTop);
    const int lineHeight = canvas.FontLineHeight();
    const int x = box.Left + box.Width() / 2;
    // With the frame shown, box top 20 and frame width 2, the first line starts at 22 and each
    // following line is one font line height lower.
    int y = box.Top + (Frame()->Visible() ? Frame()->Width() : 0);
    for (const QString &line : lines) {
        if (m_angle == 0)
            canvas.PaintText(x, y, line);
        else
            canvas.PaintRotatedText(x, y, line, m_angle);
        y += lineHeight;
    }
}

} // namespace kyr
