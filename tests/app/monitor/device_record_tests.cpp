/*
 * Tests the fixed-size text fields of device records and the Devices table. ShortString stores
 * text as code page 1252 bytes plus a length byte. It puts '?' for characters outside the code
 * page and cuts text at the field size. Devices starts all zero, and ApplyDefaultSettings sets
 * enabling, addresses, tags and chart unit while keeping the readings.
 */
#include "app/monitor/devices.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace kyr {
namespace {

QByteArray StoredBytes(const auto &field)
{
    // Only the first Length bytes count as the stored text.
    return QByteArray(field.Chars.data(), field.Length);
}

struct TextCase
{
    const char16_t *text;
    QByteArray stored;
    const char16_t *readBack;
};

TEST(ShortStringTest, StoresWindows1252KeepingOnlyWhatFits)
{
    // Each case gives the text set, the bytes stored and the text read back. The field holds 10
    // bytes, so the 16-character text keeps its first 10 and the 13 accented letters plus "abc"
    // lose the "abc".
    const TextCase cases[] = {
        {u"", "", u""},
        {u"10.0.0.1", "10.0.0.1", u"10.0.0.1"},
        {u"Ci/m³", "Ci/m\xB3", u"Ci/m³"},
        {u"€ 5", "\x80 5", u"€ 5"},
        {u"Ω-Tag", "?-Tag", u"?-Tag"},
        {u"😀x", "?x", u"?x"}, // one character outside the basic plane, one "?"
        {u"0123456789abcdef", "0123456789", u"0123456789"},
        {u"ÄÖÜäöüßéèêabc", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xE9\xE8\xEA", u"ÄÖÜäöüßéèê"},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        ShortString<10> field{};
        field.SetText(QStringView(c.text));
        EXPECT_EQ(StoredBytes(field), c.stored);
        EXPECT_EQ(field.Text(), QStringView(c.readBack));
    }
}

TEST(ShortStringTest, ALengthByteBeyondTheFieldReadsAsAFullField)
{
    ShortString<10> field{};
    std::memcpy(field.Chars.data(), "0123456789", 10);
    // Text caps the length at the field size, so any length byte from 11 up gives all ten
    // characters.
    for (const int length : {11, 42, 255}) {
        field.Length = static_cast<std::uint8_t>(length);
        EXPECT_EQ(field.Text(), u"0123456789") << length;
    }
}

TEST(ShortStringTest, AShorterTextLeavesTheBytesBehindItAlone)
{
    ShortString<10> field{};
    field.SetText(u"ABCDEFGH");
    field.SetText(u"xy");
    EXPECT_EQ(field.Text(), u"xy");
    // SetText writes only the new bytes and the length, so "CDEFGH" from the longer text stays in
    // place behind "xy".
    EXPECT_EQ(QByteArray(field.Chars.data(), 10), QByteArray("xyCDEFGH\0\0", 10));
}

TEST(DevicesTest, StartsZeroFilled)
{
    const Devices devices;
    for (const TDeviceRecord &device : devices.Records()) {
        // Every byte of each record is checked, including any padding between fields.
        const auto bytes = std::as_bytes(std::span(&device, 1));
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::byte b) { return b == std::byte{0}; }));
    }
}

TEST(DevicesTest, DefaultSettingsEnableOnlyTheFirstMonitorAndKeepTheReadings)
{
    Devices devices;
    for (TDeviceRecord &device : devices.Records()) {
        device.Enabled = 1;
        device.ChartUnit = 2;
        device.Units.SetText(u"Bq/m³");
        device.Voltage = 1.5;
        device.Activity = 0.25;
        device.Range = 3;
    }
    devices.ApplyDefaultSettings();
    for (int number = 1; number <= Devices::Count; ++number) {
        SCOPED_TRACE(number);
        const TDeviceRecord &device = devices.Device(number);
        EXPECT_EQ(device.Enabled, number == 1 ? 1 : 0);
        EXPECT_EQ(device.IPAddress.Text(), QStringLiteral("192.168.1.24%1").arg(number));
        EXPECT_EQ(device.Tag.Text(), QStringLiteral("TM%1").arg(number));
        EXPECT_EQ(device.ChartUnit, 0);
        EXPECT_EQ(device.Units.Text(), u"Bq/m³");
        EXPECT_EQ(device.Voltage, 1.5);
        EXPECT_EQ(device.Activity, 0.25);
        EXPECT_EQ(device.Range, 3);
    }
}

} // namespace
} // namespace kyr
