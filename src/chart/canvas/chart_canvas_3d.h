#pragma once

#include "chart/canvas/canvas_3d.h"
#include "chart/canvas/canvas_projection.h"

#include <QFont>
#include <QImage>
#include <QLine>
#include <QList>
#include <QPointer>
#include <QPolygon>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <optional>

namespace kyr {

class TChartBrush;
class TChartFont;
class TChartPen;
class TChartRepaintTarget;

// The drawing surface of a chart over QPainter: keeps the current pen, brush and font, draws into an
// off-screen buffer that is reused while its size stays the same, and projects depth coordinates.
//
// Pixel rules: antialiasing is off; a line drawn with a one-pixel pen covers its start pixel but not
// its end pixel, in every direction; a filled shape given by a rectangle covers columns left..right-1
// and rows top..bottom-1, its outline included. Consecutive PenLineTo calls are collected into one
// polyline (storage reused, no allocation per point) and drawn when anything else happens; plain
// solid lines of one or two pixels are then written straight into the pixels of an image surface.
class TChartCanvas3D final : public TCanvas3D
{
public:
    explicit TChartCanvas3D(TChartRepaintTarget *owner = nullptr);
    ~TChartCanvas3D() override;
    TChartCanvas3D(const TChartCanvas3D &) = delete;
    TChartCanvas3D &operator=(const TChartCanvas3D &) = delete;

    // --- surface and buffer
    // Binds the canvas to a painter the caller keeps alive (null: unbound, every drawing call is ignored).
    void SetSurface(QPainter *painter);
    bool BufferDirty() const { return m_bufferDirty; }
    // The off-screen buffer; null when there is none.
    const QImage &Buffer() const { return m_buffer; }
    // Maps a logical width x height onto device pixels (independent X and Y scaling, origin 0) until
    // RestoreMapping puts the surface's own mapping back; fonts keep their point size on the device.
    void SetScaledMapping(int logicalWidth, int logicalHeight, int deviceWidth, int deviceHeight);
    void RestoreMapping();

    // --- current pen, brush, font (state of the surface, not of any style object)
    void RestoreDefaults();
    void UsePen(const TChartPen &pen);
    void UsePenColor(const TChartPen &pen, TColor color);
    void UseBrush(const TChartBrush &brush, TColor foreColor);
    void UseBrushColor(const TChartBrush &brush, TColor foreColor, TColor backColor);
    void UseFont(const TChartFont &font);
    int FontLineHeight();
    // Red, green and blue of `color` each reduced by `amount` (not below 0) as the brush colour of a
    // solid brush, or as the background colour of a hatched one.
    void DarkenFill(TColor color, int amount);

    TColor PenColor() const { return m_pen.Color; }
    void SetPenColor(TColor color);
    int PenWidth() const { return m_pen.Width; }
    void SetPenWidth(int width);
    TPenStyle PenStyle() const { return m_pen.Style; }
    void SetPenStyle(TPenStyle style);
    TPenMode PenMode() const { return m_pen.Mode; }
    void SetPenMode(TPenMode mode);
    TColor BrushColor() const { return m_brush.Color; }
    void SetBrushColor(TColor color);
    TBrushStyle BrushStyle() const { return m_brush.Style; }
    // Whether the brush fills with an image instead of a colour or hatch.
    bool HasBrushPattern() const { return !m_brush.Pattern.isNull(); }
    void SetBrushStyle(TBrushStyle style);
    TColor FontColor() const { return m_fontColor; }
    void SetFontColor(TColor color);
    // The realised font (pixel size for the bound surface).
    const QFont &Font() const { return m_font; }
    QPoint PenPosition() const { return m_penPosition; }

    // --- clip variants (each undone by RemoveClip)
    void ClipToRoundRect(const TRect &rect, int corner);
    void ClipToEllipse(const TRect &rect);
    void ClipToPolygon(std::span<const QPoint> points);

    // --- 3D state
    bool Is3D() const { return m_projection.Is3D(); }
    double ZoomFactor() const { return m_projection.ZoomFactor(); }
    std::array<QPoint, 4> &FourPoints() { return m_fourPoints; }
    // The polygon of the four-point buffer.
    void DrawFourPoints();

    // --- TChartCanvas
    TColor BackgroundColor() const override { return m_backgroundColor; }
    TBackgroundMode BackgroundMode() const override { return m_backgroundMode; }
    QPainter *SurfaceHandle() const override { return m_painter; }
    // Whether the canvas is bound to a surface (a picture is being drawn, or the kept one is open).
    bool HasSurface() const { return m_painter != nullptr; }
    // The bound painter with every line handed over so far drawn, for code that writes the
    // surface's pixels itself next; null when unbound.
    QPainter *DrawnSurface() { return ActivePainter(); }
    bool Monochrome() const override { return m_monochrome; }
    int TextAlignment() const override { return m_textAlignment; }
    bool Buffered() const override { return m_buffered; }
    void SetBackgroundColor(TColor color) override;
    void SetBackgroundMode(TBackgroundMode mode) override;
    void SetMonochrome(bool on) override;
    void PaintPixel(int x, int y, TColor color) override;
    void SetTextAlignment(int code) override { m_textAlignment = code; }
    void SetBuffered(bool on) override;
    void DrawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void DrawDonutSlice(int xCenter, int yCenter, int xRadius, int yRadius, double startAngle, double endAngle,
                        double holePercent) override;
    void DrawGraphic(int x, int y, const QImage &picture) override;
    void DrawEllipse(int x1, int y1, int x2, int y2) override;
    void FillRectangle(const TRect &rect) override;
    void DrawFrame3D(const TRect &rect, TColor topColor, TColor bottomColor, int width) override;
    void PenLineTo(int x, int y) override;
    void PenMoveTo(int x, int y) override;
    void DrawPie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void DrawRectangle(int x0, int y0, int x1, int y1) override;
    void DrawRoundRect(int x0, int y0, int x1, int y1, int cornerWidth, int cornerHeight) override;
    void StretchGraphic(const TRect &rect, const QImage &picture) override;
    void PaintText(int x, int y, const QString &text) override;
    int MeasureTextWidth(const QString &text) override;
    int MeasureTextHeight(const QString &text) override;
    void ClipToRect(const TRect &rect) override;
    void HorizontalLine(int x0, int x1, int y) override;
    void DrawRect(const TRect &rect) override;
    void VerticalLine(int x, int y0, int y1) override;
    void EraseRect(const TRect &rect) override;
    void FillGradient(const TRect &rect, TColor color1, TColor color2, TGradientDirection direction) override;
    void MarkBufferDirty() override { m_bufferDirty = true; }
    void DrawLine(int x0, int y0, int x1, int y1) override;
    void DrawPolygon(std::span<const QPoint> points) override;
    void PaintRotatedText(int x, int y, const QString &text, double angle) override;
    void RemoveClip() override;

    // --- TCanvas3D
    bool IsScene3D() const override { return false; }
    bool HasText3D() const override { return false; }
    void PixelAtDepth(int x, int y, int z, TColor color) override;
    QPoint UnprojectPoint(int x, int y, int z) const override { return m_projection.Unproject(x, y, z); }
    QPoint ProjectPoint(int x, int y, int z) const override { return m_projection.Project(x, y, z); }
    TRect BeginFrame(QPainter &target, const TView3DOptions *viewOptions, const TRect &targetRect, bool is3D) override;
    void AssignCanvas(const TCanvas3D &other) override;
    void SetProjectionCentre(int maxDepth, const TRect &plotRect) override;
    void EndFrame(QPainter &target, QPainter *windowSurface, QPoint origin) override;
    bool RepaintFromBuffer() override;
    void DrawArrow(bool filled, QPoint from, QPoint to, int headWidth, int headHeight, int z) override;
    void ClipToBox(const TRect &rect, int z0, int z1) override;
    void DrawBox(int left, int right, int top, int bottom, int z0, int z1, bool darkSides) override;
    void HorizontalLineAtDepth(int x0, int x1, int y, int z) override;
    void VerticalLineAtDepth(int x, int y0, int y1, int z) override;
    void DepthLine(int x, int y, int z0, int z1) override;
    void EllipseAtDepth(int x1, int y1, int x2, int y2, int z) override;
    void SuspendProjection() override;
    void ResumeProjection() override;
    void LineAtDepth(int x0, int y0, int x1, int y1, int z) override;
    void PenMoveToAtDepth(int x, int y, int z) override;
    void PenLineToAtDepth(int x, int y, int z) override;
    void QuadBetweenDepths(int x0, int y0, int x1, int y1, int z0, int z1) override;
    void QuadAtDepth(QPoint p1, QPoint p2, QPoint p3, QPoint p4, int z) override;
    void QuadFourPoints(const std::array<QPoint, 4> &points, int z0, int z1) override;
    void PolygonAtDepth(std::span<const QPoint> points, int z) override;
    void RectangleAtDepth(const TRect &rect, int z) override;
    // RectangleAtDepth for each rectangle, in one drawing call where they have no outline in the plane.
    void RectanglesAtDepth(std::span<const TRect> rects, int z);
    void HorizontalDepthPlane(int left, int top, int right, int z0, int z1) override;
    void VerticalDepthPlane(int left, int top, int bottom, int z0, int z1) override;
    void PaintRotatedTextAtDepth(int x, int y, int z, const QString &text, double angle) override;
    void DrawSphere(int x, int y, int z, int radius) override;
    void PaintTextAtDepth(int x, int y, int z, const QString &text) override;
    void TriangleColoured(const std::array<QPoint, 3> &points, const std::array<TColor, 3> &colors) override;
    void TriangleAtDepth(QPoint p1, QPoint p2, QPoint p3, int z) override;

private:
    friend class TChartBlend; // reads and writes back the pixels of the bound surface

    struct PenState
    {
        TColor Color = clBlack;
        int Width = 1;
        TPenStyle Style = psSolid;
        TPenMode Mode = pmCopy;
        bool SmallDots = false;
        TPenEndStyle EndStyle = esRound;
    };
    struct BrushState
    {
        TColor Color = clWhite;
        TBrushStyle Style = bsSolid;
        QImage Pattern; // replaces the hatch when not null
    };
    // The bound painter with any pending polyline drawn first; null when unbound.
    QPainter *ActivePainter();
    void FlushPolyline();
    void DrawPolylineWithQt(QPainter &painter);
    void ApplyAllState();
    void ApplyPen();
    void ApplyBrush();
    void ApplyBackground();
    void ApplyFont();
    bool PenVisible() const { return m_pen.Style != psClear && m_pen.Color != clNone; }
    // The QRect Qt needs to cover exactly `rect` with the current pen (outline included).
    QRect ShapeBox(const TRect &rect) const;
    void DrawArcShape(bool pie, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void DrawText(int x, int y, const QString &text, double angle);
    void DrawTextLayer(QPainter &painter, QPoint origin, const QString &text, double angle, TColor color,
                       bool outlined);
    // DrawText with the font scaled by the 3D zoom factor when zoom text is on.
    void DrawZoomedText(int x, int y, const QString &text, double angle);
    void SaveClipAndIntersect(const QRegion &region);
    void FreeBuffer();

    TChartRepaintTarget *m_owner;
    QPainter *m_painter = nullptr;
    QImage m_buffer;
    std::unique_ptr<QPainter> m_bufferPainter;
    bool m_buffered = true;
    bool m_bufferDirty = true;
    bool m_monochrome = false;

    PenState m_pen;
    BrushState m_brush;
    TColor m_backgroundColor = clWhite;
    TBackgroundMode m_backgroundMode = bkTransparent;
    int m_textAlignment = taLeft | taTop;
    QFont m_font;
    int m_fontPoints = 10;
    TColor m_fontColor = clBlack;
    QPointer<const TChartFont> m_fontObject;

    QPoint m_penPosition;
    // Pending PenLineTo points and the copies Qt draws them from; kept so their storage is reused.
    QPolygon m_polyline;
    QPolygonF m_thinPolyline;
    QList<QLine> m_segments;
    // The rectangles of RectanglesAtDepth as Qt takes them; kept so that their storage is reused.
    QList<QRect> m_rects;

    TCanvasProjection m_projection;
    bool m_suspended3D = false;
    std::array<QPoint, 4> m_fourPoints{};
    std::optional<QRegion> m_savedClip;
    // The transform a scaled mapping replaced, and the surface it belongs to: rebinding the canvas
    // (as a failed drawing does) must not lose it, or the caller's device would stay scaled.
    struct SavedMapping
    {
        QPainter *painter;
        QTransform transform;
    };
    std::optional<SavedMapping> m_savedMapping;
};

} // namespace kyr
