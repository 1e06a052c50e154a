/*
 * Copies properties by name between two objects, which may be of different classes, reading
 * through the source's meta-object and writing through the target's.
 */
#include "chart/canvas/property_copy.h"

#include <QMetaProperty>
#include <QObject>

namespace kyr {

void CopyPublishedProperties(const QObject &source, QObject &target)
{
    if (&source == &target)
        return;
    const QMetaObject *targetMeta = target.metaObject();
    const QMetaObject *sourceMeta = source.metaObject();
    // Starting past QObject's own properties, such as objectName, leaves them untouched.
    for (int i = QObject::staticMetaObject.propertyCount(); i < targetMeta->propertyCount(); ++i) {
        const QMetaProperty property = targetMeta->property(i);
        if (!property.isWritable() || !property.isStored())
            continue;
        const int sourceIndex = sourceMeta->indexOfProperty(property.name());
        if (sourceIndex < 0)
            continue;
        property.write(&target, sourceMeta->property(sourceIndex).read(&source));
    }
}

} // namespace kyr
