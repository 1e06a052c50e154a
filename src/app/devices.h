#pragma once

#include "app/device_record.h"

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
    TDeviceRecord &Device(int number) { return records_.at(number - 1); }
    const TDeviceRecord &Device(int number) const { return records_.at(number - 1); }

    std::span<TDeviceRecord, Count> Records() { return records_; }
    std::span<const TDeviceRecord, Count> Records() const { return records_; }

    // The settings used when there is no settings file: monitor n at "192.168.1.24<n>" with
    // tag "TM<n>", chart unit 0, only monitor 1 enabled. The readings are left alone.
    void ApplyDefaultSettings();

private:
    std::array<TDeviceRecord, Count> records_{};
};

} // namespace kyr
