#pragma once

#include "app/monitor/devices.h"
#include "app/monitor/poll_cycle.h"
#include "device_readings.h"
#include "support/fake_poll_view.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>

namespace kyr::test {

// A poll cycle over fake reply boxes, error label and plotter, taking its answers in as soon as
// they are ready, as the window does. Every monitor starts disabled, with sentinel readings.
class PollCycleTest : public testing::Test
{
protected:
    // Only reached when a test fails: every exchange ends within about three seconds.
    static constexpr int Patience = 10000; // ms

    PollCycleTest()
    {
        for (TDeviceRecord &device : m_devices.Records())
            SetReadings(device, Sentinel);
        QObject::connect(&m_cycle, &PollCycle::AnswersReady, &m_cycle, &PollCycle::TakeAnswers);
    }

    // One tick of the poll timer, waited for until its answers have been taken in.
    void Poll()
    {
        m_cycle.GetTimerTimer();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_cycle.Exchanging(); }, Patience));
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
    std::array<FakeReplyBox, Devices::Count> m_boxes;
    FakeErrorLabel m_errorLabel;
    CountingPlotter m_plotter;
    PollCycle m_cycle{m_devices,
                      FormatSettings::Posix(),
                      {&m_boxes[0], &m_boxes[1], &m_boxes[2], &m_boxes[3]},
                      m_errorLabel,
                      m_plotter};
};

} // namespace kyr::test
