// A writer killed at any moment leaves whole files: the settings file is the old or the new one,
// the day file holds its banner and whole lines. A child process writes in a loop and is killed
// with SIGKILL after a random delay, many times over.
#include "app/monitor/data_log.h"
#include "app/monitor/log_line.h"
#include "app/monitor/settings_file.h"
#include "ordinary_user.h"
#include "platform/code_page.h"
#include "support/fake_clock.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace kyr {
namespace {

constexpr int kKills = 200;
// Long enough for a child to be well into its loop, short enough for 200 rounds in a second or so.
constexpr int kLongestDelayMicroseconds = 4000;

// Runs `writeForever` in a child process, kills it a random delay after the child has called the
// `started` it is given, then runs `check`; as many rounds as kKills. The child never returns from
// writeForever on its own. The delay counts from `started`, not from the fork, so that a busy
// machine, which may run the child late, still has the kills land while it writes.
using Writer = std::function<void(int round, const std::function<void()> &started)>;
void KillRepeatedly(const Writer &writeForever, const std::function<void(int round)> &check)
{
    std::mt19937 random(16);
    std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);
    for (int round = 0; round < kKills && !testing::Test::HasFatalFailure(); ++round) {
        int startedPipe[2];
        ASSERT_EQ(::pipe(startedPipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(startedPipe[0]);
            const auto started = [&] {
                if (startedPipe[1] < 0)
                    return;
                const char ready = 1;
                if (::write(startedPipe[1], &ready, 1) != 1)
                    ::_exit(1);
                ::close(startedPipe[1]);
                startedPipe[1] = -1;
            };
            try {
                writeForever(round, started);
            } catch (...) {
            }
            ::_exit(1); // a writer that stops by itself fails the round below
        }
        ::close(startedPipe[1]);
        char ready = 0;
        while (::read(startedPipe[0], &ready, 1) < 0 && errno == EINTR) {}
        ::close(startedPipe[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped in round " << round;
        check(round);
    }
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

QByteArray TableImage(const Devices &devices)
{
    const auto bytes = std::as_bytes(devices.Records());
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

Devices TaggedDevices(const char16_t *tag)
{
    Devices devices;
    for (TDeviceRecord &device : devices.Records()) {
        device.Tag.SetText(tag);
        device.Voltage = 1.5;
    }
    return devices;
}

struct SaveRoute
{
    const char *name;
    mode_t folderMode; // a folder its owner may not write to makes the save write in place
};

class KilledSettingsSaveTest : public testing::TestWithParam<SaveRoute>
{};

TEST_P(KilledSettingsSaveTest, TheSettingsFileIsAlwaysTheOldOrTheNewOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Device.set"));
    const Devices oldDevices = TaggedDevices(u"old");
    const Devices newDevices = TaggedDevices(u"new");
    WriteSettingsFile(path, oldDevices);
    const bool dropRights = GetParam().folderMode != 0700;
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), GetParam().folderMode), 0);

    int oldSeen = 0;
    int newSeen = 0;
    KillRepeatedly(
        [&](int, const std::function<void()> &started) {
            std::string whyNot;
            if (dropRights && !test::DropToOrdinaryUser(whyNot))
                return;
            started();
            for (;;) {
                WriteSettingsFile(path, newDevices);
                WriteSettingsFile(path, oldDevices);
            }
        },
        [&](int round) {
            const QByteArray found = Contents(path);
            oldSeen += found == TableImage(oldDevices);
            newSeen += found == TableImage(newDevices);
            ASSERT_TRUE(found == TableImage(oldDevices) || found == TableImage(newDevices))
                << "round " << round << ": " << found.size() << " bytes";
        });
    ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
    // Both files were found, so the kills landed while saves were going on.
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

INSTANTIATE_TEST_SUITE_P(Routes, KilledSettingsSaveTest,
                         testing::Values(SaveRoute{"ThroughATemporaryFile", 0700}, SaveRoute{"InPlace", 0500}),
                         [](const testing::TestParamInfo<SaveRoute> &info) { return info.param.name; });

TEST(KilledDataLogTest, TheDayFileHoldsItsBannerAndWholeLinesOnly)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const FormatSettings format = FormatSettings::Posix();
    test::FakeClock clock;
    DataLog log(root.filePath(QStringLiteral("Halvek/KyrGraph")), clock, format);
    Devices devices = TaggedDevices(u"");
    devices.Device(1).Enabled = 1;
    devices.Device(1).Units.SetText(u"Bq/m³");

    // Round r logs on day r + 1 of 2025, second after second from midnight on.
    const auto timeOf = [](int round, int second) { return EncodeDate(2025, 1, 1) + round + second / 86400.0; };
    const auto lines = [&](int round, int from, int to) {
        QString text;
        for (int second = from; second < to; ++second)
            text += LogLine(devices, timeOf(round, second), format);
        return ToCp1252(text);
    };
    constexpr int kParentsLine = 86399;

    int roundsWithLines = 0;
    KillRepeatedly(
        // Every other round counts the delay from the first line written, so that, however busy
        // the machine, half the kills land while lines follow one another; the others may land
        // while the file and its banner are made.
        [&](int round, const std::function<void()> &started) {
            if (round % 2 == 0)
                started();
            for (int second = 0;; ++second) {
                clock.now = timeOf(round, second % kParentsLine);
                log.Append(devices);
                started();
            }
        },
        [&](int round) {
            const QString path = log.DirectoryPath() + DayFileName(timeOf(round, 0));
            // The next run of the program continues the file.
            clock.now = timeOf(round, kParentsLine);
            log.Append(devices);

            const QByteArray found = Contents(path);
            const QByteArray banner = ToCp1252(DayFileBanner(timeOf(round, 0), format));
            ASSERT_TRUE(found.startsWith(banner)) << "round " << round << ": " << found.left(80).toStdString();
            const int written = static_cast<int>(found.mid(banner.size()).count("\r\n")) - 1;
            roundsWithLines += written > 0;
            EXPECT_EQ(found, banner + lines(round, 0, written) + lines(round, kParentsLine, kParentsLine + 1))
                << "round " << round;
        });
    // The rounds timed from the first line always find lines; fewer means the writer wrote none.
    // The rounds timed from the start may find none at all on a slow machine.
    EXPECT_GE(roundsWithLines, kKills / 2) << "the kills should land while lines are written";
}

} // namespace
} // namespace kyr
