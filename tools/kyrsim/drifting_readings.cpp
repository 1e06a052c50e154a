#include "kyrsim/drifting_readings.h"

#include <algorithm>

namespace kyr::sim {

namespace {

constexpr double kCentreVoltage = 1.0;
constexpr double kVoltagePull = 0.02; // share of the distance to the centre recovered per second
constexpr double kVoltageStep = 0.004; // V, standard deviation of the step per second
constexpr double kActivityNoise = 0.05; // relative standard deviation
constexpr double kSpikeChance = 1.0 / 120.0; // per second
constexpr double kSpikeFade = 0.9; // share of a spike left after a second
constexpr double kRangeTwoAbove = 2.0; // times the baseline

} // namespace

DriftingReadings::DriftingReadings(std::uint64_t seed, int monitorNumber, int unitCode)
    : m_baseline((0.6 + 0.2 * monitorNumber) / 1000.0)
    , m_unitCode(unitCode)
{
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(monitorNumber)};
    m_random.seed(sequence);
}

Reading DriftingReadings::next()
{
    m_voltage += kVoltagePull * (kCentreVoltage - m_voltage) + kVoltageStep * m_gauss(m_random);
    m_spike *= kSpikeFade;
    if (m_uniform(m_random) < kSpikeChance)
        m_spike += m_baseline * (1.0 + 2.0 * m_uniform(m_random));
    const double curies = std::max(0.0, m_baseline * (1.0 + kActivityNoise * m_gauss(m_random)) + m_spike);

    Reading reading;
    reading.voltage = m_voltage;
    reading.range = curies > kRangeTwoAbove * m_baseline ? 2 : 1;
    reading.activity = m_unitCode == 1 ? curies * kBecquerelPerCurie : curies;
    reading.unitCode = m_unitCode;
    return reading;
}

} // namespace kyr::sim
