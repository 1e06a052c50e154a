#include "app/window/message_dialog.h"

namespace kyr {

QMessageBox::StandardButton ExecMessageDialog(QMessageBox &box)
{
    // A dialog that was moved before it is shown keeps its place instead of centring itself.
    box.move(MessageDialogPosition);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace kyr
