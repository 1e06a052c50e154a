#include "chart/render/custom_chart_panel.h"

#include "chart/render/chart_listener.h"
#include "chart/render/plot_area.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/view_3d_options.h"
#include "chart/series/chart_exception.h"

#include <QPainter>
#include <QtDebug>

#include <algorithm>
#include <exception>

namespace kyr {
namespace {

constexpr int Min3DPercent = 1;
constexpr int Max3DPercent = 100;

// Unbinds the canvas from a target that is about to go away when a picture fails half-way.
class FrameGuard
{
public:
    explicit FrameGuard(TChartCanvas3D &canvas) : m_canvas(canvas) {}
    ~FrameGuard()
    {
        if (!m_finished)
            m_canvas.SetSurface(nullptr);
    }
    FrameGuard(const FrameGuard &) = delete;
    FrameGuard &operator=(const FrameGuard &) = delete;
    void Finished() { m_finished = true; }

private:
    TChartCanvas3D &m_canvas;
    bool m_finished = false;
};

} // namespace

TCustomChartPanel::TCustomChartPanel(QWidget *parent)
    : TCustomPanelNoCaption(parent)
    , m_canvas(std::make_unique<TChartCanvas3D>(this))
    , m_view3DOptions(std::make_unique<TView3DOptions>(this))
{
    resize(400, 250);
}

TCustomChartPanel::~TCustomChartPanel() = default;

void TCustomChartPanel::SetColor(TColor color)
{
    Change(m_color, color);
}

void TCustomChartPanel::SetBevelOuter(TBevelCut cut)
{
    Change(m_bevelOuter, cut);
}

void TCustomChartPanel::SetBevelInner(TBevelCut cut)
{
    Change(m_bevelInner, cut);
}

void TCustomChartPanel::SetBevelWidth(int width)
{
    Change(m_bevelWidth, std::max(1, width));
}

void TCustomChartPanel::SetBorderWidth(int width)
{
    Change(m_borderWidth, std::max(0, width));
}

void TCustomChartPanel::SetMargin(int TChartMargins::*side, int percent)
{
    Change(m_margins.*side, percent);
}

void TCustomChartPanel::SetMarginLeft(int percent)
{
    SetMargin(&TChartMargins::Left, percent);
}

void TCustomChartPanel::SetMarginTop(int percent)
{
    SetMargin(&TChartMargins::Top, percent);
}

void TCustomChartPanel::SetMarginRight(int percent)
{
    SetMargin(&TChartMargins::Right, percent);
}

void TCustomChartPanel::SetMarginBottom(int percent)
{
    SetMargin(&TChartMargins::Bottom, percent);
}

void TCustomChartPanel::SetView3D(bool on)
{
    if (Change(m_view3D, on))
        NotifyListeners([this](TChartListener &listener) { listener.ChartViewChanged(*this); });
}

void TCustomChartPanel::SetView3DOptions(const TView3DOptions *options)
{
    if (options)
        m_view3DOptions->CopyFrom(*options);
}

void TCustomChartPanel::SetChart3DPercent(int percent)
{
    if (percent < Min3DPercent || percent > Max3DPercent)
        throw ChartException(
            QStringLiteral("3D effect percent must be between %1 and %2").arg(Min3DPercent).arg(Max3DPercent));
    Change(m_chart3DPercent, percent);
}

bool TCustomChartPanel::Monochrome() const
{
    return m_canvas->Monochrome();
}

void TCustomChartPanel::SetMonochrome(bool on)
{
    m_canvas->SetMonochrome(on);
}

void TCustomChartPanel::SetPrintProportional(bool on)
{
    Change(m_printProportional, on);
}

void TCustomChartPanel::SetPlotArea(const TRect &area)
{
    m_plotArea = UsablePlotArea(area, m_panelArea);
}

void TCustomChartPanel::RequestRepaint()
{
    if (!m_autoInvalidate)
        return;
    m_canvas->MarkBufferDirty();
    update();
}

TRect TCustomChartPanel::GetPanelRect() const
{
    return TRect::FromQRect(rect());
}

void TCustomChartPanel::DrawTo(QPainter &target, const TRect &rect)
{
    FrameGuard guard(*m_canvas);
    m_panelArea = m_canvas->BeginFrame(target, m_view3DOptions.get(), rect, m_view3D);
    // A buffered picture is drawn into the kept picture, which stays the canvas's surface after
    // the frame: what is drawn between frames (the zoom rectangle, a point a fast line adds at
    // once) goes there, and a repaint copies it to the window.
    QPainter *keptPicture = m_canvas->Buffered() ? m_canvas->SurfaceHandle() : nullptr;
    SetPlotArea(MarginPlotArea(m_panelArea, m_borderWidth, m_margins));
    DrawFrameContents(m_panelArea);
    m_canvas->EndFrame(target, keptPicture, QPoint(rect.Left, rect.Top));
    guard.Finished();
}

bool TCustomChartPanel::ClipAllowed() const
{
    return !m_canvas->IsScene3D();
}

void TCustomChartPanel::AddListener(TChartListener &listener)
{
    if (!m_listeners.contains(&listener))
        m_listeners.append(&listener);
}

void TCustomChartPanel::RemoveListener(TChartListener &listener)
{
    m_listeners.removeAll(&listener);
}

void TCustomChartPanel::AdjustPenForPrinting()
{
    if (m_printInProgress && m_canvas->PenStyle() != psSolid && m_canvas->PenWidth() == 1)
        m_canvas->SetPenWidth(0);
}

void TCustomChartPanel::paintEvent(QPaintEvent *)
{
    if (m_printInProgress)
        return;
    QPainter painter(this);
    // The window painter lives for this paint only; afterwards the canvas goes back to the kept
    // picture (see DrawTo).
    QPainter *keptPicture = m_canvas->SurfaceHandle();
    m_canvas->SetSurface(&painter);
    try {
        // A picture kept from before a resize does not fit the window any more.
        if (m_canvas->Buffer().size() != size() || !m_canvas->RepaintFromBuffer()) {
            DrawTo(painter, GetPanelRect());
            keptPicture = m_canvas->SurfaceHandle();
        }
    } catch (const std::exception &error) {
        // Nothing above a paint can take the error; the next repaint tries again.
        qWarning("Chart picture failed: %s", error.what());
        keptPicture = nullptr;
    }
    m_canvas->SetSurface(keptPicture);
}

void TCustomChartPanel::SystemColorsChanged()
{
    RequestRepaint();
}

} // namespace kyr
