#include "chart/canvas/color.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace kyr {
namespace {

struct SystemColorRole
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Indexed by the system colour number (the low bits of a system colour value).
constexpr std::array<SystemColorRole, 25> SystemColorRoles{{
    {QPalette::Active, QPalette::Button}, // clScrollBar
    {QPalette::Active, QPalette::Window}, // clBackground
    {QPalette::Active, QPalette::Highlight}, // clActiveCaption
    {QPalette::Inactive, QPalette::Highlight}, // clInactiveCaption
    {QPalette::Active, QPalette::Window}, // clMenu
    {QPalette::Active, QPalette::Base}, // clWindow
    {QPalette::Active, QPalette::Shadow}, // clWindowFrame
    {QPalette::Active, QPalette::WindowText}, // clMenuText
    {QPalette::Active, QPalette::WindowText}, // clWindowText
    {QPalette::Active, QPalette::HighlightedText}, // clCaptionText
    {QPalette::Active, QPalette::Window}, // clActiveBorder
    {QPalette::Inactive, QPalette::Window}, // clInactiveBorder
    {QPalette::Active, QPalette::Mid}, // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight}, // clHighlight
    {QPalette::Active, QPalette::HighlightedText}, // clHighlightText
    {QPalette::Active, QPalette::Button}, // clBtnFace
    {QPalette::Active, QPalette::Dark}, // clBtnShadow
    {QPalette::Disabled, QPalette::WindowText}, // clGrayText
    {QPalette::Active, QPalette::ButtonText}, // clBtnText
    {QPalette::Inactive, QPalette::HighlightedText}, // clInactiveCaptionText
    {QPalette::Active, QPalette::Light}, // clBtnHighlight
    {QPalette::Active, QPalette::Shadow}, // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight}, // cl3DLight
    {QPalette::Active, QPalette::ToolTipText}, // clInfoText
    {QPalette::Active, QPalette::ToolTipBase}, // clInfoBk
}};

// A colour read from or written to a property as a number converts like the integer it is.
const bool ColorConvertersRegistered = [] {
    QMetaType::registerConverter<TColor, int>([](TColor color) { return int(color); });
    QMetaType::registerConverter<TColor, qlonglong>([](TColor color) { return qlonglong(std::int32_t(color)); });
    QMetaType::registerConverter<int, TColor>([](int value) { return TColor(value); });
    QMetaType::registerConverter<qlonglong, TColor>([](qlonglong value) { return TColor(std::int32_t(value)); });
    return true;
}();

} // namespace

TColor ColorToRGB(TColor color)
{
    if (!IsSystemColor(color))
        return color & 0xFFFFFF;
    const auto index = std::size_t(color & 0xFF);
    if (index >= SystemColorRoles.size())
        return clBlack;
    const SystemColorRole entry = SystemColorRoles[index];
    return FromQColor(QGuiApplication::palette().color(entry.group, entry.role));
}

QColor ToQColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

TColor FromQColor(const QColor &color)
{
    return RGBColor(color.red(), color.green(), color.blue());
}

} // namespace kyr
