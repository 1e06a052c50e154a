/*
 * Runs one name lookup on a detached thread, and lets the owner poll for the end. The worker and
 * the owner share one state block through a shared pointer, so the block stays alive until both
 * are done with it. The worker writes the address and the finished flag under the mutex, then
 * wakes every waiter.
 */
#include "net/host_lookup.h"

#include <netdb.h>
#include <sys/socket.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace kyr {

struct THostLookup::TShared
{
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool finished = false;
    std::optional<in_addr> address;
};

std::optional<in_addr> ResolveWithSystem(const QByteArray &hostName)
{
    addrinfo hints{};
    // Only IPv4 is requested, so the first result's address can be read as a sockaddr_in.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(hostName.constData(), nullptr, &hints, &found) != 0 || found == nullptr)
        return std::nullopt;
    // Only the first result is used, and its address is copied out before the list is freed.
    const in_addr address = reinterpret_cast<const sockaddr_in *>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return address;
}

THostLookup::THostLookup(QByteArray hostName, THostResolver resolver) : m_shared(std::make_shared<TShared>())
{
    // The lambda keeps its own shared pointer rather than this, because the owner may be gone by
    // the time the worker finishes.
    std::thread([shared = m_shared, hostName = std::move(hostName), resolver = std::move(resolver)] {
        std::optional<in_addr> address;
        try {
            address = resolver(hostName);
        } catch (...) {
            // A resolver that throws has found nothing.
        }
        const std::lock_guard lock(shared->mutex);
        shared->address = address;
        shared->finished = true;
        shared->finishedChanged.notify_all();
    }).detach();
}

bool THostLookup::WaitUntil(std::chrono::steady_clock::time_point until)
{
    std::unique_lock lock(m_shared->mutex);
    // The predicate covers spurious wakeups and a finish that happened before the wait began. At
    // the time limit it returns the flag's current value.
    return m_shared->finishedChanged.wait_until(lock, until, [this] { return m_shared->finished; });
}

std::optional<in_addr> THostLookup::Result() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->address;
}

} // namespace kyr
