#pragma once

#include "chart/canvas/chart_pen.h"
#include "chart/series/custom_line_series.h"
#include "chart/series/series_pointer.h"

#include <memory>

namespace kyr {

// A line drawn segment by segment: each segment in the colour of the point it leads to, none
// to or from a null point, optionally as stairs, optionally over a wider outline, with a
// marker at every point when the pointer is visible.
class TCustomSeries : public TCustomLineSeries
{
    Q_OBJECT
    Q_PROPERTY(kyr::TSeriesPointer *Pointer READ Pointer WRITE SetPointer)
    Q_PROPERTY(bool Stairs READ Stairs WRITE SetStairs)
    Q_PROPERTY(bool InvertedStairs READ InvertedStairs WRITE SetInvertedStairs)
    Q_PROPERTY(kyr::TChartPen *OutLine READ OutLine WRITE SetOutLine)
    Q_PROPERTY(bool ClickableLine READ ClickableLine WRITE SetClickableLine)
    Q_PROPERTY(bool ColorEachPoint READ ColorEachPoint WRITE SetColorEachPoint)
    Q_PROPERTY(QString ColorSource READ ColorSource WRITE SetColorSource)

public:
    explicit TCustomSeries(QObject *parent = nullptr);
    ~TCustomSeries() override;

    TSeriesPointer *Pointer() const { return m_pointer.get(); }
    void SetPointer(const TSeriesPointer *pointer);
    // Horizontal first, then vertical (InvertedStairs: vertical first).
    bool Stairs() const { return m_stairs; }
    void SetStairs(bool stairs);
    bool InvertedStairs() const { return m_invertedStairs; }
    void SetInvertedStairs(bool inverted);
    // When visible, drawn under the line, OutLine.Width + 1 pixels wider on each side.
    TChartPen *OutLine() const;
    void SetOutLine(const TChartPen *pen);
    // Whether the mouse finds a point by its line and not only by its marker.
    bool ClickableLine() const { return m_clickableLine; }
    void SetClickableLine(bool clickable);

    QString EditorFormName() const override { return QStringLiteral("TLineSeriesEditor"); }
    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;

    void DrawVisiblePoints() override;
    // The segment from the point before (unless either is null) and the marker.
    void DrawPoint(int index) override;
    int HitTest(int x, int y) const override;

protected:
    void PaintLegendShape(int index, const TRect &rect) override;

private:
    // A line in one pen and colour: no stairs, outline, markers or colours of points.
    bool IsPlainLine() const;
    // The plain line as one polyline, leaving out points on the pixel just drawn.
    void DrawPlainLine();
    // The corner a stair segment turns at, or `to` itself without stairs.
    QPoint StairCorner(QPoint from, QPoint to) const;
    void DrawSegment(int index, TColor color);
    void DrawMarker(int index);

    std::unique_ptr<TSeriesPointer> m_pointer;
    bool m_stairs = false;
    bool m_invertedStairs = false;
    std::unique_ptr<TChartHiddenPen> m_outLine;
    bool m_clickableLine = true;
    // The outline pass draws with this width and colour instead of the line pen's.
    int m_outlineWidth = 0;
};

// The gallery's line: a TCustomSeries whose markers start hidden.
class TLineSeries : public TCustomSeries
{
    Q_OBJECT

public:
    explicit TLineSeries(QObject *parent = nullptr);
};

} // namespace kyr
