#pragma once

#include "app/devices.h"
#include "app/poll_cycle.h"
#include "device_readings.h"
#include "fake_poll_view.h"
#include "net/http_client.h"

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
        for (TDeviceRecord &device : devices_.Records())
            SetReadings(device, Sentinel);
    }

    void Enable(int number, const QString &address)
    {
        TDeviceRecord &device = devices_.Device(number);
        device.Enabled = 1;
        device.IPAddress.SetText(address);
    }

    DeviceReadings Readings(int number) const { return ReadingsOf(devices_.Device(number)); }
    FakeReplyBox &Box(int number) { return boxes_.at(number - 1); }

    Devices devices_;
    THttpClient client_;
    std::array<FakeReplyBox, Devices::Count> boxes_;
    FakeErrorLabel errorLabel_;
    CountingPlotter plotter_;
    PollCycle cycle_{devices_, client_, FormatSettings::Posix(), {&boxes_[0], &boxes_[1], &boxes_[2], &boxes_[3]},
                     errorLabel_, plotter_};
};

} // namespace kyr::test
