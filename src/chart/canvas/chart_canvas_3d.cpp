// Surfaces, the off-screen buffer and the frames of the canvas.
#include "chart/canvas/chart_canvas_3d.h"

#include "chart/canvas/chart_font.h"
#include "chart/canvas/repaint_target.h"

#include <QPainter>

#include <algorithm>

namespace kyr {

TChartCanvas3D::TChartCanvas3D(TChartRepaintTarget *owner) : m_owner(owner)
{
    m_font.setFamily(QString::fromLatin1(TChartFont::DefaultName));
}

TChartCanvas3D::~TChartCanvas3D()
{
    FreeBuffer();
}

// Binding the same painter again returns early. The pending polyline is drawn on the surface it
// was collected for before the switch, and ApplyAllState then pushes the current pen, brush and
// font onto the new painter.
void TChartCanvas3D::SetSurface(QPainter *painter)
{
    if (painter == m_painter)
        return;
    FlushPolyline();
    m_painter = painter;
    ApplyAllState();
}

// Drawing code that gets its painter here draws pending PenLineTo points first, so output keeps
// call order.
QPainter *TChartCanvas3D::ActivePainter()
{
    FlushPolyline();
    return m_painter;
}

void TChartCanvas3D::FreeBuffer()
{
    // Unbinds before the buffer painter is destroyed, so m_painter never points at a deleted
    // painter.
    if (m_bufferPainter && m_painter == m_bufferPainter.get())
        SetSurface(nullptr);
    m_bufferPainter.reset();
    m_buffer = QImage();
}

void TChartCanvas3D::SetBuffered(bool on)
{
    m_buffered = on;
    // Turning buffering off drops the buffer and marks it dirty, so RepaintFromBuffer cannot reuse
    // old pixels.
    if (!on) {
        FreeBuffer();
        m_bufferDirty = true;
    }
}

void TChartCanvas3D::SetMonochrome(bool on)
{
    if (on == m_monochrome)
        return;
    m_monochrome = on;
    m_bufferDirty = true;
    // The buffered picture no longer matches, so the owner is asked to draw again.
    if (m_owner)
        m_owner->RequestRepaint();
}

TRect TChartCanvas3D::BeginFrame(QPainter &target, const TView3DOptions *viewOptions, const TRect &targetRect,
                                 bool is3D)
{
    m_projection.BeginFrame(viewOptions, is3D);
    m_suspended3D = false;
    if (!m_buffered) {
        SetSurface(&target);
        return targetRect;
    }

    // Negative sizes count as 0. A size change recreates the buffer: going from 400x300 to 500x300
    // gives a new image filled with white.
    const QSize size(std::max(targetRect.Width(), 0), std::max(targetRect.Height(), 0));
    if (!m_buffer.isNull() && m_buffer.size() != size)
        FreeBuffer();
    if (m_buffer.isNull() && !size.isEmpty()) {
        m_buffer = QImage(size, QImage::Format_RGB32);
        m_buffer.fill(Qt::white);
    }
    if (m_buffer.isNull()) {
        // Nothing to draw into: an empty target rectangle.
        SetSurface(nullptr);
        return {0, 0, 0, 0};
    }
    if (!m_bufferPainter) {
        FlushPolyline();
        // The buffer painter stays open across frames.
        m_bufferPainter = std::make_unique<QPainter>(&m_buffer);
    }
    // Nothing of an earlier frame (an unfinished clip, a mapping) carries over into this one.
    m_bufferPainter->setClipRegion(QRegion(), Qt::NoClip);
    m_bufferPainter->resetTransform();
    m_savedClip.reset();
    SetSurface(m_bufferPainter.get());
    // The returned rectangle is in buffer coordinates starting at 0,0; EndFrame places the buffer
    // at `origin` on the target.
    return {0, 0, size.width(), size.height()};
}

void TChartCanvas3D::EndFrame(QPainter &target, QPainter *windowSurface, QPoint origin)
{
    FlushPolyline();
    if (m_buffered && m_bufferPainter) {
        SetSurface(nullptr);
        // The buffer stays open for the next frame; drawing it needs its pixels flushed, not closed.
        target.save();
        // Source composition copies the buffer's pixels as they are. Clearing the dirty flag lets
        // RepaintFromBuffer reuse them.
        target.setCompositionMode(QPainter::CompositionMode_Source);
        target.drawImage(origin, m_buffer);
        target.restore();
        m_bufferDirty = false;
    }
    // windowSurface may be null, which leaves the canvas unbound.
    SetSurface(windowSurface);
}

bool TChartCanvas3D::RepaintFromBuffer()
{
    // The buffer is reused only when it is clean, present and buffering is on, and it is never
    // drawn onto itself.
    if (m_bufferDirty || m_buffer.isNull() || !m_buffered)
        return false;
    QPainter *painter = ActivePainter();
    if (!painter || painter == m_bufferPainter.get())
        return false;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPoint(0, 0), m_buffer);
    painter->restore();
    return true;
}

void TChartCanvas3D::AssignCanvas(const TCanvas3D &other)
{
    SetMonochrome(other.Monochrome());
}

void TChartCanvas3D::SetProjectionCentre(int maxDepth, const TRect &plotRect)
{
    m_projection.SetCentre(maxDepth, plotRect);
}

void TChartCanvas3D::SuspendProjection()
{
    // Remembers whether 3D was on so ResumeProjection can restore it. Calls must be paired,
    // because a second Suspend would record false.
    m_suspended3D = m_projection.Is3D();
    m_projection.SetIs3D(false);
}

void TChartCanvas3D::ResumeProjection()
{
    m_projection.SetIs3D(m_suspended3D);
}

void TChartCanvas3D::SetScaledMapping(int logicalWidth, int logicalHeight, int deviceWidth, int deviceHeight)
{
    QPainter *painter = ActivePainter();
    if (!painter || logicalWidth <= 0 || logicalHeight <= 0)
        return;
    // The original transform is saved once per painter, so repeated calls never save an already
    // scaled one. Logical 1000x500 onto device 2000x1000 scales by 2 and 2.
    if (!m_savedMapping || m_savedMapping->painter != painter)
        m_savedMapping = SavedMapping{painter, painter->transform()};
    painter->setTransform(
        QTransform::fromScale(double(deviceWidth) / logicalWidth, double(deviceHeight) / logicalHeight));
    // Pen and font are applied again under the new transform.
    ApplyPen();
    ApplyFont();
}

void TChartCanvas3D::RestoreMapping()
{
    QPainter *painter = ActivePainter();
    // Restores only on the painter the mapping was saved from.
    if (!painter || !m_savedMapping || m_savedMapping->painter != painter)
        return;
    painter->setTransform(m_savedMapping->transform);
    m_savedMapping.reset();
    ApplyPen();
    ApplyFont();
}

} // namespace kyr
