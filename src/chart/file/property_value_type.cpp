/*
 * Maps a published property to the type byte its value is written with, or to none for kinds a
 * chart file does not hold. Flag properties are tested before enums because Qt also reports a flag
 * property as an enum type. Both tests come before the metatype switch. Custom TColor and object
 * pointers are checked after it.
 */
#include "chart/file/property_value_type.h"

#include "chart/canvas/color.h"

#include <QImage>
#include <QStringList>

namespace kyr {

using native_file::ValueType;

std::optional<ValueType> ValueTypeOf(const QMetaProperty &property)
{
    if (property.isFlagType())
        return ValueType::Set;
    if (property.isEnumType())
        return ValueType::Enum;
    const QMetaType type = property.metaType();
    switch (type.id()) {
    case QMetaType::Int:
        return ValueType::Int;
    case QMetaType::Double:
        return ValueType::Double;
    // Bool gives True as its kind; False never comes from here.
    case QMetaType::Bool:
        return ValueType::True;
    case QMetaType::QString:
        return ValueType::String;
    case QMetaType::QStringList:
        return ValueType::StringList;
    case QMetaType::QImage:
        return ValueType::Image;
    default:
        break;
    }
    // TColor is a registered custom type with no fixed id, so it cannot be a case in the switch.
    if (type == QMetaType::fromType<TColor>())
        return ValueType::Color;
    // Owned sub-objects are published by their concrete type; the generic QObject pointer is a link.
    if ((type.flags() & QMetaType::PointerToQObject) && type != QMetaType::fromType<QObject *>())
        return ValueType::Object;
    return std::nullopt;
}

} // namespace kyr
