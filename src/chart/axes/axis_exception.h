#pragma once

#include <QString>

#include <stdexcept>

namespace kyr {

// An axis refused a property value; the message is the axis' fixed English text.
class AxisException : public std::runtime_error
{
public:
    explicit AxisException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace kyr
