#include "drifting_readings.h"

#include <algorithm>

namespace kyr::sim {

namespace {

constexpr double kCentreVoltage = 1.0;
constexpr double kVoltagePull = 0.02;    // share of the distance to the centre recovered per second
constexpr double kVoltageStep = 0.004;   // V, standard deviation of the step per second
constexpr double kActivityNoise = 0.05;  // relative standard deviation
constexpr double kSpikeChance = 1.0 / 120.0; // per second
constexpr double kSpikeFade = 0.9;       // share of a spike left after a second
constexpr double kRangeTwoAbove = 2.0;   // times the baseline

} // namespace

DriftingReadings::DriftingReadings(std::uint64_t seed, int monitorNumber, int unitCode)
    : baseline_((0.6 + 0.2 * monitorNumber) / 1000.0)
    , unitCode_(unitCode)
{
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(monitorNumber)};
    random_.seed(sequence);
}

Reading DriftingReadings::next()
{
    voltage_ += kVoltagePull * (kCentreVoltage - voltage_) + kVoltageStep * gauss_(random_);
    spike_ *= kSpikeFade;
    if (uniform_(random_) < kSpikeChance)
        spike_ += baseline_ * (1.0 + 2.0 * uniform_(random_));
    const double curies = std::max(0.0, baseline_ * (1.0 + kActivityNoise * gauss_(random_)) + spike_);

    Reading reading;
    reading.voltage = voltage_;
    reading.range = curies > kRangeTwoAbove * baseline_ ? 2 : 1;
    reading.activity = unitCode_ == 1 ? curies * kBecquerelPerCurie : curies;
    reading.unitCode = unitCode_;
    return reading;
}

} // namespace kyr::sim
