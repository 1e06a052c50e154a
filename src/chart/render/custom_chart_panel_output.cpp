// The chart panel's pictures for other targets than its window: bitmaps, recorded pictures and
// scaled device pages.

#include "chart/render/custom_chart_panel.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/mul_div.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPicture>

#include <algorithm>

namespace kyr {
namespace {

// Draws without the off-screen buffer until it goes out of scope.
class UnbufferedScope
{
public:
    explicit UnbufferedScope(TChartCanvas3D &canvas) : m_canvas(canvas), m_wasBuffered(canvas.Buffered())
    {
        m_canvas.SetBuffered(false);
    }
    ~UnbufferedScope() { m_canvas.SetBuffered(m_wasBuffered); }
    UnbufferedScope(const UnbufferedScope &) = delete;
    UnbufferedScope &operator=(const UnbufferedScope &) = delete;

private:
    TChartCanvas3D &m_canvas;
    bool m_wasBuffered;
};

// Draws the panel's logical size into a device rectangle: maps the logical units onto it, clips
// to it when clipping is allowed, binds the canvas to the device and sets the print flag, until
// the scope ends (also when drawing fails).
class ScaledDrawingScope
{
public:
    ScaledDrawingScope(TCustomChartPanel &panel, QPainter &painter, QSize logical, QSize device, const TRect &clipRect,
                       bool clip)
        : m_panel(panel)
        , m_painter(painter)
        , m_clip(clip)
        , m_wasPrinting(panel.PrintInProgress())
    {
        TChartCanvas3D &canvas = m_panel.Canvas();
        canvas.SetSurface(&m_painter);
        canvas.SetScaledMapping(logical.width(), logical.height(), device.width(), device.height());
        if (m_clip)
            canvas.ClipToRect(clipRect);
        m_panel.SetPrintInProgress(true);
    }
    ~ScaledDrawingScope()
    {
        TChartCanvas3D &canvas = m_panel.Canvas();
        // Drawing the picture unbinds the canvas; the clip and the mapping live on the device.
        canvas.SetSurface(&m_painter);
        if (m_clip)
            canvas.RemoveClip();
        canvas.RestoreMapping();
        canvas.SetSurface(nullptr);
        m_panel.SetPrintInProgress(m_wasPrinting);
    }
    ScaledDrawingScope(const ScaledDrawingScope &) = delete;
    ScaledDrawingScope &operator=(const ScaledDrawingScope &) = delete;

private:
    TCustomChartPanel &m_panel;
    QPainter &m_painter;
    bool m_clip;
    bool m_wasPrinting;
};

} // namespace

QImage TCustomChartPanel::RenderToBitmap(TColor backColor, const TRect &rect, QImage::Format format)
{
    const QSize size(std::max(0, rect.Width()), std::max(0, rect.Height()));
    if (size.isEmpty())
        return QImage(size, format);
    // Indexed formats cannot be painted on directly; they are converted from a true-colour picture.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (backColor != clWhite && backColor != clNone)
        image.fill(ToQColor(backColor));
    {
        UnbufferedScope unbuffered(*m_canvas);
        QPainter painter(&image);
        DrawTo(painter, {0, 0, size.width(), size.height()});
    }
    return format == image.format() ? image : image.convertToFormat(format);
}

QPicture TCustomChartPanel::RenderToMetafile(const TRect &rect)
{
    const int width = std::max(1, rect.Width() - 1);
    const int height = std::max(1, rect.Height() - 1);
    QPicture picture;
    {
        UnbufferedScope unbuffered(*m_canvas);
        QPainter painter(&picture);
        DrawTo(painter, {0, 0, std::max(0, rect.Width()), std::max(0, rect.Height())});
    }
    picture.setBoundingRect(QRect(0, 0, width, height));
    return picture;
}

void TCustomChartPanel::DrawToScaledCanvas(QPainter &painter, const TRect &rect)
{
    const TRect device = rect.Normalized();
    const TRect panel = GetPanelRect();
    const int logicalWidth = panel.Width() - MulDiv(panel.Width(), m_printShrinkPercent, 100);
    const int logicalHeight = panel.Height() - MulDiv(panel.Height(), m_printShrinkPercent, 100);
    if (device.IsEmpty() || logicalWidth <= 0 || logicalHeight <= 0)
        return;
    const TRect logical{
        MulDiv(device.Left, logicalWidth, device.Width()), MulDiv(device.Top, logicalHeight, device.Height()),
        MulDiv(device.Right, logicalWidth, device.Width()), MulDiv(device.Bottom, logicalHeight, device.Height())};

    ScaledDrawingScope scaled(*this, painter, {logicalWidth, logicalHeight}, {device.Width(), device.Height()}, logical,
                              ClipAllowed());
    UnbufferedScope unbuffered(*m_canvas);
    DrawTo(painter, logical);
}

TRect TCustomChartPanel::ComputePrintRect(const QPaintDevice &page)
{
    const QSize pageSize(page.width(), page.height());
    if (m_printProportional)
        m_printMargins
            = ProportionalPrintMargins(size(), pageSize, page.logicalDpiX(), page.logicalDpiY(), m_printMargins);
    return PrintRectOnPage(m_printMargins, pageSize);
}

} // namespace kyr
