#pragma once

#include <QByteArrayView>

#include <cstdint>

// The native chart file (*.plw), described in docs/chart-file.md: a header, the component stream
// of the chart and its series, then optionally a block of points per series.
namespace kyr::native_file {

// 0x3060 and 0x0150, little-endian.
inline constexpr QByteArrayView Header{"\x60\x30\x50\x01", 4};
inline constexpr QByteArrayView Signature{"TPF0", 4};
inline constexpr QByteArrayView Extension{"plw"};

// The type byte in front of each property value.
enum class ValueType : std::uint8_t {
    Int = 1, // 32-bit signed
    Double = 2, // IEEE 754, 64 bits
    String = 3, // UTF-8 with a 32-bit length
    False = 4,
    True = 5,
    Enum = 6, // the value's name, as a string
    Set = 7, // a 32-bit count, then the names of the members
    Color = 8, // 32-bit TColor
    Object = 9, // the properties of an owned object, up to an empty name
    StringList = 10, // a 32-bit count, then the strings
    Image = 11, // PNG bytes with a 32-bit length
};

// Nested objects deeper than this are refused (the chart's deepest is four: chart, axis, title, font).
inline constexpr int MaxObjectDepth = 16;
// Series in one chart file.
inline constexpr int MaxChildren = 4096;
// A point label holds at most this many bytes (its length is one byte).
inline constexpr int MaxLabelBytes = 255;

} // namespace kyr::native_file
