#pragma once

#include <QString>

class QObject;

namespace kyr {

class TBinaryOutput;

// Writes objects into the component stream of a chart file (docs/chart-file.md).
class TComponentWriter
{
public:
    explicit TComponentWriter(TBinaryOutput &output) : m_output(output) {}

    // The class name (without namespace) and the object name.
    void Begin(const QObject &object, const QString &name);
    // Every published property whose value differs from the reference's (every one without a
    // reference); owned objects are written as nested lists of their own differing properties.
    void Properties(const QObject &object, const QObject *reference);
    // A property the meta-object does not publish (a series' identifier, say).
    void StringProperty(const QString &name, const QString &value);
    void IntProperty(const QString &name, int value);
    void StringListProperty(const QString &name, const QStringList &values);
    // Ends the property list; the count of child components follows.
    void EndProperties();
    void ChildCount(int count);

private:
    TBinaryOutput &m_output;
};

// The class name a chart file gives an object: its C++ class without the namespace.
QString StreamClassName(const QObject &object);
QString StreamClassName(const QMetaObject &metaObject);

} // namespace kyr
