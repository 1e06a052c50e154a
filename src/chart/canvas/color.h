#pragma once

#include <QColor>
#include <QMetaType>

#include <cstdint>

namespace kyr {

// A colour value: 0x00BBGGRR (red in the low byte). Values with the top bit set are system colours
// (0x80000000 | index), resolved through the application palette before drawing.
//
// A type of its own, laid out as the 32-bit value, so that the meta-object tells a colour property
// from a number (the editor's colour buttons and the chart file rely on that); it converts to and
// from std::int32_t, so colour arithmetic reads as before.
class TColor
{
public:
    constexpr TColor() = default;
    constexpr TColor(std::int32_t value) : m_value(value) {}
    constexpr operator std::int32_t() const { return m_value; }

private:
    std::int32_t m_value = 0;
};
static_assert(sizeof(TColor) == sizeof(std::int32_t));

constexpr TColor SystemColor(int index)
{
    return TColor(std::int32_t(0x80000000u | std::uint32_t(index)));
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

// No colour at all: paints nothing (a transparent background, a null point).
constexpr TColor clNone = 0x1FFFFFFF;
// Take the colour from the owner (the owning shape's Color, the series colour, ...).
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

constexpr bool IsSystemColor(TColor color)
{
    return color < 0;
}

constexpr TColor RGBColor(int red, int green, int blue)
{
    return TColor(red | (green << 8) | (blue << 16));
}
constexpr int RedOf(TColor color)
{
    return color & 0xFF;
}
constexpr int GreenOf(TColor color)
{
    return (color >> 8) & 0xFF;
}
constexpr int BlueOf(TColor color)
{
    return (color >> 16) & 0xFF;
}

// The plain 0x00BBGGRR value of a colour: system colours are looked up in the application palette
// (clBtnFace -> Button, clBtnHighlight -> Light, clBtnShadow -> Dark, ...); other values keep their
// low three bytes.
TColor ColorToRGB(TColor color);

QColor ToQColor(TColor color);
TColor FromQColor(const QColor &color);

} // namespace kyr

Q_DECLARE_METATYPE(kyr::TColor)
