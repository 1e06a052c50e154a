#include "chart/file/property_write.h"

#include <QByteArrayList>
#include <QMetaProperty>
#include <QObject>

#include <stdexcept>

namespace kyr {
namespace {

struct TPropertyPlace
{
    QObject *Owner;
    QByteArray Name;
};

// The object holding the last name of `path`, and that name.
TPropertyPlace Resolve(const QObject &object, const char *path)
{
    const QByteArrayList names = QByteArray(path).split('.');
    auto *owner = const_cast<QObject *>(&object);
    for (qsizetype i = 0; owner && i + 1 < names.size(); ++i)
        owner = owner->property(names[i].constData()).value<QObject *>();
    if (!owner)
        throw std::logic_error(std::string("no object at ") + path);
    return {owner, names.back()};
}

} // namespace

QVariant ReadPublishedProperty(const QObject &object, const char *path)
{
    const TPropertyPlace place = Resolve(object, path);
    return place.Owner->property(place.Name.constData());
}

void WritePublishedProperty(QObject &object, const char *path, const QVariant &value)
{
    const TPropertyPlace place = Resolve(object, path);
    const int index = place.Owner->metaObject()->indexOfProperty(place.Name.constData());
    QVariant converted = value;
    if (index < 0 || !converted.convert(place.Owner->metaObject()->property(index).metaType()))
        throw std::logic_error(std::string("no property ") + path + " of that type");
    // Through the object's own meta-call rather than QMetaProperty::write, so that the setter's
    // exception reaches the caller without unwinding through Qt's frames.
    int status = -1;
    int flags = 0;
    void *arguments[] = {converted.data(), nullptr, &status, &flags};
    place.Owner->qt_metacall(QMetaObject::WriteProperty, index, arguments);
}

} // namespace kyr
