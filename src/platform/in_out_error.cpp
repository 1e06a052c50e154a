#include "platform/in_out_error.h"

#include <cerrno>

namespace kyr {

EInOutError::EInOutError(int code) : std::runtime_error(InOutErrorText(code)), m_code(code)
{
}

std::string InOutErrorText(int code)
{
    switch (code) {
    case kInOutFileNotFound:
        return "File not found";
    case kInOutInvalidFileName:
        return "Invalid filename";
    case kInOutTooManyOpenFiles:
        return "Too many open files";
    case kInOutAccessDenied:
        return "File access denied";
    case kInOutReadBeyondEnd:
        return "Read beyond end of file";
    case kInOutDiskFull:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

int InOutCodeFromErrno(int errnoValue)
{
    // errno values without a code of their own are reported as they are,
    // unless they would be mistaken for one of the codes above (EIO is 5,
    // EINTR is 4 on Linux); those move to 1000 + errno.
    constexpr int kShiftedErrnoBase = 1000;
    switch (errnoValue) {
    case ENOENT:
        return kInOutFileNotFound;
    case ENAMETOOLONG:
    case ENOTDIR:
    case EINVAL:
    case ELOOP:
        return kInOutInvalidFileName;
    case EMFILE:
    case ENFILE:
        return kInOutTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return kInOutAccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return kInOutDiskFull;
    default:
        break;
    }
    switch (errnoValue) {
    case kInOutFileNotFound:
    case kInOutInvalidFileName:
    case kInOutTooManyOpenFiles:
    case kInOutAccessDenied:
    case kInOutReadBeyondEnd:
    case kInOutDiskFull:
        return kShiftedErrnoBase + errnoValue;
    default:
        return errnoValue;
    }
}

void ThrowInOutErrorFromErrno(int errnoValue)
{
    throw EInOutError(InOutCodeFromErrno(errnoValue));
}

} // namespace kyr
