/*
 * Detaches the process into a new network namespace with unshare, then raises that namespace's
 * loopback interface by reading and rewriting its flags through ioctl on a datagram socket. On
 * failure it reports the step that failed together with errno's text.
 */
#include "loopback_network.h"

#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kyr::e2e {

namespace {

std::string Failed(const char *step)
{
    // Has to be called right after the failing call, before anything else can change errno.
    return std::string(step) + ": " + std::strerror(errno);
}

} // namespace

bool EnterLoopbackOnlyNetwork(std::string &whyNot)
{
    if (::unshare(CLONE_NEWNET) != 0) {
        whyNot = Failed("unshare(CLONE_NEWNET)");
        return false;
    }
    // A new namespace has a loopback interface, but it is down.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        whyNot = Failed("socket");
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    // Because of && and the comma operator, IFF_UP is set and written back only if reading the
    // flags succeeded.
    const bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0
        && (request.ifr_flags |= IFF_UP, ::ioctl(fd, SIOCSIFFLAGS, &request) == 0);
    if (!up)
        whyNot = Failed("bringing up lo");
    ::close(fd);
    return up;
}

} // namespace kyr::e2e
