#pragma once

#include "app/monitor/poll_view.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kyr::test {

// A reply box that shows its text split at line breaks (CR LF or LF) and, with a wrap width
// above 0, cuts every longer line into pieces of that many characters, as a narrow box would.
class FakeReplyBox : public ReplyBox
{
public:
    explicit FakeReplyBox(qsizetype wrapWidth = 0) : m_wrapWidth(wrapWidth) {}

    void SetText(const QString &text) override { m_text = text; }
    void Clear() override { m_text.clear(); }

    QStringList Lines() const override
    {
        if (m_text.isEmpty())
            return {};
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
        QStringList displayed;
        for (const QString &line : m_text.split(lineBreak)) {
            if (m_wrapWidth <= 0 || line.size() <= m_wrapWidth) {
                displayed.append(line);
                continue;
            }
            for (qsizetype start = 0; start < line.size(); start += m_wrapWidth)
                displayed.append(line.mid(start, m_wrapWidth));
        }
        return displayed;
    }

    const QString &Text() const { return m_text; }

private:
    qsizetype m_wrapWidth;
    QString m_text;
};

class FakeErrorLabel : public ErrorLabel
{
public:
    void SetCaption(const QString &text) override { caption = text; }

    QString caption;
};

class CountingPlotter : public DataPlotter
{
public:
    void PlotData() override { ++calls; }

    int calls = 0;
};

} // namespace kyr::test
