#pragma once

#include <stdexcept>
#include <string>

namespace kyr {

// File input/output failure. The code follows the program's own numbering
// (2 missing file, 3 bad name, 4 too many open files, 5 access denied,
// 100 read beyond end of file, 101 disk full); any other code is shown as
// "I/O error <code>".
class EInOutError : public std::runtime_error
{
public:
    explicit EInOutError(int code);

    int Code() const noexcept { return m_code; }

private:
    int m_code;
};

inline constexpr int kInOutFileNotFound = 2;
inline constexpr int kInOutInvalidFileName = 3;
inline constexpr int kInOutTooManyOpenFiles = 4;
inline constexpr int kInOutAccessDenied = 5;
inline constexpr int kInOutReadBeyondEnd = 100;
inline constexpr int kInOutDiskFull = 101;

// The message shown for an input/output error code.
std::string InOutErrorText(int code);

// Maps an errno value left by a failed file operation to the program's code.
int InOutCodeFromErrno(int errnoValue);

// Throws the EInOutError for an errno value; call it right after the failing
// system or QFile call, before anything else can overwrite errno.
[[noreturn]] void ThrowInOutErrorFromErrno(int errnoValue);

} // namespace kyr
