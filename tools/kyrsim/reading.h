#pragma once

namespace kyr::sim {

// One set of readings as a monitor reports it.
struct Reading
{
    double voltage = 0.0; // volts
    int range = 1; // measuring range
    double activity = 0.0; // in the unit of unitCode
    int unitCode = 0; // 0: Ci/m³, 1: Bq/m³

    bool operator==(const Reading &) const = default;
};

inline constexpr double kBecquerelPerCurie = 3.7e10;

// The readings of one virtual monitor, one set per second of its life.
class ReadingSource
{
public:
    virtual ~ReadingSource() = default;
    virtual Reading next() = 0;
};

} // namespace kyr::sim
