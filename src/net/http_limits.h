#pragma once

#include <QtGlobal>

#include <chrono>

namespace kyr {

inline constexpr quint16 kHttpDefaultPort = 80;

// Time limit of a connect the GET makes itself (the caller's own connect brings its own limit).
inline constexpr std::chrono::milliseconds kHttpConnectTimeout{200};
// Longest wait for more data of a status line, header or accepted body.
inline constexpr std::chrono::milliseconds kHttpReadTimeout{400};
// Longest wait for more data while the body of a refused answer is read and thrown away.
inline constexpr std::chrono::milliseconds kHttpFailureBodyWait{2000};
// Hard limit for one whole GET. The waits above only bound each wait, so a monitor that drips
// one byte just inside them would otherwise hold the user-interface thread for ever.
inline constexpr std::chrono::milliseconds kHttpExchangeDeadline{3000};

// A status or header line longer than this (line end not counted) fails the exchange.
inline constexpr qsizetype kHttpMaxLineLength = 16384;
// All status and header lines of one response together, interim answers included.
inline constexpr qsizetype kHttpMaxHeadBytes = 64 * 1024;
// Largest body accepted. A monitor's reading is about a hundred bytes; the body is flattened into
// a reply box on the window's thread, where a comma-dense megabyte would become a million lines
// every second. 64 KiB leaves room for any reading document and costs the window little (see the
// reply box benchmark).
inline constexpr qsizetype kHttpMaxBodyBytes = 64 * 1024;
// Largest single receive.
inline constexpr qsizetype kHttpRecvBufferSize = 32768;

} // namespace kyr
