// The canvas's current pen, brush, font and background, and how style objects set them.
#include "chart/canvas/chart_canvas_3d.h"

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_pen.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace kyr {
namespace {

constexpr int ScreenDpi = 96;

QPainter::CompositionMode CompositionModeOf(TPenMode mode)
{
    static constexpr std::array<QPainter::CompositionMode, 16> Modes{
        QPainter::RasterOp_ClearDestination, // pmBlack
        QPainter::RasterOp_SetDestination, // pmWhite
        QPainter::CompositionMode_Destination, // pmNop
        QPainter::RasterOp_NotDestination, // pmNot
        QPainter::CompositionMode_SourceOver, // pmCopy
        QPainter::RasterOp_NotSource, // pmNotCopy
        QPainter::RasterOp_SourceOrNotDestination, // pmMergePenNot
        QPainter::RasterOp_SourceAndNotDestination, // pmMaskPenNot
        QPainter::RasterOp_NotSourceOrDestination, // pmMergeNotPen
        QPainter::RasterOp_NotSourceAndDestination, // pmMaskNotPen
        QPainter::RasterOp_SourceOrDestination, // pmMerge
        QPainter::RasterOp_NotSourceAndNotDestination, // pmNotMerge
        QPainter::RasterOp_SourceAndDestination, // pmMask
        QPainter::RasterOp_NotSourceOrNotDestination, // pmNotMask
        QPainter::RasterOp_SourceXorDestination, // pmXor
        QPainter::RasterOp_NotSourceXorDestination, // pmNotXor
    };
    return Modes[std::size_t(mode)];
}

Qt::PenStyle QtPenStyleOf(TPenStyle style)
{
    switch (style) {
    case psDash:
        return Qt::DashLine;
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psDashDotDot:
        return Qt::DashDotDotLine;
    case psClear:
        return Qt::NoPen;
    case psSolid:
    case psInsideFrame:
        break;
    }
    return Qt::SolidLine;
}

Qt::PenCapStyle QtCapStyleOf(TPenEndStyle style)
{
    switch (style) {
    case esSquare:
        return Qt::SquareCap;
    case esFlat:
        return Qt::FlatCap;
    case esRound:
        break;
    }
    return Qt::RoundCap;
}

Qt::BrushStyle QtBrushStyleOf(TBrushStyle style)
{
    switch (style) {
    case bsClear:
        return Qt::NoBrush;
    case bsHorizontal:
        return Qt::HorPattern;
    case bsVertical:
        return Qt::VerPattern;
    case bsFDiagonal:
        return Qt::FDiagPattern;
    case bsBDiagonal:
        return Qt::BDiagPattern;
    case bsCross:
        return Qt::CrossPattern;
    case bsDiagCross:
        return Qt::DiagCrossPattern;
    case bsSolid:
        break;
    }
    return Qt::SolidPattern;
}

// A one-bit picture as a fill pattern: its dark pixels take the fore colour, its light pixels the back
// colour (or stay see-through when the back colour is clNone). Coloured pictures are used as they are.
QImage PatternOf(const QImage &image, TColor foreColor, TColor backColor)
{
    if (image.depth() != 1)
        return image;
    QImage pattern = image.convertToFormat(QImage::Format_Indexed8);
    for (int i = 0; i < pattern.colorCount(); ++i) {
        const bool dark = qGray(pattern.color(i)) < 128;
        const TColor color = dark ? foreColor : backColor;
        pattern.setColor(i, color == clNone ? qRgba(0, 0, 0, 0) : ToQColor(color).rgb());
    }
    return pattern.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void TChartCanvas3D::ApplyAllState()
{
    if (!m_painter)
        return;
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_painter->setBrushOrigin(0, 0);
    ApplyPen();
    ApplyBrush();
    ApplyBackground();
    ApplyFont();
}

void TChartCanvas3D::ApplyPen()
{
    if (!m_painter)
        return;
    m_painter->setCompositionMode(CompositionModeOf(m_pen.Mode));
    if (!PenVisible()) {
        m_painter->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(m_pen.Color));
    // A chart mapped smaller than the device (a page in the print preview) would make its lines
    // thinner than a device pixel, which Qt draws faded; they are drawn one device pixel wide, as a
    // stretched picture draws them.
    const QTransform &mapping = m_painter->transform();
    const bool belowADevicePixel = m_pen.Width * std::min(std::abs(mapping.m11()), std::abs(mapping.m22())) < 1;
    if (m_pen.SmallDots) {
        // One device pixel wide, every other pixel set.
        pen.setWidth(0);
        pen.setDashPattern({1, 1});
        pen.setCapStyle(Qt::FlatCap);
    } else if (m_pen.Width > 1) {
        pen.setWidth(belowADevicePixel ? 0 : m_pen.Width);
        pen.setStyle(QtPenStyleOf(m_pen.Style));
        pen.setCapStyle(QtCapStyleOf(m_pen.EndStyle));
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        // Square ends on solid lines draw both end pixels (FlushPolyline then shortens the line by
        // one); flat ends keep dashes and dots at their own length.
        pen.setWidth(belowADevicePixel ? 0 : m_pen.Width);
        pen.setStyle(QtPenStyleOf(m_pen.Style));
        pen.setCapStyle(pen.style() == Qt::SolidLine ? Qt::SquareCap : Qt::FlatCap);
    }
    m_painter->setPen(pen);
}

void TChartCanvas3D::ApplyBrush()
{
    if (!m_painter)
        return;
    if (!m_brush.Pattern.isNull())
        m_painter->setBrush(QBrush(m_brush.Pattern));
    else if (m_brush.Style == bsClear || m_brush.Color == clNone)
        m_painter->setBrush(Qt::NoBrush);
    else
        m_painter->setBrush(QBrush(ToQColor(m_brush.Color), QtBrushStyleOf(m_brush.Style)));
}

void TChartCanvas3D::ApplyBackground()
{
    if (!m_painter)
        return;
    const bool opaque = m_backgroundMode == bkOpaque && m_backgroundColor != clNone;
    m_painter->setBackgroundMode(opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    if (opaque)
        m_painter->setBackground(ToQColor(m_backgroundColor));
}

void TChartCanvas3D::ApplyFont()
{
    // Point sizes map to the pixels per inch of the surface in the units drawn in, so a scaled
    // printer page gets the same physical text size as its device.
    double dpi = ScreenDpi;
    if (m_painter && m_painter->device()) {
        const double scale = std::abs(m_painter->transform().m22());
        dpi = m_painter->device()->logicalDpiY() / (scale > 0 ? scale : 1.0);
    }
    m_font.setPixelSize(std::max(1, int(std::lround(m_fontPoints * dpi / 72.0))));
    if (m_painter)
        m_painter->setFont(m_font);
}

void TChartCanvas3D::RestoreDefaults()
{
    FlushPolyline();
    m_pen = PenState{};
    m_brush = BrushState{};
    m_backgroundColor = clWhite;
    m_backgroundMode = bkTransparent;
    m_textAlignment = taLeft | taTop;
    m_font = QFont(QString::fromLatin1(TChartFont::DefaultName));
    m_fontPoints = 10;
    m_fontColor = clBlack;
    m_fontObject = nullptr;
    ApplyAllState();
}

void TChartCanvas3D::UsePen(const TChartPen &pen)
{
    UsePenColor(pen, pen.Color());
}

void TChartCanvas3D::UsePenColor(const TChartPen &pen, TColor color)
{
    FlushPolyline();
    if (!pen.Visible()) {
        m_pen.Style = psClear;
    } else {
        m_pen = PenState{
            m_monochrome ? clBlack : color, pen.Width(), pen.Style(), pen.Mode(), pen.SmallDots(), pen.EndStyle()};
    }
    ApplyPen();
}

void TChartCanvas3D::UseBrush(const TChartBrush &brush, TColor foreColor)
{
    UseBrushColor(brush, foreColor, brush.Color());
}

void TChartCanvas3D::UseBrushColor(const TChartBrush &brush, TColor foreColor, TColor backColor)
{
    FlushPolyline();
    if (m_monochrome)
        foreColor = clWhite;
    // A back colour left to the owner has no colour of its own here: the hatch gaps stay see-through.
    if (backColor == clDefault)
        backColor = clNone;
    const QImage image = brush.Image();
    m_brush.Color = foreColor;
    m_brush.Style = brush.Style();
    m_brush.Pattern = image.isNull() ? QImage() : PatternOf(image, foreColor, backColor);
    m_backgroundColor = backColor;
    m_backgroundMode = backColor == clNone ? bkTransparent : bkOpaque;
    ApplyBrush();
    ApplyBackground();
}

void TChartCanvas3D::UseFont(const TChartFont &font)
{
    FlushPolyline();
    m_font = QFont(font.Name());
    const TFontStyles style = font.Style();
    m_font.setBold(style.testFlag(fsBold));
    m_font.setItalic(style.testFlag(fsItalic));
    m_font.setUnderline(style.testFlag(fsUnderline));
    m_font.setStrikeOut(style.testFlag(fsStrikeOut));
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, font.InterCharSize());
    m_fontPoints = font.Size();
    m_fontColor = m_monochrome ? clBlack : font.Color();
    m_fontObject = &font;
    ApplyFont();
}

int TChartCanvas3D::FontLineHeight()
{
    return MeasureTextHeight(QStringLiteral("W"));
}

void TChartCanvas3D::DarkenFill(TColor color, int amount)
{
    const TColor rgb = ColorToRGB(color);
    const TColor darker = RGBColor(std::max(RedOf(rgb) - amount, 0), std::max(GreenOf(rgb) - amount, 0),
                                   std::max(BlueOf(rgb) - amount, 0));
    if (m_brush.Style == bsSolid)
        SetBrushColor(darker);
    else
        SetBackgroundColor(darker);
}

void TChartCanvas3D::SetPenColor(TColor color)
{
    FlushPolyline();
    m_pen.Color = color;
    ApplyPen();
}

void TChartCanvas3D::SetPenWidth(int width)
{
    FlushPolyline();
    m_pen.Width = width;
    ApplyPen();
}

void TChartCanvas3D::SetPenStyle(TPenStyle style)
{
    FlushPolyline();
    m_pen.Style = style;
    m_pen.SmallDots = false;
    ApplyPen();
}

void TChartCanvas3D::SetPenMode(TPenMode mode)
{
    FlushPolyline();
    m_pen.Mode = mode;
    ApplyPen();
}

void TChartCanvas3D::SetBrushColor(TColor color)
{
    FlushPolyline();
    m_brush.Color = color;
    m_brush.Pattern = QImage();
    ApplyBrush();
}

void TChartCanvas3D::SetBrushStyle(TBrushStyle style)
{
    FlushPolyline();
    m_brush.Style = style;
    m_brush.Pattern = QImage();
    ApplyBrush();
}

void TChartCanvas3D::SetFontColor(TColor color)
{
    m_fontColor = color;
}

void TChartCanvas3D::SetBackgroundColor(TColor color)
{
    FlushPolyline();
    m_backgroundColor = color;
    ApplyBackground();
}

void TChartCanvas3D::SetBackgroundMode(TBackgroundMode mode)
{
    FlushPolyline();
    m_backgroundMode = mode;
    ApplyBackground();
}

} // namespace kyr
