/*
 * Tests DataLog::Append against a temporary base folder, using a fake clock and a comma-decimal
 * format. Each tick writes one line to a day file named year-month-day without leading zeros, and
 * the banner is added only when the file is made. The cases cover continuing an earlier run's
 * file, cutting off a partial line, the change of day at midnight, a deleted file, a folder that
 * cannot be made and a full disk.
 */
#include "app/monitor/data_log.h"

#include "comma_decimal_format.h"
#include "expect_in_out_error.h"
#include "support/fake_clock.h"
#include "support/private_mount.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kyr {
namespace {

using test::ExpectInOutError;

// This is the banner expected at the top of a new day file: a title, the date with dots between
// day, month and year, a blank line and the header for all four monitors, each ended by CR LF.
QByteArray Banner(const char *date)
{
    return QByteArray("KyrGraph Data File\r\n"
                      "Date:  ")
        + date
        + "\r\n"
          "\r\n"
          "Time;Kyr1 Voltage;Kyr1 Range;Kyr1 Activity;Kyr1 Units;Kyr2 Voltage;Kyr2 Range;Kyr2 Activity;Kyr2 Units;"
          "Kyr3 Voltage;Kyr3 Range;Kyr3 Activity;Kyr3 Units;Kyr4 Voltage;Kyr4 Range;Kyr4 Activity;Kyr4 Units\r\n";
}

const QByteArray Banner1Jan2025 = Banner("01.01.2025");

class DataLogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // Only monitor 2 is enabled, so a line holds the time followed by its four fields;
        // disabled monitors add nothing to the line.
        TDeviceRecord &device = m_devices.Device(2);
        device.Enabled = 1;
        device.Voltage = 1.2345;
        device.Range = 2;
        device.Activity = 0.000012345;
        device.Units.SetText(u"µCi/m³");
    }

    // Below a temporary folder, as the real base lies below the home folder.
    QString BasePath() const { return m_root.filePath(QStringLiteral("Halvek/KyrGraph")); }
    QString DayFile(const char *name) const { return m_log.DirectoryPath() + QLatin1StringView(name); }

    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        // A missing file reads as marker text, so a failed expectation shows that marker rather
        // than an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_root;
    test::FakeClock m_clock;
    Devices m_devices;
    // Members are built in declaration order, so m_root already exists when BasePath is taken
    // here.
    DataLog m_log{BasePath(), m_clock, test::CommaDecimalFormat()};
};

TEST_F(DataLogTest, FirstTickMakesFoldersAndDayFileThenLaterTicksAppendOneLineEach)
{
    m_clock.Set(2025, 1, 1, 0, 0, 1);
    m_log.Append(m_devices);
    m_clock.Set(2025, 1, 1, 0, 0, 2);
    m_devices.Device(2).Voltage = -0.5;
    m_log.Append(m_devices);

    // With the comma-decimal format, 1.2345 appears as 1,23 and 0.000012345 as 1,23E-5. The second
    // tick appends to the same file and writes no second banner.
    EXPECT_EQ(Contents(DayFile("2025-1-1.txt")),
              Banner1Jan2025
                  + "00:00:01;1,23;2;1,23E-5;\xB5"
                    "Ci;\r\n"
                    "00:00:02;-0,5;2;1,23E-5;\xB5"
                    "Ci;\r\n");
}

TEST_F(DataLogTest, AFileOfAnEarlierRunIsContinuedWithoutBanner)
{
    // The folder and the earlier run's file exist before the first Append, so the log continues
    // that file and adds no banner.
    ASSERT_TRUE(QDir().mkpath(m_log.DirectoryPath()));
    Write(DayFile("2025-1-1.txt"), "earlier\r\n");
    m_devices.Device(2).Enabled = 0;
    m_clock.Set(2025, 1, 1, 9, 30, 0);
    m_log.Append(m_devices);
    EXPECT_EQ(Contents(DayFile("2025-1-1.txt")), "earlier\r\n09:30:00;\r\n");
}

// A run killed in the middle of a write may leave the start of a line behind; the next line
// must not run into it.
TEST_F(DataLogTest, AnUnfinishedLineOfAnEarlierRunIsCutOffBeforeTheNextLine)
{
    struct Case
    {
        const char *name;
        QByteArray before;
        QByteArray after;
    };
    // Whatever follows the last CR LF is removed, including a line that lacks only its LF. Text
    // that has no line break at all is kept, and the new line joins onto it.
    const Case cases[] = {
        {"a line cut short", "earlier\r\n09:29:5", "earlier\r\n09:30:00;\r\n"},
        {"a line that lacks only its line feed", "earlier\r\n09:29:59;\r", "earlier\r\n09:30:00;\r\n"},
        {"text without a line break, not ours", "foreign", "foreign09:30:00;\r\n"},
    };
    ASSERT_TRUE(QDir().mkpath(m_log.DirectoryPath()));
    m_devices.Device(2).Enabled = 0;
    m_clock.Set(2025, 1, 1, 9, 30, 0);
    // The clock stays at 09:30:00; each case first overwrites the file with its own earlier
    // contents.
    for (const Case &each : cases) {
        Write(DayFile("2025-1-1.txt"), each.before);
        m_log.Append(m_devices);
        EXPECT_EQ(Contents(DayFile("2025-1-1.txt")), each.after) << each.name;
    }
}

TEST_F(DataLogTest, TheFirstTickAfterMidnightStartsTheNextDayFile)
{
    m_devices.Device(2).Enabled = 0;
    // One second apart across midnight, the two ticks land in two files, each with a banner dated
    // by its own day.
    m_clock.Set(2024, 12, 31, 23, 59, 59);
    m_log.Append(m_devices);
    m_clock.Set(2025, 1, 1, 0, 0, 0);
    m_log.Append(m_devices);

    EXPECT_EQ(Contents(DayFile("2024-12-31.txt")), Banner("31.12.2024") + "23:59:59;\r\n");
    EXPECT_EQ(Contents(DayFile("2025-1-1.txt")), Banner1Jan2025 + "00:00:00;\r\n");
}

TEST_F(DataLogTest, ADayFileDeletedMeanwhileIsMadeAgainWithItsBanner)
{
    m_devices.Device(2).Enabled = 0;
    m_clock.Set(2025, 1, 1, 10, 0, 0);
    m_log.Append(m_devices);
    // The log must not assume that its file is still there after the first tick.
    ASSERT_TRUE(QFile::remove(DayFile("2025-1-1.txt")));
    m_clock.Set(2025, 1, 1, 10, 0, 1);
    m_log.Append(m_devices);
    EXPECT_EQ(Contents(DayFile("2025-1-1.txt")), Banner1Jan2025 + "10:00:01;\r\n");
}

TEST_F(DataLogTest, AFolderThatCannotBeMadeFailsTheTickAndTheNextTickTriesAgain)
{
    ASSERT_TRUE(QDir().mkpath(BasePath()));
    const QString blocker = BasePath() + QStringLiteral("/data");
    // A plain file takes the place of the log's data folder, so the folder cannot be made.
    Write(blocker, "not a folder");
    m_clock.Set(2025, 1, 1, 10, 0, 0);
    ExpectInOutError([&] { m_log.Append(m_devices); }, "I/O error 17");

    // Once the blocker is gone, the same log makes the folder and a fresh day file on its next
    // tick.
    ASSERT_TRUE(QFile::remove(blocker));
    m_log.Append(m_devices);
    EXPECT_TRUE(Contents(DayFile("2025-1-1.txt")).startsWith(Banner1Jan2025));
}

TEST_F(DataLogTest, ALineThatDoesNotFitIsLostWhole)
{
    ASSERT_TRUE(QDir().mkpath(m_log.DirectoryPath()));
    std::string whyNot;
    // Mounts a 64 KiB private file system over the log folder; the test is skipped without the
    // rights to do so.
    const auto tiny = test::PrivateMount::MakeTiny(m_log.DirectoryPath(), 64 * 1024, whyNot);
    if (!tiny)
        GTEST_SKIP() << "needs root for a small private file system: " << whyNot;
    // Ten bytes short of a full page: the next line fits only in part.
    const QByteArray earlier = Banner1Jan2025 + QByteArray(4096 - 10 - Banner1Jan2025.size() - 2, 'x') + "\r\n";
    Write(DayFile("2025-1-1.txt"), earlier);
    test::FillFileSystem(m_log.DirectoryPath());

    m_clock.Set(2025, 1, 1, 10, 0, 0);
    ExpectInOutError([&] { m_log.Append(m_devices); }, "Disk full");
    // The full disk fails the tick, and the file keeps its earlier bytes exactly, with no part of
    // the new line.
    EXPECT_EQ(Contents(DayFile("2025-1-1.txt")), earlier);

    // On the next day the new file cannot be made either, and nothing is left behind.
    m_clock.Set(2025, 1, 2, 0, 0, 0);
    ExpectInOutError([&] { m_log.Append(m_devices); }, "Disk full");
    EXPECT_FALSE(QFile::exists(DayFile("2025-1-2.txt"))) << "a day file without its banner would stay so";
}

} // namespace
} // namespace kyr
