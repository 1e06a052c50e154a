/*
 * Tests EInOutError, an exception carrying a numeric code and its message, and the mapping from
 * errno to those codes. Known codes have fixed texts and other codes print I/O error with their
 * number. Real failed open and write calls check the texts that InOutCodeFromErrno and
 * ThrowInOutErrorFromErrno give.
 */
#include "platform/in_out_error.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace kyr {
namespace {

TEST(InOutErrorTest, CarriesCodeAndItsText)
{
    const struct
    {
        int code;
        const char *text;
    } cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {103, "I/O error 103"},
        {0, "I/O error 0"},
        {1013, "I/O error 1013"},
    };
    for (const auto &c : cases) {
        const EInOutError error(c.code);
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_STREQ(error.what(), c.text);
        // The message reads the same through a std::runtime_error reference, so handlers of the
        // base type see it.
        const std::runtime_error &base = error;
        EXPECT_STREQ(base.what(), c.text);
    }
}

TEST(InOutErrorTest, MapsErrnoToProgramCodes)
{
    const struct
    {
        int errnoValue;
        int code;
    } cases[] = {
        {ENOENT, 2},
        {ENAMETOOLONG, 3},
        {ENOTDIR, 3},
        {EINVAL, 3},
        {EMFILE, 4},
        {ENFILE, 4},
        {EACCES, 5},
        {EPERM, 5},
        {EROFS, 5},
        {EISDIR, 5},
        {ENOSPC, 101},
        {EDQUOT, 101},
        {EFBIG, 101},
        {EBADF, EBADF},
        {EEXIST, EEXIST},
        // errno values that equal a program code must not borrow its text
        {EIO, 1000 + EIO},
        {EINTR, 1000 + EINTR},
    };
    // Unmapped errno values pass through unchanged, but those equal to a program code, as EIO and
    // EINTR here, move up by 1000, so EIO gives 1005 and keeps the generic text.
    for (const auto &c : cases)
        EXPECT_EQ(InOutCodeFromErrno(c.errnoValue), c.code) << "errno " << c.errnoValue;
    EXPECT_STREQ(EInOutError(InOutCodeFromErrno(EIO)).what(), "I/O error 1005");
}

// Opens path with flags, closing any descriptor it gets. On failure it reads errno at once and
// returns the text of the exception ThrowInOutErrorFromErrno throws, or "not thrown" if that call
// returns.
std::string TextOfFailedOpen(const QByteArray &path, int flags)
{
    const int fd = ::open(path.constData(), flags, 0644);
    if (fd >= 0) {
        ::close(fd);
        return "opened";
    }
    try {
        ThrowInOutErrorFromErrno(errno);
    } catch (const EInOutError &error) {
        return error.what();
    }
    return "not thrown";
}

TEST(InOutErrorTest, RealFileFailuresGiveTheirTexts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray plainFile = base + "/plain";
    ASSERT_EQ(TextOfFailedOpen(plainFile, O_CREAT | O_WRONLY), "opened");

    EXPECT_EQ(TextOfFailedOpen(base + "/missing", O_RDONLY), "File not found");
    // A path below a regular file and a 300-character name both map to code 3, and opening the
    // directory itself for writing maps to access denied.
    EXPECT_EQ(TextOfFailedOpen(plainFile + "/below-a-file", O_RDONLY), "Invalid filename");
    EXPECT_EQ(TextOfFailedOpen(base + "/" + QByteArray(300, 'x'), O_RDONLY), "Invalid filename");
    EXPECT_EQ(TextOfFailedOpen(base, O_WRONLY), "File access denied");
}

TEST(InOutErrorTest, WriteToFullDeviceIsDiskFull)
{
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0)
        GTEST_SKIP() << "/dev/full is not available here";
    const ssize_t written = ::write(fd, "x", 1);
    // errno is saved before close, which could overwrite it.
    const int writeErrno = errno;
    ::close(fd);
    ASSERT_LT(written, 0);
    EXPECT_STREQ(EInOutError(InOutCodeFromErrno(writeErrno)).what(), "Disk full");
}

} // namespace
} // namespace kyr
