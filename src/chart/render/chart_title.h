#pragma once

#include "chart/canvas/chart_custom_shape.h"

#include <QPoint>
#include <QStringList>

namespace kyr {

class TCustomChartPanel;

// A text title of a chart: lines above the plot (Title, SubTitle) or below it (Foot, SubFoot),
// in an optional box. Unless custom-positioned it takes its room from the plot area; a
// custom-positioned title is drawn after the series and takes none.
class TChartTitle : public TChartCustomShapePosition
{
    Q_OBJECT
    Q_PROPERTY(QStringList Text READ Text WRITE SetText)
    Q_PROPERTY(kyr::TChartTitle::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AdjustFrame READ AdjustFrame WRITE SetAdjustFrame)

public:
    // Horizontal placement of the lines and the box. (Kept in the class: the canvas has text
    // alignment codes of the same names.)
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    // `chart` lays the title out and repaints on its changes.
    explicit TChartTitle(TCustomChartPanel &chart) : TChartTitle(chart, true) {}

    QStringList Text() const { return m_text; }
    void SetText(const QStringList &lines) { Change(m_text, lines); }
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value) { Change(m_alignment, value); }
    // The box is as wide as the longest line (else as wide as the plot area).
    bool AdjustFrame() const { return m_adjustFrame; }
    void SetAdjustFrame(bool value) { Change(m_adjustFrame, value); }

    // The title sits above the plot.
    bool OnTop() const { return m_onTop; }

    // Lays out and draws the lines (and the box), and unless custom-positioned takes the room
    // from the plot area. Nothing for a hidden title or one without lines.
    void DrawTitle();
    // The title is shown and the point lies in its last box.
    bool TitleAt(int x, int y) const { return Visible() && !m_text.isEmpty() && ShapeRect().Contains(QPoint(x, y)); }

protected:
    TChartTitle(TCustomChartPanel &chart, bool onTop);

private:
    // Width of the frame that surrounds the lines: the frame pen (even on a transparent title), or
    // the bevel.
    int FrameWidth() const;

    TCustomChartPanel &m_chart;
    bool m_onTop;
    QStringList m_text;
    TAlignment m_alignment = taCenter;
    bool m_adjustFrame = true;
};

// A title below the plot: red italic by default.
class TChartFootTitle : public TChartTitle
{
    Q_OBJECT

public:
    explicit TChartFootTitle(TCustomChartPanel &chart);
};

} // namespace kyr
