// The poll cycle asks its monitors on worker threads: all at once, one tick at a time, and only
// what is still wanted is taken in.
#include "poll_cycle_fixture.h"
#include "support/loopback_http_server.h"
#include "support/qt_printers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace kyr {
namespace {

using namespace std::chrono_literals;
using test::PollCycleTest;
using test::ResetState;
using test::Sentinel;
using test::TLoopbackHttpServer;
using test::TServerPeer;

QByteArray ReadingReply(int number, const QByteArray &extraHeader = {})
{
    const QByteArray body
        = R"({"Device":"M)" + QByteArray::number(number) + R"(","Voltage":2,"Range":1,"Activity":0.5,"Units":0})";
    return "HTTP/1.1 200 OK\r\n" + extraHeader + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
        + body;
}

// Reads the request, then keeps the connection open without answering until the client gives up.
void Hang(TServerPeer &peer)
{
    if (peer.ReadRequest())
        peer.WaitForClientClose(5s);
}

// Servers that answer only once all of them have been asked: a client that asks one after the
// other times out at the first.
class Rendezvous
{
public:
    explicit Rendezvous(int parties) : m_missing(parties) {}

    // False if the others did not come within `limit`.
    bool ArriveAndWait(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        if (--m_missing == 0)
            m_allThere.notify_all();
        return m_allThere.wait_for(lock, limit, [this] { return m_missing <= 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_allThere;
    int m_missing;
};

TEST_F(PollCycleTest, AllMonitorsAreAskedAtOnce)
{
    Rendezvous rendezvous(Devices::Count);
    std::vector<std::unique_ptr<TLoopbackHttpServer>> monitors;
    for (int number = 1; number <= Devices::Count; ++number) {
        monitors.push_back(std::make_unique<TLoopbackHttpServer>([&rendezvous, number](TServerPeer &peer) {
            if (peer.ReadRequest() && rendezvous.ArriveAndWait(2s))
                peer.Send(ReadingReply(number));
        }));
        Enable(number, monitors.back()->Address());
    }

    Poll();

    for (int number = 1; number <= Devices::Count; ++number) {
        EXPECT_TRUE(Box(number).Text().startsWith(QStringLiteral("Device: M%1\r\nVoltage: 2").arg(number)))
            << "monitor " << number << ": " << Box(number).Text().toStdString();
    }
    EXPECT_EQ(m_cycle.GoodReadCount(), 4);
    EXPECT_EQ(m_cycle.GetErrorCount(), 0);
}

// Ticks that come while a monitor keeps the cycle waiting are dropped, not queued up: the
// monitor is asked once, and its failure is counted and plotted once.
TEST_F(PollCycleTest, TickWhileTheMonitorsAreStillAskedIsSkipped)
{
    const TLoopbackHttpServer monitor(Hang);
    Enable(1, monitor.Address());

    m_cycle.GetTimerTimer();
    ASSERT_TRUE(m_cycle.Exchanging());
    for (int tick = 0; tick < 3; ++tick) {
        QTest::qWait(50);
        m_cycle.GetTimerTimer();
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_cycle.Exchanging(); }, Patience));

    EXPECT_EQ(monitor.Connections(), 1);
    EXPECT_EQ(monitor.Requests().size(), 1);
    EXPECT_EQ(Box(1).Text(), QStringLiteral("Get Error"));
    EXPECT_EQ(m_cycle.GetErrorCount(), 1);
    EXPECT_EQ(m_plotter.calls, 1);
}

// A monitor disabled, or moved to another address, while it was asked (a save in between) is
// left as a tick after the save would leave it: its box empty, its readings and the counters
// untouched. The others are taken in as usual.
TEST_F(PollCycleTest, AnswerOfAMonitorChangedMeanwhileIsDropped)
{
    const TLoopbackHttpServer hanging(Hang);
    const TLoopbackHttpServer answering(test::AnswerEach(ReadingReply(3)));
    Enable(1, hanging.Address());
    Enable(2, hanging.Address());
    Enable(3, answering.Address());

    m_cycle.GetTimerTimer();
    m_devices.Device(1).Enabled = 0;
    m_devices.Device(2).IPAddress.SetText(u"127.0.0.1:1");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_cycle.Exchanging(); }, Patience));

    for (int number : {1, 2}) {
        EXPECT_EQ(Box(number).Text(), QString()) << "monitor " << number;
        EXPECT_EQ(Readings(number), Sentinel) << "monitor " << number;
    }
    EXPECT_EQ(m_cycle.GetErrorCount(), 0);
    EXPECT_EQ(m_errorLabel.caption, QString());
    EXPECT_EQ(m_devices.Device(3).Voltage, 2.0);
    EXPECT_EQ(m_plotter.calls, 1);
}

// What the window does when the close has saved: the answers still on their way are never
// taken in, and no tick starts again.
TEST_F(PollCycleTest, StoppedCycleTakesNothingInAndAsksNoMore)
{
    std::atomic<bool> clientGaveUp = false;
    const TLoopbackHttpServer monitor([&clientGaveUp](TServerPeer &peer) {
        if (peer.ReadRequest())
            clientGaveUp = peer.WaitForClientClose(5s);
    });
    Enable(1, monitor.Address());
    QSignalSpy answersReady(&m_cycle, &PollCycle::AnswersReady);
    Box(1).SetText(QStringLiteral("last poll"));

    m_cycle.GetTimerTimer();
    m_cycle.Stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clientGaveUp.load(); }, Patience));
    QTest::qWait(100);
    m_cycle.GetTimerTimer();
    QTest::qWait(100);

    EXPECT_EQ(answersReady.count(), 0);
    EXPECT_EQ(Box(1).Text(), QStringLiteral("last poll"));
    EXPECT_EQ(Readings(1), Sentinel);
    EXPECT_EQ(m_cycle.GetErrorCount(), 0);
    EXPECT_EQ(m_plotter.calls, 0);
    EXPECT_EQ(monitor.Connections(), 1);
}

// A monitor that asks to close the connection sees two connections per poll from the second
// poll on: the poll's own, closed unused, and the GET's. The decision is each monitor's own, so
// the monitor asked after it keeps one connection per poll.
TEST_F(PollCycleTest, ConnectionCloseCostsThatMonitorASecondConnectionFromTheNextPollOn)
{
    const TLoopbackHttpServer closing(test::AnswerAndClose(ReadingReply(1, "Connection: close\r\n")));
    const TLoopbackHttpServer keepAlive(test::AnswerEach(ReadingReply(2)));
    Enable(1, closing.Address());
    Enable(2, keepAlive.Address());

    for (int poll = 1; poll <= 3; ++poll)
        ASSERT_NO_FATAL_FAILURE(Poll());

    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.Connections() == 5; }, Patience)) << closing.Connections();
    EXPECT_EQ(keepAlive.Connections(), 3);
    EXPECT_EQ(closing.Requests().size(), 3);
    EXPECT_EQ(m_cycle.GoodReadCount(), 6);
    EXPECT_EQ(m_devices.Device(1).Voltage, 2.0);
}

} // namespace
} // namespace kyr
