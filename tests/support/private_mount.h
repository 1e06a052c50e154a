#pragma once

#include <QString>

#include <memory>
#include <string>

namespace kyr::test {

// A mount seen only by this test process: the first one moves the process into a private
// mount namespace, so nothing leaks to the machine and everything vanishes with the process.
// Making one needs root; Make* return nullptr and say why when it cannot be done.
class PrivateMount
{
public:
    // Mounts directory over itself, read-only: even root cannot write below it.
    static std::unique_ptr<PrivateMount> MakeReadOnly(const QString &directory, std::string &whyNot);
    // Mounts an empty file system of sizeBytes at directory.
    static std::unique_ptr<PrivateMount> MakeTiny(const QString &directory, int sizeBytes, std::string &whyNot);

    ~PrivateMount();
    PrivateMount(const PrivateMount &) = delete;
    PrivateMount &operator=(const PrivateMount &) = delete;

private:
    explicit PrivateMount(QByteArray target) : m_target(std::move(target)) {}

    QByteArray m_target;
};

// Fills the file system holding directory with one file until no byte more fits.
void FillFileSystem(const QString &directory);

} // namespace kyr::test
