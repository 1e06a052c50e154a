#pragma once

#include "kyrsim/reading.h"

namespace kyr::sim {

// Fixed readings that tell the monitors apart: monitor n reports voltage 1 + n/100, range 1 and
// activity n/1000 Ci/m³ (the same activity in Bq/m³ for unit code 1).
class ConstantReadings final : public ReadingSource
{
public:
    ConstantReadings(int monitorNumber, int unitCode);
    Reading next() override;

private:
    Reading m_reading;
};

} // namespace kyr::sim
