#pragma once

#include <QString>

namespace kyr {

// What the plot feed needs of one of the window's charts: its lines by index and the title of its
// value axis. The user may delete or add lines in the chart editor, so a line asked for may be
// missing: the feed asks LineCount first and skips what is not there.
class PlotChart
{
public:
    virtual int LineCount() const = 0;
    virtual int PointCount(int line) const = 0;
    virtual void AddPoint(int line, double x, double y) = 0;
    virtual void DeleteFirstPoint(int line) = 0;
    virtual void ClearLine(int line) = 0;
    virtual void SetValueAxisTitle(const QString &title) = 0;

protected:
    ~PlotChart() = default;
};

} // namespace kyr
