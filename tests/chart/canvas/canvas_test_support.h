#pragma once

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/color.h"
#include "chart/canvas/repaint_target.h"

#include <QImage>
#include <QMetaEnum>
#include <QPainter>
#include <QPicture>

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace kyr::test {

// Counts the repaint requests of the objects it owns.
class RepaintCounter : public TChartRepaintTarget
{
public:
    void RequestRepaint() override { ++Count; }
    int Count = 0;
};

// The name of an enumeration value, for test names and messages.
template <typename Enum>
std::string EnumKey(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(int(value));
}

inline TColor PixelAt(const QImage &image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// The smallest rectangle holding every pixel that differs from `background` (QRect: inclusive edges).
inline QRect InkBounds(const QImage &image, TColor background = clWhite)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (PixelAt(image, x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Where a test picture is drawn: straight into an image (the canvas writes series lines into the
// pixels itself), into an image whose pixels are shared with a copy, or into a recorded picture
// (both drawn through QPainter), then played onto a white image.
enum class Surface { Image, SharedImage, Picture };

inline void PrintTo(Surface surface, std::ostream *out)
{
    *out << (surface == Surface::Image ? "Image" : surface == Surface::SharedImage ? "SharedImage" : "Picture");
}

inline QImage Render(Surface surface, QSize size, const std::function<void(TChartCanvas3D &)> &draw)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPicture picture;
    QPainter painter;
    if (surface == Surface::Picture)
        painter.begin(&picture);
    else
        painter.begin(&image);
    const QImage sharer = surface == Surface::SharedImage ? image : QImage();
    TChartCanvas3D canvas;
    canvas.SetBuffered(false);
    canvas.BeginFrame(painter, nullptr, {0, 0, size.width(), size.height()}, false);
    draw(canvas);
    canvas.SetSurface(nullptr);
    painter.end();
    if (surface == Surface::Picture) {
        QPainter player(&image);
        player.drawPicture(0, 0, picture);
    }
    return image;
}

// A canvas drawing straight onto a white image, as a chart does when it renders to a bitmap.
class CanvasOnImage : public ::testing::Test
{
protected:
    explicit CanvasOnImage(int width = 64, int height = 48) : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        canvas.SetBuffered(false);
        canvas.BeginFrame(painter, nullptr, {0, 0, width, height}, false);
    }

    // Ends drawing (pending lines included) and answers the picture.
    const QImage &Picture()
    {
        canvas.SetSurface(nullptr);
        if (painter.isActive())
            painter.end();
        return image;
    }

    TColor Pixel(int x, int y) { return PixelAt(Picture(), x, y); }

    QImage image;
    QPainter painter;
    TChartCanvas3D canvas;
};

} // namespace kyr::test
