#pragma once

#include <QLineEdit>

namespace kyr {

// The edit for a monitor's address on the setup page. Keyboards laid out for a language that
// writes a decimal comma (German, for one) type a comma with the keypad's decimal key, so an
// address typed on the keypad would come out as "192,168,1,241" and never connect. No address
// holds a comma: here that key types the point of a dotted address. Everything else is typed as
// it comes.
class TAddressEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kyr
