#pragma once

#include "chart/canvas/chart_gradient.h"
#include "chart/render/chart_zoom.h"
#include "chart/render/custom_chart_panel.h"
#include "chart/render/render_enums.h"
#include "chart/render/zoom_panning.h"

#include <QImage>

#include <memory>

namespace kyr {

// A chart panel with a background gradient or picture, and the mouse zoom and panning settings.
class TCustomChartPanelExtended : public TCustomChartPanel
{
    Q_OBJECT

public:
    explicit TCustomChartPanelExtended(QWidget *parent = nullptr);
    ~TCustomChartPanelExtended() override;

    TChartGradient *Gradient() const { return m_gradient.get(); }
    void SetGradient(const TCustomChartGradient *gradient);
    QImage BackImage() const { return m_backImage; }
    // A null image removes the picture (and its transparent flag).
    void SetBackImage(const QImage &image);
    TChartBackImageMode BackImageMode() const { return m_backImageMode; }
    void SetBackImageMode(TChartBackImageMode mode);
    // The picture goes inside the plot area instead of over the panel.
    bool BackImageInside() const { return m_backImageInside; }
    void SetBackImageInside(bool inside);
    // The picture's bottom-left colour is see-through; always false without a picture.
    bool BackImageTransp() const { return m_backImageTransp; }
    void SetBackImageTransp(bool transparent);
    TPanningMode AllowPanning() const { return m_allowPanning; }
    void SetAllowPanning(TPanningMode mode) { Change(m_allowPanning, mode); }
    TMouseButton ScrollMouseButton() const { return m_scrollMouseButton; }
    void SetScrollMouseButton(TMouseButton button) { Change(m_scrollMouseButton, button); }
    // Setting the zoom copies its values.
    TChartZoom *Zoom() const { return m_zoom.get(); }
    void SetZoom(const TChartZoom *zoom);
    // The scroll drag under way, if any.
    TZoomPanning &Panning() { return m_panning; }
    const TZoomPanning &Panning() const { return m_panning; }

    // The gradient, or a solid fill in Color unless that is clNone or a print is in progress.
    virtual void FillBackground(const TRect &rect);
    // The fill, the picture over the whole panel (unless it goes inside), then the bevels.
    virtual void PaintBackground(const TRect &rect);
    // The picture in `rect` with BackImageMode; nothing without a picture.
    void PaintBackImageIn(const TRect &rect);

private:
    void PrepareDrawnBackImage();

    std::unique_ptr<TChartGradient> m_gradient;
    QImage m_backImage;
    // The picture as it is drawn: with the transparent flag, its background made see-through.
    QImage m_drawnBackImage;
    TChartBackImageMode m_backImageMode = pbmStretch;
    bool m_backImageInside = false;
    bool m_backImageTransp = false;
    TPanningMode m_allowPanning = pmBoth;
    TMouseButton m_scrollMouseButton = mbRight;
    std::unique_ptr<TChartZoom> m_zoom;
    TZoomPanning m_panning;
};

} // namespace kyr
