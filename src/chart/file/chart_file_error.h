#pragma once

#include <QString>

#include <stdexcept>

namespace kyr {

// A native chart file that cannot be read: damaged, cut short, or not a chart file at all. The
// message says what was wrong and where.
class EChartFileError : public std::runtime_error
{
public:
    explicit EChartFileError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace kyr
