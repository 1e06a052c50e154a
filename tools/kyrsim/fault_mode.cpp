/*
 * Maps each fault mode to its command-line name and back through a single table, so the three
 * functions agree with each other and faultModeNames lists the names in table order.
 */
#include "kyrsim/fault_mode.h"

#include <array>
#include <utility>

namespace kyr::sim {

namespace {

// Each enumerator must appear here; faultModeName reaches Q_UNREACHABLE for a mode left out, and a
// name listed twice resolves to its first entry.
constexpr std::array<std::pair<FaultMode, const char *>, 12> kNames{{
    {FaultMode::Normal, "normal"},
    {FaultMode::Absent, "absent"},
    {FaultMode::Hang, "hang"},
    {FaultMode::Drip, "drip"},
    {FaultMode::NotFound, "404"},
    {FaultMode::ErrorStall, "error-stall"},
    {FaultMode::Moved, "301"},
    {FaultMode::Chunked, "chunked"},
    {FaultMode::CloseDelimited, "close-delimited"},
    {FaultMode::ConnectionClose, "connection-close"},
    {FaultMode::Garbage, "garbage"},
    {FaultMode::Oversized, "oversized"},
}};

} // namespace

QString faultModeName(FaultMode mode)
{
    for (const auto &[value, name] : kNames) {
        if (value == mode)
            return QString::fromLatin1(name);
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<FaultMode> faultModeFromName(const QString &name)
{
    for (const auto &[value, text] : kNames) {
        // Matching is exact and case-sensitive, so "Hang" yields nullopt.
        if (name == QLatin1String(text))
            return value;
    }
    return std::nullopt;
}

QStringList faultModeNames()
{
    QStringList names;
    for (const auto &entry : kNames)
        names << QString::fromLatin1(entry.second);
    return names;
}

} // namespace kyr::sim
