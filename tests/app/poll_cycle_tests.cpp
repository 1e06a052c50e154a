/*
 * Drives PollCycle through the fixture with hand-fed reply texts instead of network traffic.
 * GetTimerTimer is the poll tick, and TakeReply stands for a reply arriving for one monitor. Each
 * test then reads back the reply boxes, the device readings and the cycle's counters. Readings are
 * parsed from the lines the box displays, so how the box wraps decides whether a reply parses.
 */
#include "poll_cycle_fixture.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

using test::DeviceReadings;
using test::PollCycleTest;
using test::ResetState;
using test::Sentinel;

const QString GoodReply = QStringLiteral(R"({"Device":"TM-2","Voltage":1.25,"Range":3,"Activity":0.004,"Units":1})");
const QString GoodReplyFlattened =
    QStringLiteral("Device: TM-2\r\nVoltage: 1.25\r\nRange: 3\r\nActivity: 0.004\r\nUnits: 1");
// What GoodReply sets; the chart unit is not the reply's business.
const DeviceReadings GoodReadings{1.25, 3, 0.004, QStringLiteral("Bq/m³"), Sentinel.chartUnit};

TEST_F(PollCycleTest, TickEmptiesEveryBoxSkipsDisabledMonitorsAndPlotsOnce)
{
    for (test::FakeReplyBox &box : boxes_)
        box.SetText(QStringLiteral("last poll"));
    // Device 3 gets an address but stays disabled, so the tick must skip it rather than poll any
    // device that has an address.
    devices_.Device(3).IPAddress.SetText(u"127.0.0.1:1");

    cycle_.GetTimerTimer();

    for (int number = 1; number <= Devices::Count; ++number) {
        EXPECT_EQ(Box(number).Text(), QString()) << "box " << number;
        EXPECT_EQ(Readings(number), Sentinel) << "device " << number;
    }
    // The plotter runs once per tick, not once per monitor.
    EXPECT_EQ(plotter_.calls, 1);
}

TEST_F(PollCycleTest, ReceivedReplyIsShownFlattenedAndParsedFromTheBox)
{
    cycle_.TakeReply(2, GoodReply);

    EXPECT_EQ(Box(2).Text(), GoodReplyFlattened);
    EXPECT_EQ(Readings(2), GoodReadings);
    EXPECT_EQ(cycle_.GoodReadCount(), 1);
}

TEST_F(PollCycleTest, ParseReadsTheLinesAsTheBoxWrapsThem)
{
    test::FakeReplyBox narrowBox(10);
    PollCycle cycle(devices_, client_, FormatSettings::Posix(), {&narrowBox, &boxes_[1], &boxes_[2], &boxes_[3]},
                    errorLabel_, plotter_);

    cycle.TakeReply(1, GoodReply); // "Device: TM-2" takes two lines of the narrow box

    EXPECT_EQ(narrowBox.Text(), GoodReplyFlattened);
    // The wrapped lines do not parse, so the readings stay at the sentinel. The reply still counts
    // as a good read: the count is of received replies, not of parsed ones.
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
{
};

// Only the two error texts, exactly, stand for failures, and taking them in counts nothing:
// the failed GET behind "Get Error" was counted when it happened.
TEST_P(ReplyTextTest, ErrorTextsAreErrorsAnythingElseIsAReceivedReply)
{
    const ReplyTextCase &test = GetParam();
    // A marker caption that must survive, showing that taking in an error text leaves the error
    // label alone.
    errorLabel_.caption = QStringLiteral("before");

    cycle_.TakeReply(4, test.reply);

    EXPECT_EQ(Box(4).Text(), test.reply);
    EXPECT_EQ(Readings(4), test.readings);
    EXPECT_EQ(cycle_.GoodReadCount(), test.goodReads);
    EXPECT_EQ(cycle_.RecentErrorCount(), 0);
    EXPECT_EQ(cycle_.GetErrorCount(), 0);
    EXPECT_EQ(errorLabel_.caption, QStringLiteral("before"));
}

// "Connect Error" resets the readings to ResetState and "Get Error" leaves them. Any other text,
// even one differing only by case or a trailing space, is a received reply and counts once.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTextTest,
    testing::Values(ReplyTextCase{"ConnectError", QStringLiteral("Connect Error"), ResetState, 0},
                    ReplyTextCase{"GetError", QStringLiteral("Get Error"), Sentinel, 0},
                    ReplyTextCase{"OtherCase", QStringLiteral("get error"), Sentinel, 1},
                    ReplyTextCase{"TrailingSpace", QStringLiteral("Connect Error "), Sentinel, 1},
                    ReplyTextCase{"EmptyBody", QString(), Sentinel, 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PollCycleTest, GoodReadCountStartsOverAfterSixtyReplies)
{
    // 1 + reply % Devices::Count cycles through device numbers 1 to Count, so every monitor takes
    // replies.
    for (int reply = 1; reply <= 60; ++reply)
        cycle_.TakeReply(1 + reply % Devices::Count, GoodReply);
    EXPECT_EQ(cycle_.GoodReadCount(), 60);

    // Sentinel readings on device 1 make the parse of the 61st reply visible.
    SetReadings(devices_.Device(1), Sentinel);
    cycle_.TakeReply(1, GoodReply);
    // The 61st reply sets the count back to 0 instead of counting to 61, and the next reply counts
    // as 1.
    EXPECT_EQ(cycle_.GoodReadCount(), 0);
    EXPECT_EQ(Readings(1), GoodReadings); // the 61st reply is parsed as any other

    cycle_.TakeReply(1, QString());
    EXPECT_EQ(cycle_.GoodReadCount(), 1);
}

} // namespace
} // namespace kyr
