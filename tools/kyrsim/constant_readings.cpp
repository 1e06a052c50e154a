/*
 * Builds one fixed reading from the monitor number in the constructor, and next() returns that
 * same reading every time.
 */
#include "kyrsim/constant_readings.h"

namespace kyr::sim {

ConstantReadings::ConstantReadings(int monitorNumber, int unitCode)
{
    // Monitor 3 gives 0.003 Ci/m³ and 1.03 V; with unit code 1 this becomes 0.003 × 3.7e10 =
    // 1.11e8 Bq/m³.
    const double curies = monitorNumber / 1000.0;
    m_reading.voltage = 1.0 + monitorNumber / 100.0;
    m_reading.range = 1;
    m_reading.activity = unitCode == 1 ? curies * kBecquerelPerCurie : curies;
    m_reading.unitCode = unitCode;
}

Reading ConstantReadings::next()
{
    return m_reading;
}

} // namespace kyr::sim
