#pragma once

#include "chart/series/custom_line_series.h"

namespace kyr {

// A line through all points in one pen, made to redraw tens of thousands of points every
// second: it skips points that land on the pixel just drawn (with DrawAllPoints False, all
// but the first point of each pixel column) and draws the segment that enters the plot from
// the point before the visible range.
//
// With an opaque solid pen in 2D it draws each pixel column's points as one vertical span: on the
// screen the same pixels as drawing every segment (TColumnLineRenderer), on a page or picture the
// same shape at the target's resolution (TColumnPolyline), in a few calls per column. Against axes
// that keep the order of values (TOrderedPixelAxis) it also converts only a few points per column:
// where the column ends, its first and last point and its extremes.
class TFastLineSeries : public TCustomLineSeries
{
    Q_OBJECT
    Q_PROPERTY(bool AutoRepaint READ AutoRepaint WRITE SetAutoRepaint)
    Q_PROPERTY(bool DrawAllPoints READ DrawAllPoints WRITE SetDrawAllPoints)

public:
    explicit TFastLineSeries(QObject *parent = nullptr);

    // False: an added point draws its segment on the chart at once instead of repainting it.
    bool AutoRepaint() const { return m_autoRepaint; }
    void SetAutoRepaint(bool autoRepaint) { m_autoRepaint = autoRepaint; }
    // False: only the first point of each pixel column is drawn.
    bool DrawAllPoints() const { return m_drawAllPoints; }
    void SetDrawAllPoints(bool drawAllPoints);

    // Pixel position of the last point drawn (or moved to).
    int LastDrawnX() const { return m_lastDrawnX; }
    int LastDrawnY() const { return m_lastDrawnY; }

    QString EditorFormName() const override { return QStringLiteral("TFastLineSeriesEditor"); }
    QStringList SubGalleryStyles() const override;
    void PrepareForGallery(int style) override;

    void DrawVisiblePoints() override;
    // The segment from the pen's place to the point, unless the point falls where the
    // last one was drawn.
    void DrawPoint(int index) override;
    int HitTest(int x, int y) const override;

protected:
    void PointAdded(int index) override;
    // The line pen across the middle of the rectangle.
    void PaintLegendShape(int index, const TRect &rect) override;

private:
    // Whether a point at this pixel is drawn; if so it becomes the last drawn point.
    bool TakePoint(int x, int y)
    {
        if (x == m_lastDrawnX && (!m_drawAllPoints || y == m_lastDrawnY))
            return false;
        m_lastDrawnX = x;
        m_lastDrawnY = y;
        return true;
    }
    // The segment entering from the point before the first visible one (or a move to it).
    template <typename LineSink>
    void StartLine(LineSink &sink);
    template <typename LineSink>
    void WalkVisiblePoints(LineSink &sink);
    // WalkVisiblePoints for points that come in columns: a column at a time.
    template <typename ColumnSink>
    void WalkColumns(ColumnSink &line);

    bool m_autoRepaint = true;
    bool m_drawAllPoints = true;
    int m_lastDrawnX = 0;
    int m_lastDrawnY = 0;
};

} // namespace kyr
