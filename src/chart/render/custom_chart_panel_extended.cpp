/*
 * Paints the panel's background layers and keeps a drawn copy of the background picture in step
 * with the picture and its transparent flag. PaintBackground fills the rect with the gradient or
 * the panel colour, then lays the picture over the whole panel unless it goes inside the plot,
 * then adds the bevels except while printing. The setters for the picture and its flag rebuild
 * m_drawnBackImage through PrepareDrawnBackImage, and PaintBackImageIn draws only that copy.
 */
#include "chart/render/custom_chart_panel_extended.h"

#include "chart/render/back_image.h"
#include "chart/render/panel_bevels.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/canvas/chart_gradient.h"

namespace kyr {

TCustomChartPanelExtended::TCustomChartPanelExtended(QWidget *parent)
    : TCustomChartPanel(parent)
    , m_gradient(std::make_unique<TChartGradient>(this))
    , m_zoom(std::make_unique<TChartZoom>(this))
{
}

TCustomChartPanelExtended::~TCustomChartPanelExtended() = default;

void TCustomChartPanelExtended::SetZoom(const TChartZoom *zoom)
{
    if (zoom)
        m_zoom->CopyFrom(*zoom);
}

void TCustomChartPanelExtended::SetGradient(const TCustomChartGradient *gradient)
{
    if (gradient)
        m_gradient->CopyFrom(*gradient);
}

void TCustomChartPanelExtended::SetBackImage(const QImage &image)
{
    // The flag is cleared before the image is stored, so it is reset even when the panel already
    // had no picture.
    if (image.isNull())
        m_backImageTransp = false;
    // The drawn copy is rebuilt only when Change reports a different image; Change also requests
    // the repaint.
    if (Change(m_backImage, image))
        PrepareDrawnBackImage();
}

void TCustomChartPanelExtended::SetBackImageMode(TChartBackImageMode mode)
{
    Change(m_backImageMode, mode);
}

void TCustomChartPanelExtended::SetBackImageInside(bool inside)
{
    Change(m_backImageInside, inside);
}

void TCustomChartPanelExtended::SetBackImageTransp(bool transparent)
{
    // Without a picture the flag is never stored, so it stays false; with one, the drawn copy is
    // rebuilt only when the flag really changes.
    if (!m_backImage.isNull() && Change(m_backImageTransp, transparent))
        PrepareDrawnBackImage();
}

void TCustomChartPanelExtended::PrepareDrawnBackImage()
{
    m_drawnBackImage = m_backImageTransp ? WithTransparentBackground(m_backImage) : m_backImage;
}

void TCustomChartPanelExtended::FillBackground(const TRect &rect)
{
    TChartCanvas3D &canvas = Canvas();
    // A visible gradient replaces the solid fill entirely and is painted even while a print is in
    // progress.
    if (m_gradient->Visible()) {
        m_gradient->PaintGradient(canvas, rect);
        return;
    }
    if (Color() == clNone || PrintInProgress())
        return;
    canvas.SetBrushStyle(bsSolid);
    canvas.SetBrushColor(Color());
    canvas.FillRectangle(rect);
}

void TCustomChartPanelExtended::PaintBackground(const TRect &rect)
{
    // Copy mode makes the fill and the picture replace what is beneath instead of combining with
    // it.
    Canvas().SetPenMode(pmCopy);
    FillBackground(rect);
    if (!m_backImageInside)
        PaintBackImageIn(rect);
    if (!PrintInProgress())
        PaintPanelBevels(Canvas(), rect,
                         {BorderStyle() == bsSingle, BevelOuter(), BevelInner(), BevelWidth(), BorderWidth(), Color()});
}

void TCustomChartPanelExtended::PaintBackImageIn(const TRect &rect)
{
    // PaintBackImage gets FillBackground as its way to fill areas with the panel background;
    // clipping is asked for only where the current target allows it.
    PaintBackImage(Canvas(), m_drawnBackImage, m_backImageMode, rect, ClipAllowed(),
                   [this](const TRect &area) { FillBackground(area); });
}

} // namespace kyr
