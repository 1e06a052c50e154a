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
// Largest body accepted; a monitor's reading is a few hundred bytes.
inline constexpr qsizetype kHttpMaxBodyBytes = 1024 * 1024;
// Largest single receive.
inline constexpr qsizetype kHttpRecvBufferSize = 32768;

} // namespace kyr
