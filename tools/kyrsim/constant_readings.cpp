#include "constant_readings.h"

namespace kyr::sim {

ConstantReadings::ConstantReadings(int monitorNumber, int unitCode)
{
    const double curies = monitorNumber / 1000.0;
    reading_.voltage = 1.0 + monitorNumber / 100.0;
    reading_.range = 1;
    reading_.activity = unitCode == 1 ? curies * kBecquerelPerCurie : curies;
    reading_.unitCode = unitCode;
}

Reading ConstantReadings::next()
{
    return reading_;
}

} // namespace kyr::sim
