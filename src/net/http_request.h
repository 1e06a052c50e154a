#pragma once

#include "net/http_url.h"

#include <QByteArray>

namespace kyr {

// The whole GET request for a URL, as it goes on the wire in one piece: request line, Host,
// Accept, User-Agent and the empty line, each ending in CR LF. No other header, no body.
QByteArray BuildGetRequest(const THttpUrl &url);

} // namespace kyr
