/*
 * Builds one MonitorServer per configured monitor, numbered from 1 in option order, each reading
 * from a constant or drifting source as --constant chooses, and starts all of them or none. Every
 * monitor shares one seed, given or freshly drawn, and the monitor number tells their readings
 * apart.
 */
#include "kyrsim/simulator.h"

#include "kyrsim/constant_readings.h"
#include "kyrsim/drifting_readings.h"
#include "kyrsim/monitor_server.h"

#include <random>

namespace kyr::sim {

namespace {

std::uint64_t freshSeed()
{
    std::random_device device;
    // random_device yields unsigned int, so two draws fill the two halves of the 64-bit seed.
    return (std::uint64_t(device()) << 32) | device();
}

std::unique_ptr<ReadingSource> readingSource(const SimOptions &options, std::uint64_t seed, int number, int unitCode)
{
    if (options.constant)
        return std::make_unique<ConstantReadings>(number, unitCode);
    return std::make_unique<DriftingReadings>(seed, number, unitCode);
}

} // namespace

Simulator::Simulator(const SimOptions &options, QObject *parent) : QObject(parent)
{
    const std::uint64_t seed = options.seed ? *options.seed : freshSeed();
    for (std::size_t i = 0; i < options.monitors.size(); ++i) {
        const int number = int(i) + 1;
        const MonitorConfig &config = options.monitors[i];
        m_monitors.push_back(
            new MonitorServer(number, config, readingSource(options, seed, number, config.unitCode), seed, this));
    }
}

std::optional<QString> Simulator::start()
{
    for (MonitorServer *monitor : m_monitors) {
        if (auto error = monitor->start()) {
            // Deletes every monitor, started or not, and empties the list, so endpoints() is then
            // empty.
            qDeleteAll(m_monitors);
            m_monitors.clear();
            return error;
        }
    }
    return std::nullopt;
}

std::vector<Endpoint> Simulator::endpoints() const
{
    std::vector<Endpoint> endpoints;
    for (const MonitorServer *monitor : m_monitors)
        endpoints.push_back(monitor->endpoint());
    return endpoints;
}

} // namespace kyr::sim
