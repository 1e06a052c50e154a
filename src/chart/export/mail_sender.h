#pragma once

#include <QString>

namespace kyr {

// Mail goes through the desktop's mail client, reached by xdg-email: the message with subject
// "Plotwise" and the file attached opens in the client's compose window.
bool MailClientAvailable();
// Raises "Can not email Plotwise. Mapi Error: %d" with xdg-email's exit code when it fails.
void MailAttachment(const QString &fileName);

} // namespace kyr
