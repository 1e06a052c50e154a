#pragma once

#include "app/poll_view.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace kyr::test {

// A reply box that shows its text split at line breaks (CR LF or LF) and, with a wrap width
// above 0, cuts every longer line into pieces of that many characters, as a narrow box would.
class FakeReplyBox : public ReplyBox
{
public:
    explicit FakeReplyBox(qsizetype wrapWidth = 0) : wrapWidth_(wrapWidth) {}

    void SetText(const QString &text) override { text_ = text; }
    void Clear() override { text_.clear(); }

    QStringList Lines() const override
    {
        if (text_.isEmpty())
            return {};
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n"));
        QStringList displayed;
        for (const QString &line : text_.split(lineBreak)) {
            if (wrapWidth_ <= 0 || line.size() <= wrapWidth_) {
                displayed.append(line);
                continue;
            }
            for (qsizetype start = 0; start < line.size(); start += wrapWidth_)
                displayed.append(line.mid(start, wrapWidth_));
        }
        return displayed;
    }

    const QString &Text() const { return text_; }

private:
    qsizetype wrapWidth_;
    QString text_;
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
