#pragma once

#include <QVariant>

class QObject;

namespace kyr {

// The published property at `path` of `object`: a name ("Width"), or names joined by dots that go
// through owned sub-objects ("Shadow.HorizSize").
QVariant ReadPublishedProperty(const QObject &object, const char *path);

// Writes `value`, converted to the property's type, to the published property at `path` of
// `object`, through its setter. The setter's exception (a refused value) is passed on, so that the
// caller can report it (WriteOrReport).
void WritePublishedProperty(QObject &object, const char *path, const QVariant &value);

} // namespace kyr
