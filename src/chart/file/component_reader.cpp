/*
 * Parses the component stream into a TStreamComponent tree. A component is its class name, its
 * object name, a property list ended by an empty name, and then a child count followed by the
 * children. Each value is decoded by its type byte, and Object values recurse into a nested list.
 * Depth grows with both nested objects and child components. Every count is bounded by the bytes
 * left, so malformed input fails with EChartFileError before any large allocation.
 */
#include "chart/file/component_reader.h"

#include "chart/file/binary_input.h"
#include "chart/file/chart_file_error.h"

#include <QStringList>

namespace kyr {

using native_file::ValueType;

namespace {

// The smallest encodings, used to bound counts by what is left: a string is its 32-bit length; a
// component is two strings, the end of its property list and its child count.
constexpr qsizetype MinStringSize = 4;
constexpr qsizetype MinComponentSize = 4 * MinStringSize;

QStringList ReadStrings(TBinaryInput &input, const char *what)
{
    const int count = input.Count(MinStringSize, what);
    QStringList strings;
    // The reserve is bounded, because Count has already checked that count strings of 4 bytes each
    // fit in what is left.
    strings.reserve(count);
    for (int i = 0; i < count; ++i)
        strings.append(input.String());
    return strings;
}

TStreamProperties ReadProperties(TBinaryInput &input, int depth);

TStreamProperty ReadProperty(TBinaryInput &input, const QString &name, int depth)
{
    // The position of the type byte, kept for the error message.
    const qsizetype at = input.Position();
    TStreamProperty property{name, static_cast<ValueType>(input.Byte()), {}, {}};
    switch (property.type) {
    case ValueType::Int:
    case ValueType::Color:
        property.value = input.Int32();
        break;
    case ValueType::Double:
        property.value = input.Double();
        break;
    case ValueType::False:
    case ValueType::True:
        // The value lives in the type byte itself, and no bytes follow it.
        property.value = property.type == ValueType::True;
        break;
    case ValueType::String:
    case ValueType::Enum:
        property.value = input.String();
        break;
    case ValueType::Set:
    case ValueType::StringList:
        property.value = ReadStrings(input, "names");
        break;
    case ValueType::Image:
        property.value = input.Block().toByteArray();
        break;
    case ValueType::Object:
        // A nested list is read one level deeper, so objects inside objects run into
        // MaxObjectDepth.
        property.nested = ReadProperties(input, depth + 1);
        break;
    default:
        throw EChartFileError(QStringLiteral("Unknown value type %1 of property %2 at byte %3")
                                  .arg(static_cast<int>(property.type))
                                  .arg(name)
                                  .arg(at));
    }
    return property;
}

TStreamProperties ReadProperties(TBinaryInput &input, int depth)
{
    if (depth > native_file::MaxObjectDepth)
        throw EChartFileError(QStringLiteral("Objects nested deeper than %1 at byte %2")
                                  .arg(native_file::MaxObjectDepth)
                                  .arg(input.Position()));
    TStreamProperties properties;
    for (;;) {
        const QString name = input.String();
        // An empty name ends the list, matching the 32-bit zero the writer emits. A property can
        // therefore never have an empty name.
        if (name.isEmpty())
            return properties;
        properties.push_back(ReadProperty(input, name, depth));
    }
}

TStreamComponent ReadComponentAt(TBinaryInput &input, int depth)
{
    TStreamComponent component;
    component.className = input.String();
    if (component.className.isEmpty())
        throw EChartFileError(QStringLiteral("A component without class name at byte %1").arg(input.Position() - 4));
    component.name = input.String();
    component.properties = ReadProperties(input, depth);
    const int children = input.Count(MinComponentSize, "components");
    // On top of the byte bound, each component has a fixed ceiling on its children.
    if (children > native_file::MaxChildren)
        throw EChartFileError(
            QStringLiteral("%1 components in one chart (at most %2)").arg(children).arg(native_file::MaxChildren));
    component.children.reserve(static_cast<std::size_t>(children));
    for (int i = 0; i < children; ++i)
        component.children.push_back(ReadComponentAt(input, depth + 1));
    return component;
}

} // namespace

TStreamComponent ReadComponent(TBinaryInput &input)
{
    // The root is read at depth 0.
    return ReadComponentAt(input, 0);
}

} // namespace kyr
