#pragma once

#include "app/monitor/poll_view.h"

#include <QStringList>
#include <QTextEdit>

namespace kyr {

// A reply box of the setup page: a fixed-size, read-only multi-line box without scroll bars
// that wraps long lines at word boundaries (a word longer than a line is broken anywhere).
// Lines() gives the lines as the box displays them; the poll cycle parses those, so a reply
// line too wide for the box shifts the lines after it. Of a long text the box holds the start,
// several times what it can show.
class TReplyBox : public QTextEdit, public ReplyBox
{
    Q_OBJECT

public:
    TReplyBox(const QString &name, const QRect &geometry, QWidget *parent);

    void SetText(const QString &text) override;
    void Clear() override;

    // The displayed lines, soft-wrapped ones included; an empty last line does not count, so an
    // empty box has no lines.
    QStringList Lines() const override;
};

} // namespace kyr
