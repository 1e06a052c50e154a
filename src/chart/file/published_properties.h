#pragma once

#include <QList>
#include <QMetaProperty>

class QObject;

namespace kyr {

// The properties of an object that go into a chart file: the program's own published, writable
// properties (not those of QObject or QWidget), in declaration order.
QList<QMetaProperty> PublishedProperties(const QObject &object);
bool IsPublished(const QMetaProperty &property);

// Whether a property's value belongs in the file now. Most follow their STORED flag; a few depend
// on the object's state: an automatic axis end is worked out from the data and is not stored, and a
// box placed by the user keeps its Left and Top.
bool IsStoredNow(const QObject &object, const QMetaProperty &property);

} // namespace kyr
