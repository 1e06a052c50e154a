/*
 * Formats the readiness line that main prints to stdout for each endpoint once the simulator has
 * started.
 */
#include "kyrsim/endpoint.h"

namespace kyr::sim {

QString readinessLine(const Endpoint &endpoint)
{
    return QStringLiteral("%1 %2 %3:%4")
        .arg(endpoint.listening ? QStringLiteral("listening") : QStringLiteral("absent"))
        .arg(endpoint.number)
        .arg(endpoint.address.toString())
        .arg(endpoint.port);
}

} // namespace kyr::sim
