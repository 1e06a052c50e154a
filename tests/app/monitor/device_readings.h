#pragma once

#include "app/monitor/device_record.h"

#include <QString>

#include <ostream>

namespace kyr::test {

// The fields of a device record that the poll writes, for comparing in one go.
struct DeviceReadings
{
    double voltage = 0.0;
    int range = 0;
    double activity = 0.0;
    QString units;
    int chartUnit = 0;

    friend bool operator==(const DeviceReadings &, const DeviceReadings &) = default;
};

inline DeviceReadings ReadingsOf(const TDeviceRecord &device)
{
    return {device.Voltage, device.Range, device.Activity, device.Units.Text(), device.ChartUnit};
}

inline void SetReadings(TDeviceRecord &device, const DeviceReadings &readings)
{
    device.Voltage = readings.voltage;
    device.Range = readings.range;
    device.Activity = readings.activity;
    device.Units.SetText(readings.units);
    device.ChartUnit = readings.chartUnit;
}

// Readings no monitor reports, to see which fields a step has written.
inline const DeviceReadings Sentinel{-9.0, -9, -9.0, QStringLiteral("unset"), 2};
// What a monitor that cannot be read is set to.
inline const DeviceReadings ResetState{0.0, 1, 0.0, QStringLiteral("Ci/m³"), 0};

inline void PrintTo(const DeviceReadings &readings, std::ostream *out)
{
    *out << "{voltage " << readings.voltage << ", range " << readings.range << ", activity " << readings.activity
         << ", units \"" << readings.units.toStdString() << "\", chart unit " << readings.chartUnit << '}';
}

} // namespace kyr::test
