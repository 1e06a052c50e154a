/*
 * Turns a comma typed on the keypad into a point and hands every other key to QLineEdit unchanged.
 */
#include "app/window/address_edit.h"

#include <QKeyEvent>

namespace kyr {

void TAddressEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers().testFlag(Qt::KeypadModifier) && event->text() == QLatin1StringView(",")) {
        insert(QStringLiteral("."));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace kyr
