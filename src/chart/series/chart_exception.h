#pragma once

#include <QString>

#include <stdexcept>

namespace kyr {

// A chart refused an operation; the message is the chart's fixed English text.
class ChartException : public std::runtime_error
{
public:
    explicit ChartException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace kyr
