/*
 * Applies a property list read from a chart file onto a QObject. Each name is looked up among the
 * object's meta-properties and its stored type is checked against the type the property expects.
 * ScalarValue then converts the value and WritePublishedProperty sets it. Object-typed properties
 * recurse onto the child object the property returns. Every failure becomes an EChartFileError
 * that names the property and the object's class.
 */
#include "chart/file/component_apply.h"

#include "chart/canvas/color.h"
#include "chart/file/chart_file_error.h"
#include "chart/file/property_value_type.h"
#include "chart/file/property_write.h"
#include "chart/file/published_properties.h"

#include <QImage>
#include <QMetaEnum>
#include <QObject>

namespace kyr {

using native_file::ValueType;

namespace {

bool SameKind(ValueType stored, ValueType expected)
{
    // True and False count as one kind. A bool property accepts either, since the writer puts the
    // value in the type byte.
    const auto boolean = [](ValueType type) { return type == ValueType::True || type == ValueType::False; };
    return stored == expected || (boolean(stored) && boolean(expected));
}

EChartFileError PropertyError(const QObject &object, const TStreamProperty &property, const QString &what)
{
    return EChartFileError(QStringLiteral("Property %1 of %2: %3")
                               .arg(property.name, QString::fromLatin1(object.metaObject()->className()), what));
}

QVariant EnumValue(const QObject &object, const QMetaProperty &meta, const TStreamProperty &property)
{
    const QMetaEnum enumerator = meta.enumerator();
    bool known = false;
    // A set arrives as a list of key names, joined with '|' as keysToValue expects. An enum
    // arrives as a single key.
    const int value = property.type == ValueType::Set
        ? enumerator.keysToValue(property.value.toStringList().join(u'|').toLatin1(), &known)
        : enumerator.keyToValue(property.value.toString().toLatin1(), &known);
    // An empty set matches no key in keysToValue but is valid and becomes 0. Any other unmatched
    // name is refused.
    if (!known && !(property.type == ValueType::Set && property.value.toStringList().isEmpty()))
        throw PropertyError(object, property, QStringLiteral("unknown value"));
    return known ? value : 0;
}

QVariant ScalarValue(const QObject &object, const QMetaProperty &meta, const TStreamProperty &property)
{
    switch (property.type) {
    case ValueType::Enum:
    case ValueType::Set:
        return EnumValue(object, meta, property);
    case ValueType::Color:
        return QVariant::fromValue(TColor(property.value.toInt()));
    case ValueType::Image: {
        QImage image;
        // An empty byte array stands for no picture and gives a null QImage. Non-empty bytes must
        // decode as PNG.
        if (!property.value.toByteArray().isEmpty() && !image.loadFromData(property.value.toByteArray(), "PNG"))
            throw PropertyError(object, property, QStringLiteral("not a PNG picture"));
        return image;
    }
    default:
        return property.value;
    }
}

} // namespace

void ApplyProperties(QObject &object, const TStreamProperties &properties, const TStreamOnlyProperty &streamOnly)
{
    for (const TStreamProperty &property : properties) {
        const int index = object.metaObject()->indexOfProperty(property.name.toLatin1().constData());
        // property(-1) yields an invalid meta-property. The index test therefore comes first in
        // the condition below, and IsPublished only sees a real one.
        const QMetaProperty meta = object.metaObject()->property(index);
        if (index < 0 || !IsPublished(meta)) {
            // An unpublished name goes to streamOnly first. It returns true when it took the
            // property, so only unclaimed names are errors.
            if (streamOnly && streamOnly(property))
                continue;
            throw PropertyError(object, property, QStringLiteral("not a property of this object"));
        }
        const std::optional<ValueType> expected = ValueTypeOf(meta);
        if (!expected || !SameKind(property.type, *expected))
            throw PropertyError(object, property, QStringLiteral("wrong type of value"));
        if (property.type == ValueType::Object) {
            // The nested list is applied onto the object the property already holds, and nothing
            // is created. The streamOnly callback is not passed down.
            QObject *child = meta.read(&object).value<QObject *>();
            if (!child)
                throw PropertyError(object, property, QStringLiteral("the object has none"));
            ApplyProperties(*child, property.nested);
            continue;
        }
        // This file's own errors pass through unchanged. Any other exception from the conversion
        // or the setter is rethrown with the property and class in the message.
        try {
            WritePublishedProperty(object, meta.name(), ScalarValue(object, meta, property));
        } catch (const EChartFileError &) {
            throw;
        } catch (const std::exception &error) {
            throw PropertyError(object, property, QString::fromStdString(error.what()));
        }
    }
}

} // namespace kyr
