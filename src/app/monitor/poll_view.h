#pragma once

#include <QString>
#include <QStringList>

namespace kyr {

// What the poll cycle sees of the main window. The window implements these on its widgets.

// A reply box of the setup page (MemoKyr<n>): a multi-line text box that wraps long lines.
class ReplyBox
{
public:
    virtual ~ReplyBox() = default;

    virtual void SetText(const QString &text) = 0;
    virtual void Clear() = 0;
    // The lines as the box displays them: a line wider than the box goes on over the next
    // displayed lines, and each of those counts as a line of its own.
    virtual QStringList Lines() const = 0;
};

// The label that shows the number of failed GET requests since start (lbl_error).
class ErrorLabel
{
public:
    virtual ~ErrorLabel() = default;

    virtual void SetCaption(const QString &caption) = 0;
};

// Feeds the charts with the latest readings, once after every poll.
class DataPlotter
{
public:
    virtual ~DataPlotter() = default;

    virtual void PlotData() = 0;
};

} // namespace kyr
