/*
 * Creates throwaway mounts for tests that need a read-only directory or a full disk. Both
 * factories first move the process into a private mount namespace, doing that only once and
 * caching the outcome in a static so later calls repeat neither the unshare nor a first failure's
 * message. The returned object detaches its mount when destroyed, using MNT_DETACH so the unmount
 * succeeds even while files below it are still open. FillFileSystem writes zeros until the file
 * system refuses more.
 */
#include "support/private_mount.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace kyr::test {
namespace {

bool EnterPrivateMountNamespace(std::string &whyNot)
{
    // A function-local static runs the lambda once, even when several threads call first.
    static const std::string failure = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("cannot make a private mount namespace: ") + std::strerror(errno);
        // Without this, mounts made here would propagate back to the machine's namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("cannot make the mounts private: ") + std::strerror(errno);
        return std::string();
    }();
    whyNot = failure;
    return failure.empty();
}

std::string MountError(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

std::unique_ptr<PrivateMount> PrivateMount::MakeReadOnly(const QString &directory, std::string &whyNot)
{
    if (!EnterPrivateMountNamespace(whyNot))
        return nullptr;
    const QByteArray target = QFile::encodeName(directory);
    // A bind mount cannot be made read-only in the same call, so the directory is bound first and
    // then remounted with MS_RDONLY.
    if (::mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
        whyNot = MountError("bind mount");
        return nullptr;
    }
    // Created before the remount, so that if the remount fails, returning nullptr destroys it and
    // its destructor unmounts the bind.
    std::unique_ptr<PrivateMount> mount(new PrivateMount(target));
    if (::mount(nullptr, target.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        whyNot = MountError("read-only remount");
        return nullptr;
    }
    return mount;
}

std::unique_ptr<PrivateMount> PrivateMount::MakeTiny(const QString &directory, int sizeBytes, std::string &whyNot)
{
    if (!EnterPrivateMountNamespace(whyNot))
        return nullptr;
    const QByteArray target = QFile::encodeName(directory);
    // For example, 65536 becomes the tmpfs option "size=65536".
    const QByteArray options = "size=" + QByteArray::number(sizeBytes);
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0) {
        whyNot = MountError("tmpfs mount");
        return nullptr;
    }
    return std::unique_ptr<PrivateMount>(new PrivateMount(target));
}

PrivateMount::~PrivateMount()
{
    ::umount2(m_target.constData(), MNT_DETACH);
}

void FillFileSystem(const QString &directory)
{
    const int fd = ::open(QFile::encodeName(directory + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    const std::array<char, 4096> block{};
    // Full 4096-byte blocks of zeros go first, which is fast.
    while (::write(fd, block.data(), block.size()) > 0) {}
    // The last block may have fitted only in part; single bytes take up the rest.
    while (::write(fd, block.data(), 1) > 0) {}
    ::close(fd);
}

} // namespace kyr::test
