#pragma once

#include "app/monitor/short_string.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace kyr {

// One monitor: the user's settings and its latest readings. The record is, byte for byte,
// a record of the settings file, so its layout must not change.
struct TDeviceRecord
{
    std::uint8_t Enabled; // 0 = not polled; the program writes 1 for yes
    ShortString<30> IPAddress; // IPv4 address or host name, optionally ":port"
    ShortString<10> Tag; // the user's label
    ShortString<10> Units; // activity unit last reported, one of DeviceUnitNames
    std::uint8_t Padding[2];
    double Voltage;
    double Activity; // in the unit named by Units
    std::int32_t Range;
    std::int32_t ChartUnit; // index into ChartUnitNames; -1 when no item was chosen

    bool IsEnabled() const { return Enabled != 0; }
};

inline constexpr std::size_t DeviceRecordSize = 80;

// The record is copied to and from the file as it lies in memory.
static_assert(std::endian::native == std::endian::little, "the settings file is little-endian");
static_assert(std::numeric_limits<double>::is_iec559, "the settings file holds IEEE 754 doubles");
static_assert(std::is_trivially_copyable_v<TDeviceRecord> && std::is_standard_layout_v<TDeviceRecord>);
static_assert(sizeof(TDeviceRecord) == DeviceRecordSize);
static_assert(offsetof(TDeviceRecord, Enabled) == 0);
static_assert(offsetof(TDeviceRecord, IPAddress) == 1 && sizeof(TDeviceRecord::IPAddress) == 31);
static_assert(offsetof(TDeviceRecord, Tag) == 32 && sizeof(TDeviceRecord::Tag) == 11);
static_assert(offsetof(TDeviceRecord, Units) == 43 && sizeof(TDeviceRecord::Units) == 11);
static_assert(offsetof(TDeviceRecord, Padding) == 54);
static_assert(offsetof(TDeviceRecord, Voltage) == 56);
static_assert(offsetof(TDeviceRecord, Activity) == 64);
static_assert(offsetof(TDeviceRecord, Range) == 72);
static_assert(offsetof(TDeviceRecord, ChartUnit) == 76);

} // namespace kyr
