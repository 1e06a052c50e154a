/*
 * Wraps a Yes/No message box and a text input box as modal dialogs opened at MessagePosition.
 */
#include "chart/editor/editor_prompts.h"

#include <QInputDialog>
#include <QMessageBox>

namespace kyr {

bool AskYesNo(QWidget *parent, const QString &question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), question, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Enter answers Yes, and Escape answers No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    box.move(MessagePosition);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> AskText(QWidget *parent, const QString &caption, const QString &prompt, const QString &text)
{
    QInputDialog box(parent);
    box.setWindowTitle(caption);
    box.setLabelText(prompt);
    box.setTextValue(text);
    box.move(MessagePosition);
    // Cancel gives no value, which callers can tell apart from an empty text that was accepted.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

} // namespace kyr
