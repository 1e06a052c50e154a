#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kyr::sim {

// How a virtual monitor answers a GET of its reading document.
enum class FaultMode {
    Normal, // keep-alive 200 with Content-Length
    Absent, // nothing listens: connections are refused
    Hang, // accepts and reads requests, never answers
    Drip, // the normal reply, one byte every 300 ms
    NotFound, // 404
    ErrorStall, // a 500 head without Content-Length, then nothing more and no close
    Moved, // 301 with a Location header
    Chunked, // 200 in chunked transfer encoding
    CloseDelimited, // 200 without Content-Length; the body ends when the connection closes
    ConnectionClose, // 200 with Content-Length and "Connection: close", then the connection closes
    Garbage, // 200 whose body is random bytes
    Oversized, // 200 whose body is the reading padded to several MiB
};

// The name used on the command line ("normal", "hang", "404", ...).
QString faultModeName(FaultMode mode);
std::optional<FaultMode> faultModeFromName(const QString &name);
QStringList faultModeNames();

} // namespace kyr::sim
