#pragma once

#include "chart/print/preview_chart_pen.h"
#include "chart/print/preview_geometry.h"

#include "chart/render/custom_chart_panel_extended.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace kyr {

// A page of the current printer with a chart placed on it inside the chart's print margins. The
// mouse drags the chart's rectangle (its edges, its corners, or the whole of it) and so sets the
// chart's PrintMargins; a drag turns the chart's PrintProportional off.
//
// Between pictures a drag only moves the dotted margin lines (drawn inverting into the kept
// picture); with DragImage the whole page is drawn again at every step.
class TChartPreviewPanel : public TCustomChartPanelExtended
{
    Q_OBJECT
    Q_PROPERTY(bool AllowMove READ AllowMove WRITE SetAllowMove)
    Q_PROPERTY(bool AllowResize READ AllowResize WRITE SetAllowResize)
    Q_PROPERTY(bool AsBitmap READ AsBitmap WRITE SetAsBitmap)
    Q_PROPERTY(bool DragImage READ DragImage WRITE SetDragImage)
    Q_PROPERTY(kyr::TChartPen *Margins READ Margins WRITE SetMargins)
    Q_PROPERTY(TChartPreviewPanelOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(kyr::TColor PaperColor READ PaperColor WRITE SetPaperColor)
    Q_PROPERTY(kyr::TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowSize READ ShadowSize WRITE SetShadowSize)
    Q_PROPERTY(bool ShowImage READ ShowImage WRITE SetShowImage)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    // ppoDefault prints in the printer's orientation; the others set it first.
    enum TChartPreviewPanelOrientation { ppoDefault, ppoPortrait, ppoLandscape };
    Q_ENUM(TChartPreviewPanelOrientation)

    using TOnChangeMarginsEvent
        = std::function<void(TChartPreviewPanel &sender, bool disableProportional, const TChartMargins &newMargins)>;

    explicit TChartPreviewPanel(QWidget *parent = nullptr);
    ~TChartPreviewPanel() override;

    // The chart shown, or null. Assigning one takes AsBitmap from its drawing surface.
    TCustomChartPanel *Panel() const { return m_panel; }
    void SetPanel(TCustomChartPanel *panel);
    // The printer whose page is shown; null shows a page of the screen's size and no
    // proportional margins.
    QPrinter *Printer() const { return m_printer; }
    void SetPrinter(QPrinter *printer);

    bool AllowMove() const { return m_allowMove; }
    void SetAllowMove(bool allow) { m_allowMove = allow; }
    bool AllowResize() const { return m_allowResize; }
    void SetAllowResize(bool allow) { m_allowResize = allow; }
    // The chart is drawn as a picture of its pixels instead of its drawing commands.
    bool AsBitmap() const { return m_asBitmap; }
    void SetAsBitmap(bool asBitmap) { Change(m_asBitmap, asBitmap); }
    bool DragImage() const { return m_dragImage; }
    void SetDragImage(bool dragImage) { m_dragImage = dragImage; }
    TChartPen *Margins() const { return m_marginsPen.get(); }
    void SetMargins(const TChartPen *pen);
    TChartPreviewPanelOrientation Orientation() const { return m_orientation; }
    void SetOrientation(TChartPreviewPanelOrientation orientation) { m_orientation = orientation; }
    TColor PaperColor() const { return m_paperColor; }
    void SetPaperColor(TColor color) { Change(m_paperColor, color); }
    TColor ShadowColor() const { return m_shadowColor; }
    void SetShadowColor(TColor color) { Change(m_shadowColor, color); }
    int ShadowSize() const { return m_shadowSize; }
    void SetShadowSize(int size) { Change(m_shadowSize, size); }
    bool ShowImage() const { return m_showImage; }
    void SetShowImage(bool show) { Change(m_showImage, show); }
    // The print job's title; empty takes the chart's name.
    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    // Fired at every step of a drag with the margins the chart rectangle now leaves.
    TOnChangeMarginsEvent OnChangeMargins;

    // The page and the chart on it, as the last picture placed them.
    const TRect &PaperRect() const { return m_paperRect; }
    const TRect &ChartRectOnPaper() const { return m_chartRect; }
    TPreviewDragHandle DragMode() const { return m_dragMode; }
    // The page size in device pixels: the printer's page, or the screen without a printer.
    QSize PageSize() const;

    // Prints the chart on `printer` as the preview shows it: in Orientation, titled Title (or the
    // chart's name), into the chart's print rectangle. A failure aborts the job and passes on.
    void Print(QPrinter &printer);

protected:
    void DrawFrameContents(const TRect &panelRect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The chart's margins, made proportional first when the chart asks for that and a printer exists.
    TChartMargins PlacedMargins();
    void DrawPage();
    void DrawChart();
    void DrawMarginLines();
    void ApplyDrag(QPoint point);

    QPointer<TCustomChartPanel> m_panel;
    QPrinter *m_printer = nullptr;
    bool m_allowMove = true;
    bool m_allowResize = true;
    bool m_asBitmap = false;
    bool m_dragImage = false;
    std::unique_ptr<TPreviewChartPen> m_marginsPen;
    TChartPreviewPanelOrientation m_orientation = ppoDefault;
    TColor m_paperColor = clWhite;
    TColor m_shadowColor = clGray;
    int m_shadowSize = 4;
    bool m_showImage = true;
    QString m_title;

    TRect m_paperRect;
    TRect m_chartRect;
    TPreviewDragHandle m_dragMode = pdhNone;
    QPoint m_moveStart;
    TRect m_moveStartRect;
};

} // namespace kyr
