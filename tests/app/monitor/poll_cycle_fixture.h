#pragma once

#include "app/monitor/devices.h"
#include "app/monitor/poll_cycle.h"
#include "device_readings.h"
#include "net/http_client.h"
#include "support/fake_poll_view.h"

#include <gtest/gtest.h>

#include <array>

namespace kyr::test {

// A poll cycle over fake reply boxes, error label and plotter, with the program's HTTP client.
// Every monitor starts disabled, with sentinel readings.
class PollCycleTest : public testing::Test
{
protected:
    PollCycleTest()
    {
        for (TDeviceRecord &device : m_devices.Records())
            SetReadings(device, Sentinel);
    }

    void Enable(int number, const QString &address)
    {
        TDeviceRecord &device = m_devices.Device(number);
        device.Enabled = 1;
        device.IPAddress.SetText(address);
    }

    DeviceReadings Readings(int number) const { return ReadingsOf(m_devices.Device(number)); }
    FakeReplyBox &Box(int number) { return m_boxes.at(number - 1); }

    Devices m_devices;
    THttpClient m_client;
    std::array<FakeReplyBox, Devices::Count> m_boxes;
    FakeErrorLabel m_errorLabel;
    CountingPlotter m_plotter;
    PollCycle m_cycle{
        m_devices,    m_client, FormatSettings::Posix(), {&m_boxes[0], &m_boxes[1], &m_boxes[2], &m_boxes[3]},
        m_errorLabel, m_plotter};
};

} // namespace kyr::test
