/*
 * Decides which properties of a chart object go into a chart file, and whether each one belongs
 * there in the object's current state. A property counts when it is valid and writable and is
 * declared by a class whose qualified name starts with "kyr::". IsStoredNow overrides the STORED
 * flag for axis ends and for the Left and Top of a shape position.
 */
#include "chart/file/published_properties.h"

#include "chart/axes/chart_axis.h"
#include "chart/canvas/chart_custom_shape.h"

#include <QObject>

#include <cstring>

namespace kyr {
namespace {

bool IsProgramClass(const QMetaObject *meta)
{
    // Only the prefix is compared, so classes in nested namespaces under kyr count too.
    return std::strncmp(meta->className(), "kyr::", 5) == 0;
}

bool Named(const QMetaProperty &property, const char *name)
{
    return std::strcmp(property.name(), name) == 0;
}

} // namespace

QList<QMetaProperty> PublishedProperties(const QObject &object)
{
    QList<QMetaProperty> properties;
    const QMetaObject *meta = object.metaObject();
    // Inherited properties are included; the order follows the meta-object's property indices,
    // base classes first.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (IsPublished(property))
            properties.append(property);
    }
    return properties;
}

bool IsPublished(const QMetaProperty &property)
{
    // enclosingMetaObject is the declaring class, so a Qt-declared property is refused even on a
    // program object.
    return property.isValid() && property.isWritable() && IsProgramClass(property.enclosingMetaObject());
}

bool IsStoredNow(const QObject &object, const QMetaProperty &property)
{
    if (const auto *axis = qobject_cast<const TChartAxis *>(&object)) {
        // An axis end is stored only when the axis is neither fully automatic nor automatic at
        // that end.
        if (Named(property, "Maximum"))
            return !axis->Automatic() && !axis->AutomaticMaximum();
        if (Named(property, "Minimum"))
            return !axis->Automatic() && !axis->AutomaticMinimum();
    }
    if (const auto *shape = qobject_cast<const TChartCustomShapePosition *>(&object))
        if (Named(property, "Left") || Named(property, "Top"))
            return shape->CustomPosition();
    return property.isStored();
}

} // namespace kyr
