#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace kyr::e2e {

namespace {

constexpr int kStartPatience = 10000; // ms

// Reads what the server writes to its display descriptor: the display number and a newline.
std::string ReadDisplayNumber(int fd)
{
    std::string number;
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, kStartPatience) <= 0)
            throw std::runtime_error("Xvfb did not report its display number in time");
        char c = 0;
        if (::read(fd, &c, 1) != 1)
            throw std::runtime_error("Xvfb ended before reporting its display number");
        if (c == '\n')
            return number;
        number += c;
    }
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe2 failed");
    // Only the writing end goes to the server.
    ::fcntl(fds[1], F_SETFD, 0);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    ::close(fds[1]);
    try {
        if (!m_server.waitForStarted(kStartPatience))
            throw std::runtime_error("Xvfb could not be started: " + m_server.errorString().toStdString());
        m_name = QLatin1Char(':') + QString::fromStdString(ReadDisplayNumber(fds[0]));
    } catch (...) {
        ::close(fds[0]);
        throw;
    }
    ::close(fds[0]);
}

VirtualDisplay::~VirtualDisplay()
{
    m_server.terminate();
    if (!m_server.waitForFinished(kStartPatience))
        m_server.kill();
}

} // namespace kyr::e2e
