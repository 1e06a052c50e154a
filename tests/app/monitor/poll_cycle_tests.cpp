/*
 * Checks how PollCycle handles one tick and single replies, on the fixture whose monitors start
 * disabled with sentinel readings. TakeReply is called directly with a monitor number and the
 * reply text. It shows the flattened reply in that monitor's box, parses the readings back from
 * the box's lines and updates the good-read, recent-error and get-error counters. The cases fix
 * which texts are failures, how a wrapping box affects parsing, and where the good-read count
 * starts over.
 */
#include "poll_cycle_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

using test::DeviceReadings;
using test::PollCycleTest;
using test::ResetState;
using test::Sentinel;

// Units code 1 is what makes GoodReadings carry Bq/m³.
const QString GoodReply = QStringLiteral(R"({"Device":"TM-2","Voltage":1.25,"Range":3,"Activity":0.004,"Units":1})");
// Braces and quotes are gone, each member is on its own CRLF-separated line, and a space follows
// each colon.
const QString GoodReplyFlattened
    = QStringLiteral("Device: TM-2\r\nVoltage: 1.25\r\nRange: 3\r\nActivity: 0.004\r\nUnits: 1");
// What GoodReply sets; the chart unit is not the reply's business.
const DeviceReadings GoodReadings{1.25, 3, 0.004, QStringLiteral("Bq/m³"), Sentinel.chartUnit};

TEST_F(PollCycleTest, TickEmptiesEveryBoxSkipsDisabledMonitorsAndPlotsOnce)
{
    for (test::FakeReplyBox &box : m_boxes)
        box.SetText(QStringLiteral("last poll"));
    // Monitor 3 gets an address but stays disabled, so the tick must still not ask it.
    m_devices.Device(3).IPAddress.SetText(u"127.0.0.1:1");

    Poll();

    for (int number = 1; number <= Devices::Count; ++number) {
        // Every box is emptied at the tick, the disabled monitors' boxes included.
        EXPECT_EQ(Box(number).Text(), QString()) << "box " << number;
        EXPECT_EQ(Readings(number), Sentinel) << "device " << number;
    }
    EXPECT_EQ(m_plotter.calls, 1);
}

TEST_F(PollCycleTest, ReceivedReplyIsShownFlattenedAndParsedFromTheBox)
{
    m_cycle.TakeReply(2, GoodReply);

    EXPECT_EQ(Box(2).Text(), GoodReplyFlattened);
    EXPECT_EQ(Readings(2), GoodReadings);
    EXPECT_EQ(m_cycle.GoodReadCount(), 1);
}

TEST_F(PollCycleTest, ParseReadsTheLinesAsTheBoxWrapsThem)
{
    // Ten characters wide: "Device: TM-2" has twelve, so it takes two lines and every later label
    // falls one line late.
    test::FakeReplyBox narrowBox(10);
    PollCycle cycle(m_devices, FormatSettings::Posix(), {&narrowBox, &m_boxes[1], &m_boxes[2], &m_boxes[3]},
                    m_errorLabel, m_plotter);

    // The reply still counts as a good read, although nothing parses from the shifted lines and
    // the readings stay at Sentinel.
    cycle.TakeReply(1, GoodReply); // "Device: TM-2" takes two lines of the narrow box

    EXPECT_EQ(narrowBox.Text(), GoodReplyFlattened);
    EXPECT_EQ(Readings(1), Sentinel);
    EXPECT_EQ(cycle.GoodReadCount(), 1);
}

struct ReplyTextCase
{
    const char *name;
    QString reply;
    DeviceReadings readings; // afterwards, from Sentinel
    int goodReads;
};

class ReplyTextTest : public PollCycleTest, public testing::WithParamInterface<ReplyTextCase>
{};

// Only the two error texts, exactly, stand for failures, and taking them in counts nothing:
// the failed GET behind "Get Error" was counted when it happened.
TEST_P(ReplyTextTest, ErrorTextsAreErrorsAnythingElseIsAReceivedReply)
{
    const ReplyTextCase &test = GetParam();
    m_errorLabel.caption = QStringLiteral("before");

    m_cycle.TakeReply(4, test.reply);

    EXPECT_EQ(Box(4).Text(), test.reply);
    EXPECT_EQ(Readings(4), test.readings);
    EXPECT_EQ(m_cycle.GoodReadCount(), test.goodReads);
    EXPECT_EQ(m_cycle.RecentErrorCount(), 0);
    EXPECT_EQ(m_cycle.GetErrorCount(), 0);
    EXPECT_EQ(m_errorLabel.caption, QStringLiteral("before"));
}

// "Connect Error" resets the readings, while "Get Error" leaves them alone. Another case, a
// trailing space or an empty body counts as a received reply, so the good-read count rises to 1
// even though nothing parses.
INSTANTIATE_TEST_SUITE_P(Replies, ReplyTextTest,
                         testing::Values(ReplyTextCase{"ConnectError", QStringLiteral("Connect Error"), ResetState, 0},
                                         ReplyTextCase{"GetError", QStringLiteral("Get Error"), Sentinel, 0},
                                         ReplyTextCase{"OtherCase", QStringLiteral("get error"), Sentinel, 1},
                                         ReplyTextCase{"TrailingSpace", QStringLiteral("Connect Error "), Sentinel, 1},
                                         ReplyTextCase{"EmptyBody", QString(), Sentinel, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

// Replies go to monitors 2, 3, 4, 1 in turn through 1 + reply % 4. After 60 counted replies the
// 61st sets the count back to 0, and the next reply, even an empty one, makes it 1.
TEST_F(PollCycleTest, GoodReadCountStartsOverAfterSixtyReplies)
{
    for (int reply = 1; reply <= 60; ++reply)
        m_cycle.TakeReply(1 + reply % Devices::Count, GoodReply);
    EXPECT_EQ(m_cycle.GoodReadCount(), 60);

    SetReadings(m_devices.Device(1), Sentinel);
    m_cycle.TakeReply(1, GoodReply);
    EXPECT_EQ(m_cycle.GoodReadCount(), 0);
    EXPECT_EQ(Readings(1), GoodReadings); // the 61st reply is parsed as any other

    m_cycle.TakeReply(1, QString());
    EXPECT_EQ(m_cycle.GoodReadCount(), 1);
}

} // namespace
} // namespace kyr
