#pragma once

#include <QString>

#include <stdexcept>

namespace kyr {

// A chart element refused an operation or a property value; the message is the element's fixed
// English text. Axes and the legend raise kinds of their own, so a caller can tell them apart.
class ChartException : public std::runtime_error
{
public:
    explicit ChartException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

class AxisException : public ChartException
{
public:
    using ChartException::ChartException;
};

class LegendException : public ChartException
{
public:
    using ChartException::ChartException;
};

} // namespace kyr
