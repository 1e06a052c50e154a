#include "app/window/reply_box.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

namespace kyr {

namespace {

// The box shows about 24 lines of about 25 characters, and the poll parses lines 1 to 4. A reply
// can be far longer (a 64 KiB body of commas is 65,536 lines, a 64 KiB word wraps into thousands),
// and building and laying out all of it costs the window's thread a tenth of a second and more,
// for text nobody sees. So the box holds the reply's start only: enough lines and characters to
// fill it several times over, so that what it shows and what is parsed stay the same.
constexpr qsizetype kHeldLines = 64;
constexpr qsizetype kHeldCharacters = 4096;

QString HeldStart(const QString &text)
{
    QStringView held = QStringView(text).left(kHeldCharacters);
    qsizetype lineFeed = -1;
    for (qsizetype line = 0; line < kHeldLines; ++line) {
        lineFeed = held.indexOf(u'\n', lineFeed + 1);
        if (lineFeed < 0)
            return held.toString();
    }
    held.truncate(lineFeed);
    if (held.endsWith(u'\r'))
        held.chop(1);
    return held.toString();
}

} // namespace

TReplyBox::TReplyBox(const QString &name, const QRect &geometry, QWidget *parent) : QTextEdit(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setReadOnly(true);
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The box never changes its size, so the wrap width is fixed to what its frame leaves. Unlike
    // wrapping at the widget's width this holds before the window is first shown, when the poll
    // may already be reading lines back.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(geometry.width() - 2 * frameWidth());
}

void TReplyBox::SetText(const QString &text)
{
    setPlainText(HeldStart(text));
}

void TReplyBox::Clear()
{
    clear();
}

QStringList TReplyBox::Lines() const
{
    const QTextDocument &doc = *document();
    doc.documentLayout()->documentSize(); // completes the layout of every block
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout &layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace kyr
