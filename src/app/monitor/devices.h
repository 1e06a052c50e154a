#pragma once

#include "app/monitor/device_record.h"

#include <array>
#include <span>

namespace kyr {

// The device table: one record per monitor, numbered 1 to 4. It starts zero-filled
// (nothing enabled, empty texts, readings 0) and lives for the whole run.
class Devices
{
public:
    static constexpr int Count = 4;

    // number is the device number, 1 to Count.
    TDeviceRecord &Device(int number) { return m_records.at(number - 1); }
    const TDeviceRecord &Device(int number) const { return m_records.at(number - 1); }

    std::span<TDeviceRecord, Count> Records() { return m_records; }
    std::span<const TDeviceRecord, Count> Records() const { return m_records; }

    // The settings used when there is no settings file: monitor n at "192.168.1.24<n>" with
    // tag "TM<n>", chart unit 0, only monitor 1 enabled. The readings are left alone.
    void ApplyDefaultSettings();

private:
    std::array<TDeviceRecord, Count> m_records{};
};

} // namespace kyr
