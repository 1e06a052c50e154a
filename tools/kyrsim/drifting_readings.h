#pragma once

#include "kyrsim/reading.h"

#include <cstdint>
#include <random>

namespace kyr::sim {

// Lifelike readings: the voltage wanders around 1 V and is pulled back towards it, the activity
// scatters around a baseline of (0.6 + 0.2 n) mCi/m³ for monitor n, and now and then a spike of
// one to three times the baseline arrives and fades within seconds. The range reads 2 while the
// activity is above twice the baseline, else 1. A seed and monitor number give one fixed sequence.
class DriftingReadings final : public ReadingSource
{
public:
    DriftingReadings(std::uint64_t seed, int monitorNumber, int unitCode);
    Reading next() override;

    double baselineCuries() const { return m_baseline; }

private:
    std::mt19937_64 m_random;
    std::normal_distribution<double> m_gauss{0.0, 1.0};
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
    double m_baseline; // Ci/m³
    double m_voltage = 1.0; // V
    double m_spike = 0.0; // Ci/m³ above the baseline, fading
    int m_unitCode;
};

} // namespace kyr::sim
