/*
 * Checks that EventLoopHeartbeat, given a file path, reports event loop hold-ups: a timer handler
 * blocks for 600 ms during a 2.5 s loop run. The report must then hold two lines of two fields,
 * the first with a second field of at least 590 and the other below it.
 */
#include "platform/event_loop_heartbeat.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace kyr {
namespace {

using namespace std::chrono_literals;

// Reads the report as lines, dropping empty pieces such as the one after a final newline; a file
// that cannot be opened gives an empty list.
QList<QByteArray> ReportLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

// A handler that holds the event loop up shows as the worst delay of the second it happened in.
TEST(EventLoopHeartbeatTest, ReportsTheLongestHoldUpOfEachSecond)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("latency.txt"));
    EventLoopHeartbeat heartbeat(path);

    QEventLoop loop;
    QTimer::singleShot(200ms, [] { std::this_thread::sleep_for(600ms); });
    QTimer::singleShot(2500ms, &loop, &QEventLoop::quit);
    loop.exec();

    const QList<QByteArray> lines = ReportLines(path);
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    const QList<QByteArray> first = lines[0].split(' ');
    ASSERT_EQ(first.size(), 2);
    EXPECT_GE(first[0].toDouble(), 1.0);
    EXPECT_GE(first[1].toInt(), 590) << "the 600 ms hold-up";
    EXPECT_LT(lines[1].split(' ').value(1).toInt(), 590) << "a second without a hold-up";
}

} // namespace
} // namespace kyr
