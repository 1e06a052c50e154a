/*
 * Serialises QObjects into the component stream the reader parses. TComponentWriter writes a
 * component's class and object name, its properties, the terminating zero and the child count, and
 * callers must keep that order. WriteProperties walks the published properties and skips those not
 * stored now. Given a reference object, it also skips values equal to the reference's, so the file
 * holds only what differs from a new object. Each value is encoded by its ValueType in the layout
 * the reader decodes.
 */
#include "chart/file/component_writer.h"

#include "chart/canvas/color.h"
#include "chart/file/binary_output.h"
#include "chart/file/image_bytes.h"
#include "chart/file/property_value_type.h"
#include "chart/file/published_properties.h"

#include <QImage>
#include <QMetaEnum>
#include <QObject>
#include <QStringList>

namespace kyr {

using native_file::ValueType;

namespace {

void WriteNames(TBinaryOutput &output, const QStringList &names)
{
    // The count comes first, then each name as a length-prefixed UTF-8 string.
    output.Int32(static_cast<std::int32_t>(names.size()));
    for (const QString &name : names)
        output.String(name);
}

// The properties of one object into `output`; nested objects recurse. Writes nothing when every
// value equals the reference's.
void WriteProperties(TBinaryOutput &output, const QObject &object, const QObject *reference)
{
    for (const QMetaProperty &property : PublishedProperties(object)) {
        const std::optional<ValueType> type = ValueTypeOf(property);
        // Properties with no value type, or not stored now, are left out. On load they keep a new
        // object's value.
        if (!type || !IsStoredNow(object, property))
            continue;
        const QVariant value = property.read(&object);
        const QVariant referenceValue = reference ? property.read(reference) : QVariant();
        if (*type == ValueType::Object) {
            const QObject *child = value.value<QObject *>();
            if (!child)
                continue;
            // The child's properties go into a scratch buffer first. A child with nothing to write
            // is then dropped entirely, name and type byte included.
            QByteArray nested;
            TBinaryOutput nestedOutput(nested);
            // The reference's child for the same property serves as the child's reference.
            WriteProperties(nestedOutput, *child, reference ? referenceValue.value<QObject *>() : nullptr);
            if (nested.isEmpty())
                continue;
            output.String(QString::fromLatin1(property.name()));
            output.Byte(static_cast<std::uint8_t>(ValueType::Object));
            output.Raw(nested);
            // Closes the nested list with the same zero that ends any property list.
            output.Int32(0);
            continue;
        }
        // The values are compared as QVariants, and an equal value is not written.
        if (reference && value == referenceValue)
            continue;
        output.String(QString::fromLatin1(property.name()));
        switch (*type) {
        case ValueType::Int:
            output.Byte(static_cast<std::uint8_t>(ValueType::Int));
            output.Int32(value.toInt());
            break;
        case ValueType::Double:
            output.Byte(static_cast<std::uint8_t>(ValueType::Double));
            output.Double(value.toDouble());
            break;
        case ValueType::True:
        case ValueType::False:
            // A bool writes only its type byte. True or False carries the value, with no payload.
            output.Byte(static_cast<std::uint8_t>(value.toBool() ? ValueType::True : ValueType::False));
            break;
        case ValueType::String:
            output.Byte(static_cast<std::uint8_t>(ValueType::String));
            output.String(value.toString());
            break;
        case ValueType::StringList:
            output.Byte(static_cast<std::uint8_t>(ValueType::StringList));
            WriteNames(output, value.toStringList());
            break;
        case ValueType::Image:
            output.Byte(static_cast<std::uint8_t>(ValueType::Image));
            output.Block(ImageFileBytes(value.value<QImage>(), "PNG"));
            break;
        case ValueType::Color:
            output.Byte(static_cast<std::uint8_t>(ValueType::Color));
            output.Int32(static_cast<std::int32_t>(value.value<TColor>()));
            break;
        case ValueType::Enum:
            output.Byte(static_cast<std::uint8_t>(ValueType::Enum));
            // Enums are written by key name, which the reader maps back through keyToValue.
            output.String(QString::fromLatin1(property.enumerator().valueToKey(value.toInt())));
            break;
        case ValueType::Set: {
            output.Byte(static_cast<std::uint8_t>(ValueType::Set));
            const QByteArray keys = property.enumerator().valueToKeys(value.toInt());
            // valueToKeys joins names with '|'. An empty result, with no flag set, becomes an
            // empty list rather than a list holding one empty name.
            WriteNames(output, keys.isEmpty() ? QStringList() : QString::fromLatin1(keys).split(u'|'));
            break;
        }
        case ValueType::Object:
            // Objects were handled above and never reach this case.
            break;
        }
    }
}

} // namespace

QString StreamClassName(const QObject &object)
{
    return StreamClassName(*object.metaObject());
}

QString StreamClassName(const QMetaObject &metaObject)
{
    const QString className = QString::fromLatin1(metaObject.className());
    // Keeps what follows the last ':', so ns::TChart becomes TChart. With no colon, lastIndexOf
    // gives -1 and mid(0) keeps the whole name.
    return className.mid(className.lastIndexOf(u':') + 1);
}

void TComponentWriter::Begin(const QObject &object, const QString &name)
{
    m_output.String(StreamClassName(object));
    m_output.String(name);
}

void TComponentWriter::Properties(const QObject &object, const QObject *reference)
{
    WriteProperties(m_output, object, reference);
}

void TComponentWriter::StringProperty(const QString &name, const QString &value)
{
    m_output.String(name);
    m_output.Byte(static_cast<std::uint8_t>(ValueType::String));
    m_output.String(value);
}

void TComponentWriter::IntProperty(const QString &name, int value)
{
    m_output.String(name);
    m_output.Byte(static_cast<std::uint8_t>(ValueType::Int));
    m_output.Int32(value);
}

void TComponentWriter::StringListProperty(const QString &name, const QStringList &values)
{
    m_output.String(name);
    m_output.Byte(static_cast<std::uint8_t>(ValueType::StringList));
    WriteNames(m_output, values);
}

void TComponentWriter::EndProperties()
{
    // A zero 32-bit value reads back as an empty name, which is the reader's end of the list.
    m_output.Int32(0);
}

void TComponentWriter::ChildCount(int count)
{
    m_output.Int32(count);
}

} // namespace kyr
