#include "app/window/reply_box.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

namespace kyr {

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
    setPlainText(text);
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
