#pragma once

#include "chart/canvas/chart_custom_shape.h"
#include "chart/series/series_enums.h"

#include <QPoint>
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace kyr {

// Where one mark was drawn: its box and the arrow from the point to the box.
struct TSeriesMarkPosition
{
    QPoint ArrowFrom;
    QPoint ArrowTo;
    QPoint LeftTop;
    int Width = 0;
    int Height = 0;
    // Placed by the user: drawing keeps it where it is.
    bool Custom = false;

    TRect Bounds() const { return {LeftTop.x(), LeftTop.y(), LeftTop.x() + Width, LeftTop.y() + Height}; }
};

// The labels a series can draw next to its points: a framed box per point with an arrow
// from the point. Hidden when created.
class TSeriesMarks : public TChartCustomShape
{
    Q_OBJECT
    Q_PROPERTY(kyr::series_enums::TSeriesMarksStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int DrawEvery READ DrawEvery WRITE SetDrawEvery)
    Q_PROPERTY(int ArrowLength READ ArrowLength WRITE SetArrowLength)
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(bool Clip READ Clip WRITE SetClip)
    Q_PROPERTY(bool MultiLine READ MultiLine WRITE SetMultiLine)
    Q_PROPERTY(kyr::TChartPen *Arrow READ Arrow WRITE SetArrow)

public:
    // Separates the lines of a multi-line mark text.
    static constexpr QChar LineSeparator = QChar(13);

    explicit TSeriesMarks(TChartRepaintTarget *owner = nullptr);
    ~TSeriesMarks() override;

    TSeriesMarksStyle Style() const { return m_style; }
    void SetStyle(TSeriesMarksStyle style) { Change(m_style, style); }
    // Marks go to every DrawEvery-th point (at least 1).
    int DrawEvery() const { return m_drawEvery; }
    void SetDrawEvery(int every) { Change(m_drawEvery, std::max(1, every)); }
    int ArrowLength() const { return m_arrowLength; }
    void SetArrowLength(int length) { Change(m_arrowLength, length); }
    int Angle() const { return m_angle; }
    void SetAngle(int angle) { Change(m_angle, angle); }
    bool Clip() const { return m_clip; }
    void SetClip(bool clip) { Change(m_clip, clip); }
    bool MultiLine() const { return m_multiLine; }
    void SetMultiLine(bool multiLine) { Change(m_multiLine, multiLine); }
    TChartPen *Arrow() const;
    void SetArrow(const TChartPen *pen);

    // Positions by point index; indexes without a mark have none.
    const TSeriesMarkPosition *Position(int index) const;
    void SetPosition(int index, const TSeriesMarkPosition &position);
    void RemovePosition(int index);
    void ClearPositions() { m_positions.clear(); }
    int PositionCount() const { return static_cast<int>(m_positions.size()); }

    // The first point index (a multiple of DrawEvery) whose mark box holds the pixel, or -1.
    int HitTest(QPoint pixel) const;

    // Draws the arrow, the box and the text lines at the position, in the font that is
    // selected on the canvas.
    void DrawMark(TChartCanvas3D &canvas, const TSeriesMarkPosition &position, const QStringList &lines, int z);

private:
    TSeriesMarksStyle m_style = smsLabel;
    int m_drawEvery = 1;
    int m_arrowLength = 8;
    int m_angle = 0;
    bool m_clip = false;
    bool m_multiLine = false;
    std::unique_ptr<TChartArrowPen> m_arrow;
    std::vector<std::optional<TSeriesMarkPosition>> m_positions;
};

} // namespace kyr
