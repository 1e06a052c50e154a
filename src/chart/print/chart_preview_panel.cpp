/*
 * Draws a scaled page of the printer's size (or the screen's) with a shadow, places the chart on
 * it inside its print margins, and draws dotted inverting margin lines. Mouse drags on the chart's
 * rectangle become new print margins. Each picture recomputes m_paperRect and m_chartRect in
 * DrawFrameContents. The mouse handlers read those stored rectangles: a press picks a drag handle,
 * and ApplyDrag writes the dragged rectangle back into the chart's PrintMargins and reports it
 * through OnChangeMargins. Dragging therefore works on the rectangles of the last picture drawn.
 */
#include "chart/print/chart_preview_panel.h"

#include "chart/render/print_layout.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/mul_div.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

namespace kyr {
namespace {

// The control's size before a layout gives it another.
constexpr QSize DesignedSize(432, 312);

// Maps a drag handle to the cursor shown over it: split cursors on edges, diagonal sizing cursors
// on corners, an open hand inside; pdhNone falls through to the arrow.
Qt::CursorShape CursorOfHandle(TPreviewDragHandle handle)
{
    switch (handle) {
    case pdhLeft:
    case pdhRight:
        return Qt::SplitHCursor;
    case pdhTop:
    case pdhBottom:
        return Qt::SplitVCursor;
    case pdhMove:
        return Qt::OpenHandCursor;
    case pdhTopLeft:
    case pdhBottomRight:
        return Qt::SizeFDiagCursor;
    case pdhTopRight:
    case pdhBottomLeft:
        return Qt::SizeBDiagCursor;
    case pdhNone:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

TChartPreviewPanel::TChartPreviewPanel(QWidget *parent)
    : TCustomChartPanelExtended(parent)
    , m_marginsPen(std::make_unique<TPreviewChartPen>(this))
{
    resize(DesignedSize);
    // Mouse tracking delivers moves with no button held, so mouseMoveEvent can change the cursor
    // while the pointer hovers over handles.
    setMouseTracking(true);
    SetAutoInvalidate(true);
}

TChartPreviewPanel::~TChartPreviewPanel() = default;

void TChartPreviewPanel::SetPanel(TCustomChartPanel *panel)
{
    m_panel = panel;
    // A scene drawn by a 3D surface cannot be recorded as drawing commands.
    if (panel)
        m_asBitmap = panel->Canvas().IsScene3D();
    // A null panel keeps the previous AsBitmap; in either case the preview is drawn again.
    RequestRepaint();
}

void TChartPreviewPanel::SetPrinter(QPrinter *printer)
{
    m_printer = printer;
    RequestRepaint();
}

void TChartPreviewPanel::SetMargins(const TChartPen *pen)
{
    // A null pen leaves the margin pen unchanged.
    if (pen)
        m_marginsPen->CopyFrom(*pen);
}

QSize TChartPreviewPanel::PageSize() const
{
    // The printer's page in device pixels; without a printer, the primary screen's size, or this
    // widget's own size when there is no screen.
    if (m_printer)
        return {m_printer->width(), m_printer->height()};
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : size();
}

TChartMargins TChartPreviewPanel::PlacedMargins()
{
    if (!m_panel)
        return DefaultPrintMargins;
    // Proportional margins are recomputed from the chart's on-screen size against the page and the
    // printer's DPI, then written back into the chart, so reading the margins here also changes
    // the chart; without a printer the stored margins come back unchanged.
    if (m_panel->PrintProportional() && m_printer)
        m_panel->SetPrintMargins(ProportionalPrintMargins(m_panel->size(), PageSize(), m_printer->logicalDpiX(),
                                                          m_printer->logicalDpiY(), m_panel->PrintMargins()));
    return m_panel->PrintMargins();
}

void TChartPreviewPanel::DrawFrameContents(const TRect &panelRect)
{
    NoRepaintScope noRepaint(*this);
    PaintBackground(panelRect);
    // Both rectangles are rebuilt on every picture, so a resize, a new printer or new margins move
    // them; the mouse handlers work from these stored values.
    m_paperRect = PaperRectIn(size(), PageSize());
    DrawPage();
    m_chartRect = kyr::ChartRectOnPaper(m_paperRect, PlacedMargins());
    if (m_showImage && m_panel)
        DrawChart();
    // The margin lines come last so that they invert over the page and the chart beneath them.
    DrawMarginLines();
    Canvas().RestoreDefaults();
}

void TChartPreviewPanel::DrawPage()
{
    TChartCanvas3D &canvas = Canvas();
    canvas.SetPenStyle(psSolid);
    canvas.SetPenWidth(1);
    canvas.SetPenMode(pmCopy);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(m_paperColor);
    canvas.DrawRect(m_paperRect);
    canvas.SetPenStyle(psClear);
    canvas.SetBrushColor(m_shadowColor);
    const TRect &p = m_paperRect;
    const int s = m_shadowSize;
    // The shadow is two strips offset right and down by m_shadowSize. With size 4 and page
    // (10,10)-(100,140), the strip below is (14,140)-(104,144) and the strip at the right is
    // (100,14)-(104,144).
    canvas.FillRectangle({p.Left + s, p.Bottom, p.Right + s, p.Bottom + s});
    canvas.FillRectangle({p.Right, p.Top + s, p.Right + s, p.Bottom + s});
}

void TChartPreviewPanel::DrawChart()
{
    TChartCanvas3D &canvas = Canvas();
    // The chart renders into an image of its on-screen size less PrintShrinkPercent (400x300 at
    // 10% gives 360x270), which is then stretched into the clipped chart rectangle.
    if (m_asBitmap) {
        const QSize chartSize = m_panel->size();
        const int shrink = m_panel->PrintShrinkPercent();
        const TRect logical{0, 0, chartSize.width() - MulDiv(chartSize.width(), shrink, 100),
                            chartSize.height() - MulDiv(chartSize.height(), shrink, 100)};
        const bool wasPrinting = m_panel->PrintInProgress();
        // PrintInProgress is raised only while rendering and then set back to its earlier value,
        // so a print already running keeps its flag.
        m_panel->SetPrintInProgress(true);
        const QImage picture = m_panel->RenderToBitmap(m_paperColor, logical);
        m_panel->SetPrintInProgress(wasPrinting);
        canvas.ClipToRect(m_chartRect);
        canvas.StretchGraphic(m_chartRect, picture);
        canvas.RemoveClip();
        return;
    }
    // The chart draws with its own canvas on this picture's painter; the painter's pen, brush and
    // font are this canvas's again afterwards.
    QPainter *painter = canvas.SurfaceHandle();
    if (!painter)
        return;
    // The painter state is saved and restored even when the chart's drawing throws; the exception
    // then passes on.
    painter->save();
    try {
        m_panel->DrawToScaledCanvas(*painter, m_chartRect);
    } catch (...) {
        painter->restore();
        throw;
    }
    painter->restore();
}

void TChartPreviewPanel::DrawMarginLines()
{
    if (!m_marginsPen->Visible())
        return;
    TChartCanvas3D &canvas = Canvas();
    canvas.UsePen(*m_marginsPen);
    // The lines cross the whole page through the chart's edges, one pixel outside on the left and
    // top. NotXor makes a second identical draw erase the first, and ApplyDrag relies on that.
    canvas.SetPenMode(pmNotXor);
    canvas.SetBrushStyle(bsClear);
    const TRect &p = m_paperRect;
    const TRect &c = m_chartRect;
    canvas.VerticalLine(c.Left - 1, p.Top + 1, p.Bottom);
    canvas.VerticalLine(c.Right, p.Top + 1, p.Bottom);
    canvas.HorizontalLine(p.Left + 1, p.Right, c.Top - 1);
    canvas.HorizontalLine(p.Left + 1, p.Right, c.Bottom);
    canvas.SetPenMode(pmCopy);
}

void TChartPreviewPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // The handle under the press decides the whole drag; pdhNone makes later moves only update the
    // cursor. A move drag records its start point and rectangle because DraggedRect offsets from
    // that fixed start.
    m_dragMode = DragHandleAt(m_chartRect, point, m_allowMove, m_allowResize);
    if (m_dragMode == pdhMove) {
        m_moveStart = point;
        m_moveStartRect = m_chartRect;
    }
}

void TChartPreviewPanel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // With no drag under way, the cursor shows a handle only while the pointer is over the paper.
    if (m_dragMode == pdhNone) {
        if (m_paperRect.Contains(point))
            setCursor(CursorOfHandle(DragHandleAt(m_chartRect, point, m_allowMove, m_allowResize)));
        else
            unsetCursor();
        return;
    }
    ApplyDrag(point);
}

void TChartPreviewPanel::ApplyDrag(QPoint point)
{
    // Edge drags start from the current rectangle at each step, since an edge follows the mouse's
    // absolute position; a move starts from the rectangle at the press plus the total mouse
    // offset.
    const TRect start = m_dragMode == pdhMove ? m_moveStartRect : m_chartRect;
    const TRect dragged = DraggedRect(m_dragMode, start, m_moveStart, point, m_paperRect);
    if (dragged == m_chartRect)
        return;
    // Between pictures the canvas draws into the kept picture: the inverting lines drawn again
    // take themselves away.
    const bool linesOnly = !m_dragImage && Canvas().HasSurface();
    // When true, the old lines are erased here before m_chartRect changes, because the erasing
    // draw has to use the old rectangle.
    if (linesOnly)
        DrawMarginLines();
    m_chartRect = dragged;
    const TChartMargins margins = MarginsOfChartRect(m_paperRect, m_chartRect);
    if (m_panel) {
        // The dragged margins are absolute now; turning proportional mode off keeps PlacedMargins
        // from overwriting them on the next picture.
        m_panel->SetPrintProportional(false);
        m_panel->SetPrintMargins(margins);
    }
    if (OnChangeMargins)
        OnChangeMargins(*this, true, margins);
    if (linesOnly) {
        DrawMarginLines();
        update();
    } else {
        RequestRepaint();
    }
}

void TChartPreviewPanel::mouseReleaseEvent(QMouseEvent *)
{
    if (m_dragMode == pdhNone)
        return;
    // Release ends the drag and asks for a full picture, so after a lines-only drag the chart
    // itself is redrawn at its new place.
    m_dragMode = pdhNone;
    RequestRepaint();
}

} // namespace kyr
