#pragma once

#include "support/fake_series_chart.h"

#include "chart/canvas/chart_pen.h"
#include "chart/series/chart_series.h"
#include "chart/series/ordered_pixel_axis.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>

#include <cmath>
#include <optional>
#include <span>
#include <string>

namespace kyr::test {

// A FakeLinearAxis that promises, as the chart's straight axes do, that its pixels follow the
// order of the values and that it converts through its linear scale.
class OrderedFakeAxis : public FakeLinearAxis, public TOrderedPixelAxis, public TLinearPixelAxis
{
public:
    using FakeLinearAxis::FakeLinearAxis;
    explicit OrderedFakeAxis(const FakeLinearAxis &axis) : FakeLinearAxis(axis) {}

    bool PixelsFollowValueOrder() const override { return true; }
    std::optional<TLinearPixelScale> LinearPixelScale() const override { return Scale(); }
};

// A fake chart whose axes put the value v at pixel v on both axes (the vertical one
// inverted, so that rows grow with the value), drawing into a white picture.
class PixelChart : public FakeSeriesChart
{
public:
    explicit PixelChart(int width = 200, int height = 120) : image(width, height, QImage::Format_RGB32)
    {
        bottom = FakeLinearAxis(true, 0, width, 0, width);
        left = FakeLinearAxis(false, 0, height, 0, height);
        left.inverted = true;
        plotArea = TRect{0, 0, width, height};
        Clear();
    }

    void Clear() { image.fill(Qt::white); }

    // Draws the series against copies of the bottom and left axes that promise to keep the
    // order of values (the chart's own straight axes do), or against the axes themselves.
    void UseOrderedAxes(TChartSeries &series, bool ordered)
    {
        orderedBottom = OrderedFakeAxis(bottom);
        orderedLeft = OrderedFakeAxis(left);
        series.SetHorizAxis(aBottomAxis);
        series.SetVertAxis(aLeftAxis);
        if (ordered) {
            series.SetCustomHorizAxis(&orderedBottom);
            series.SetCustomVertAxis(&orderedLeft);
        }
    }

    // Draws the way the chart's series pass does.
    void DrawSeries(TChartSeries &series)
    {
        Paint([&] {
            series.FindVisibleRange();
            if (series.VisibleFirst() >= 0)
                series.DrawVisiblePoints();
        });
    }

    // Each segment of the path drawn on its own with the pen.
    void DrawSegments(std::span<const QPoint> path, const TChartPen &pen)
    {
        Paint([&] {
            canvas.UsePen(pen);
            for (std::size_t i = 1; i < path.size(); ++i)
                canvas.DrawLine(path[i - 1].x(), path[i - 1].y(), path[i].x(), path[i].y());
        });
    }

    // The path as one line, the way a series hands it to the canvas point by point.
    void DrawPolyline(std::span<const QPoint> path, const TChartPen &pen)
    {
        Paint([&] {
            canvas.UsePen(pen);
            canvas.PenMoveTo(path.front().x(), path.front().y());
            for (const QPoint &p : path.subspan(1))
                canvas.PenLineTo(p.x(), p.y());
        });
    }

    // Binds the canvas to the picture (within the clip, if any) while `draw` runs.
    template <typename Draw>
    void Paint(Draw draw)
    {
        QPixmap pixmap;
        if (onPixmap)
            pixmap = QPixmap::fromImage(image);
        {
            QPainter painter;
            if (onPixmap)
                painter.begin(&pixmap);
            else
                painter.begin(&image);
            canvas.SetSurface(&painter);
            if (logicalSize)
                canvas.SetScaledMapping(logicalSize->width(), logicalSize->height(), image.width(), image.height());
            if (clip)
                canvas.ClipToRect(*clip);
            draw();
            if (clip)
                canvas.RemoveClip();
            if (logicalSize)
                canvas.RestoreMapping();
            canvas.SetSurface(nullptr);
        }
        if (onPixmap)
            image = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage image;
    OrderedFakeAxis orderedBottom{true, 0, 1, 0, 1};
    OrderedFakeAxis orderedLeft{false, 0, 1, 0, 1};
    // Drawing is limited to this rectangle when set.
    std::optional<TRect> clip;
    // Draw on a pixmap, which the canvas leaves to Qt, and copy it to the image afterwards.
    bool onPixmap = false;
    // When set, the chart's pixels are this size and are mapped onto the whole image, the way a
    // printed page or a preview maps them.
    std::optional<QSize> logicalSize;
};

// Where two pictures differ: empty when equal, else the count and the first few pixels.
inline std::string PixelDifferences(const QImage &actual, const QImage &expected)
{
    int count = 0;
    std::string first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            if (++count <= 5)
                first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ:" + first;
}

} // namespace kyr::test
