#pragma once

#include "net/host_lookup.h"
#include "net/socket_handle.h"

#include <QString>

#include <chrono>

namespace kyr {

// Opens a TCP connection to host:port within `limit` (above zero). A dotted IPv4 host is used as
// it is; any other host is looked up first, inside the same limit.
//
// The wait keeps a fixed schedule: while more than 125 ms remain, wait a whole 125 ms slice and
// stop early only if the attempt has ended by the slice's end; then wait what remains. So a limit
// of 50 ms always costs 50 ms, and a limit of 200 ms costs 125 ms when the peer accepts within
// the first slice, else 200 ms. Throws EHttpError when the lookup finds nothing, the peer refuses,
// or the limit passes; the socket is closed before the error is thrown.
TSocketHandle ConnectWithin(const QString &host, quint16 port, std::chrono::milliseconds limit,
                            const THostResolver &resolver);

} // namespace kyr
