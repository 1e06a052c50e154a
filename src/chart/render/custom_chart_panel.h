#pragma once

#include "chart/render/chart_margins.h"
#include "chart/render/custom_panel_no_caption.h"
#include "chart/render/depth_sizes.h"
#include "chart/render/print_layout.h"
#include "chart/render/render_enums.h"

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/color.h"
#include "chart/canvas/rect.h"
#include "chart/canvas/repaint_target.h"

#include <QImage>
#include <QList>

#include <memory>

class QPaintDevice;
class QPainter;
class QPicture;

namespace kyr {

class TChartCanvas3D;
class TChartListener;
class TView3DOptions;

// A panel that draws a chart picture: the canvas, the panel colour and bevels, the margins that
// give the plot area, the 3D options, the buffered repaint, and the output of the picture onto a
// bitmap, a picture or a printer page. What one picture holds is the derived panel's business
// (DrawFrameContents).
//
// Repaints: every change ends in RequestRepaint, which marks the kept picture stale and lets Qt
// merge the requests into one paint. A paint with nothing changed copies the kept picture.
class TCustomChartPanel : public TCustomPanelNoCaption, public TChartRepaintTarget
{
    Q_OBJECT

public:
    explicit TCustomChartPanel(QWidget *parent = nullptr);
    ~TCustomChartPanel() override;

    // Published properties ------------------------------------------------------------------

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return m_bevelWidth; }
    // At least 1.
    void SetBevelWidth(int width);
    // A one-pixel line around the whole panel, outside the bevels.
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style) { Change(m_borderStyle, style); }
    int BorderWidth() const { return m_borderWidth; }
    // At least 0.
    void SetBorderWidth(int width);
    int MarginLeft() const { return m_margins.Left; }
    void SetMarginLeft(int percent);
    int MarginTop() const { return m_margins.Top; }
    void SetMarginTop(int percent);
    int MarginRight() const { return m_margins.Right; }
    void SetMarginRight(int percent);
    int MarginBottom() const { return m_margins.Bottom; }
    void SetMarginBottom(int percent);
    bool View3D() const { return m_view3D; }
    // Also tells the listeners.
    void SetView3D(bool on);
    TView3DOptions *View3DOptions() const { return m_view3DOptions.get(); }
    void SetView3DOptions(const TView3DOptions *options);
    int Chart3DPercent() const { return m_chart3DPercent; }
    // Throws ChartException outside 1..100.
    void SetChart3DPercent(int percent);
    bool Monochrome() const;
    void SetMonochrome(bool on);
    bool PrintProportional() const { return m_printProportional; }
    void SetPrintProportional(bool on);

    // Picture state -------------------------------------------------------------------------

    TChartCanvas3D &Canvas() const { return *m_canvas; }
    // The whole picture, in canvas pixels.
    const TRect &PanelArea() const { return m_panelArea; }
    // Where the series are drawn; every step that takes room from it sets it again.
    TRect PlotArea() const { return m_plotArea; }
    // Stores the plot area and keeps it usable (RecalcPlotSize).
    void SetPlotArea(const TRect &area);
    int PlotWidth() const { return m_plotArea.Width(); }
    int PlotHeight() const { return m_plotArea.Height(); }
    int PlotCenterX() const { return (m_plotArea.Left + m_plotArea.Right) / 2; }
    int PlotCenterY() const { return (m_plotArea.Top + m_plotArea.Bottom) / 2; }
    // Repaint requests are honoured: false while the panel is built and while it draws, and
    // while the chart editor holds the chart's repaints back.
    bool AutoInvalidate() const { return m_autoInvalidate; }
    void SetAutoInvalidate(bool on) { m_autoInvalidate = on; }
    const TDepthSizes &DepthSizes() const { return m_depthSizes; }
    // The colour behind the plot.
    virtual TColor PlotBackColor() const { return m_color; }

    void RequestRepaint() override;

    // One complete picture onto `target` in `rect`.
    void DrawTo(QPainter &target, const TRect &rect);
    // (0, 0, width, height) of the control.
    TRect GetPanelRect() const;

    // Listeners -----------------------------------------------------------------------------

    void AddListener(TChartListener &listener);
    void RemoveListener(TChartListener &listener);

    // Output --------------------------------------------------------------------------------

    // A picture, metafile or printer page is being drawn: the panel then skips window paints,
    // its background fill and its bevels.
    bool PrintInProgress() const { return m_printInProgress; }
    void SetPrintInProgress(bool on) { m_printInProgress = on; }
    const TChartMargins &PrintMargins() const { return m_printMargins; }
    void SetPrintMargins(const TChartMargins &margins) { m_printMargins = margins; }
    // Percent by which the picture drawn onto a scaled target is made smaller than the panel; the
    // print preview sets -100..0, a larger picture with finer text and lines.
    int PrintShrinkPercent() const { return m_printShrinkPercent; }
    void SetPrintShrinkPercent(int percent) { m_printShrinkPercent = percent; }

    // The picture in a new image of the rectangle's size, filled with `backColor` first unless
    // that is clWhite (or clNone).
    QImage RenderToBitmap(TColor backColor, const TRect &rect, QImage::Format format = QImage::Format_RGB32);
    // The picture recorded as drawing commands, bounded by max(1, width - 1) x max(1, height - 1).
    QPicture RenderToMetafile(const TRect &rect);
    // The picture scaled into `rect` of a device (printer page, preview), drawn at the panel's
    // size in logical units.
    void DrawToScaledCanvas(QPainter &painter, const TRect &rect);
    // The rectangle of a printer page the chart is printed into: the page less PrintMargins,
    // which PrintProportional first replaces by margins that keep the panel's aspect ratio.
    TRect ComputePrintRect(const QPaintDevice &page);
    // While a print is in progress, a non-solid one-pixel canvas pen becomes the device's thinnest.
    void AdjustPenForPrinting();

protected:
    // Everything inside one picture.
    virtual void DrawFrameContents(const TRect &panelRect) = 0;
    // Clipping is possible on the current target.
    bool ClipAllowed() const;
    void SetDepthSizes(const TDepthSizes &sizes) { m_depthSizes = sizes; }
    void DropListeners() { m_listeners.clear(); }

    // Ignores repaint requests until it goes out of scope (also when drawing fails), then brings
    // the previous setting back.
    class NoRepaintScope
    {
    public:
        explicit NoRepaintScope(TCustomChartPanel &panel) : m_panel(panel), m_saved(panel.m_autoInvalidate)
        {
            m_panel.m_autoInvalidate = false;
        }
        ~NoRepaintScope() { m_panel.m_autoInvalidate = m_saved; }
        NoRepaintScope(const NoRepaintScope &) = delete;
        NoRepaintScope &operator=(const NoRepaintScope &) = delete;

    private:
        TCustomChartPanel &m_panel;
        bool m_saved;
    };

    // Each listener in turn; a listener may remove itself meanwhile.
    template <typename Notice>
    void NotifyListeners(Notice notice)
    {
        const QList<TChartListener *> listeners = m_listeners;
        for (TChartListener *listener : listeners)
            if (m_listeners.contains(listener))
                notice(*listener);
    }
    // Stores a changed value and repaints; answers whether it changed.
    template <typename T>
    bool Change(T &field, const T &value)
    {
        return ChangeAndRepaint(*this, field, value);
    }

    void paintEvent(QPaintEvent *event) override;
    void SystemColorsChanged() override;

private:
    void SetMargin(int TChartMargins::*side, int percent);

    std::unique_ptr<TChartCanvas3D> m_canvas;
    TColor m_color = clBtnFace;
    TBevelCut m_bevelOuter = bvRaised;
    TBevelCut m_bevelInner = bvNone;
    int m_bevelWidth = 1;
    TBorderStyle m_borderStyle = bsNone;
    int m_borderWidth = 0;
    TChartMargins m_margins{3, 4, 3, 4};
    bool m_view3D = true;
    std::unique_ptr<TView3DOptions> m_view3DOptions;
    int m_chart3DPercent = 15;
    bool m_printProportional = true;

    TRect m_panelArea;
    TRect m_plotArea;
    bool m_autoInvalidate = false;
    bool m_printInProgress = false;
    TDepthSizes m_depthSizes;
    TChartMargins m_printMargins = DefaultPrintMargins;
    int m_printShrinkPercent = 0;
    QList<TChartListener *> m_listeners;
};

} // namespace kyr
