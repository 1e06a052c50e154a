#pragma once

#include <QByteArray>

#include <netinet/in.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace kyr {

// Turns a host name into an IPv4 address; nullopt when it cannot. May block: it runs on a worker.
using THostResolver = std::function<std::optional<in_addr>(const QByteArray &hostName)>;

// The system's resolver (hosts file, DNS, ... as the system is set up), IPv4 only.
std::optional<in_addr> ResolveWithSystem(const QByteArray &hostName);

// One host-name lookup on a detached worker thread. The owner waits for it in steps and may give
// up at any time: the worker then finishes on its own and its late result is dropped, so a slow
// name server never blocks the caller beyond its time limit.
class THostLookup
{
public:
    THostLookup(QByteArray hostName, THostResolver resolver);

    // True once the lookup has finished; waits for it no later than `until`.
    bool WaitUntil(std::chrono::steady_clock::time_point until);
    // The address found; only meaningful once finished.
    std::optional<in_addr> Result() const;

private:
    struct TShared;
    std::shared_ptr<TShared> m_shared;
};

} // namespace kyr
