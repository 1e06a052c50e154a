// The poll cycle against virtual monitors served over loopback.
#include "app/monitor/monitor_fetch.h"
#include "net/http_client.h"
#include "poll_cycle_fixture.h"
#include "support/qt_printers.h"
#include "support/running_simulator.h"

#include <gtest/gtest.h>

#include <vector>

namespace kyr {
namespace {

using sim::FaultMode;
using test::DeviceReadings;
using test::PollCycleTest;
using test::ResetState;
using test::Sentinel;

QString AddressOf(const sim::Endpoint &endpoint)
{
    return endpoint.address.toString() + u':' + QString::number(endpoint.port);
}

// Monitors 1 to faults.size() on 127.0.0.1 at free ports, all enabled in the device table.
class PollExchangeTest : public PollCycleTest
{
protected:
    void Serve(const std::vector<FaultMode> &faults, const std::vector<int> &unitCodes = {})
    {
        sim::SimOptions options = sim::test::constantMonitors(faults);
        for (std::size_t i = 0; i < unitCodes.size(); ++i)
            options.monitors.at(i).unitCode = unitCodes[i];
        m_simulator = std::make_unique<sim::test::RunningSimulator>(options);
        ASSERT_FALSE(m_simulator->startError()) << m_simulator->startError()->toStdString();
        for (int number = 1; number <= int(faults.size()); ++number)
            Enable(number, AddressOf(m_simulator->monitor(number)));
    }

    std::unique_ptr<sim::test::RunningSimulator> m_simulator;
};

TEST_F(PollExchangeTest, PollFillsTheDeviceTableFromFourMonitors)
{
    Serve({FaultMode::Normal, FaultMode::Normal, FaultMode::Normal, FaultMode::Normal}, {0, 1, 0, 1});

    Poll();

    // Monitor n reports voltage 1 + n/100, range 1 and activity n/1000 Ci/m³ (n * 3.7e7 Bq/m³).
    const DeviceReadings expected[] = {
        {1.01, 1, 0.001, QStringLiteral("Ci/m³"), Sentinel.chartUnit},
        {1.02, 1, 7.4e7, QStringLiteral("Bq/m³"), Sentinel.chartUnit},
        {1.03, 1, 0.003, QStringLiteral("Ci/m³"), Sentinel.chartUnit},
        {1.04, 1, 1.48e8, QStringLiteral("Bq/m³"), Sentinel.chartUnit},
    };
    for (int number = 1; number <= Devices::Count; ++number) {
        EXPECT_EQ(Readings(number), expected[number - 1]) << "device " << number;
        EXPECT_TRUE(Box(number).Text().startsWith(QStringLiteral("Device: kyrsim-%1\r\nVoltage: ").arg(number)))
            << Box(number).Text().toStdString();
    }
    EXPECT_EQ(m_cycle.GoodReadCount(), 4);
    EXPECT_EQ(m_cycle.GetErrorCount(), 0);
    EXPECT_EQ(m_plotter.calls, 1);
}

// A monitor that cannot be reached is reset at every poll, and nothing is counted.
TEST_F(PollExchangeTest, RefusedConnectionResetsTheReadingsAtEveryPoll)
{
    Serve({FaultMode::Absent});

    for (int poll = 1; poll <= 3; ++poll) {
        SetReadings(m_devices.Device(1), Sentinel);
        Poll();

        EXPECT_EQ(Box(1).Text(), QStringLiteral("Connect Error"));
        EXPECT_EQ(Readings(1), ResetState) << "poll " << poll;
    }
    EXPECT_EQ(m_cycle.GetErrorCount(), 0);
    EXPECT_EQ(m_cycle.RecentErrorCount(), 0);
    EXPECT_EQ(m_cycle.GoodReadCount(), 0);
    EXPECT_EQ(m_errorLabel.caption, QString());
    EXPECT_EQ(m_plotter.calls, 3);
}

TEST(MonitorFetchTest, AddressThatIsNoAddressIsAConnectError)
{
    THttpClient client;
    for (const QString &address :
         {QString(), QStringLiteral("127.0.0.1:99999"), QStringLiteral("a b"), QStringLiteral("127.0.0.1\r\nX: y")}) {
        const FetchedReply reply = TMdatain(client, address);
        EXPECT_EQ(reply.text, QStringLiteral("Connect Error")) << address.toStdString();
        EXPECT_FALSE(reply.getFailed);
    }
}

// Failed GETs are counted over all monitors; the sixth since the last reset clears the readings
// of the monitor it happens at, and only those.
TEST_F(PollExchangeTest, SixthFailedGetResetsTheMonitorItHappensAt)
{
    Serve({FaultMode::NotFound, FaultMode::NotFound});

    struct AfterPoll
    {
        int recentErrors;
        DeviceReadings monitor1;
        DeviceReadings monitor2;
    };
    const AfterPoll expected[] = {
        {2, Sentinel, Sentinel}, // failed GETs 1 and 2
        {4, Sentinel, Sentinel}, // 3 and 4
        {0, Sentinel, ResetState}, // 5 at monitor 1, 6 at monitor 2
        {2, Sentinel, ResetState}, // counting starts over
    };
    for (int poll = 1; poll <= 4; ++poll) {
        Poll();

        const AfterPoll &after = expected[poll - 1];
        EXPECT_EQ(m_cycle.RecentErrorCount(), after.recentErrors) << "poll " << poll;
        EXPECT_EQ(Readings(1), after.monitor1) << "poll " << poll;
        EXPECT_EQ(Readings(2), after.monitor2) << "poll " << poll;
        EXPECT_EQ(m_cycle.GetErrorCount(), 2 * poll);
        EXPECT_EQ(m_errorLabel.caption, QString::number(2 * poll));
        EXPECT_EQ(Box(1).Text(), QStringLiteral("Get Error"));
        EXPECT_EQ(Box(2).Text(), QStringLiteral("Get Error"));
    }
    EXPECT_EQ(m_cycle.GoodReadCount(), 0);
}

// After 60 received replies the next one forgives the failed GETs counted so far.
TEST_F(PollExchangeTest, SixtyReceivedRepliesForgiveFailedGets)
{
    Serve({FaultMode::NotFound});
    for (int poll = 1; poll <= 3; ++poll)
        Poll();
    ASSERT_EQ(m_cycle.RecentErrorCount(), 3);

    const QString reply = QStringLiteral(R"({"D":0,"Voltage":1,"Range":1,"Activity":0,"Units":0})");
    for (int read = 1; read <= 60; ++read)
        m_cycle.TakeReply(2, reply);
    EXPECT_EQ(m_cycle.RecentErrorCount(), 3);

    m_cycle.TakeReply(2, reply);
    EXPECT_EQ(m_cycle.RecentErrorCount(), 0);
    EXPECT_EQ(m_cycle.GoodReadCount(), 0);
    EXPECT_EQ(m_cycle.GetErrorCount(), 3);
}

} // namespace
} // namespace kyr
