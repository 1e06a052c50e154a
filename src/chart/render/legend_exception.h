#pragma once

#include <QString>

#include <stdexcept>

namespace kyr {

// The legend refused a property value; the message is the chart's fixed English text.
class LegendException : public std::runtime_error
{
public:
    explicit LegendException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace kyr
