#pragma once

#include "chart/file/native_file_format.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace kyr {

// A component stream as read from a chart file, before anything is applied to a chart.
struct TStreamProperty
{
    QString name;
    native_file::ValueType type;
    // Int: int; Double: double; True/False: bool; String, Enum: QString; Set, StringList:
    // QStringList; Color: int; Image: the PNG bytes (QByteArray). Object: nothing.
    QVariant value;
    // The owned object's properties (Object only).
    std::vector<TStreamProperty> nested;
};

using TStreamProperties = std::vector<TStreamProperty>;

struct TStreamComponent
{
    QString className;
    QString name;
    TStreamProperties properties;
    std::vector<TStreamComponent> children;
};

} // namespace kyr
