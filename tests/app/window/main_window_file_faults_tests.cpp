// The main window when its files fail under it: the disk holding the log fills up and gets room
// again, the settings folder turns read-only while the window is being closed.
#include "app/monitor/fixed_names.h"
#include "app/monitor/log_line.h"
#include "main_window_fixture.h"
#include "message_box_driver.h"
#include "platform/code_page.h"
#include "platform/format_settings.h"
#include "support/private_mount.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace kyr {
namespace {

using test::MainWindowTest;
using test::MessageBoxDriver;

constexpr int kShortInterval = 1; // ms
constexpr int kPatience = 10000; // ms; only reached when the test fails

class MainWindowFileFaultsTest : public MainWindowTest
{
protected:
    QString DataDirectory() const { return SubDirPath(BasePath(), DataDir); }
    QString DayFile() const { return DataDirectory() + DayFileName(m_clock.now); }

    QByteArray DayFileBytes() const
    {
        QFile file(DayFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The lines logged so far; fails the test unless the day file is missing or its banner and
    // whole lines, all of them the line of the fixed clock.
    int LoggedLines() const
    {
        const FormatSettings format = FormatSettings::Posix();
        const QByteArray banner = ToCp1252(DayFileBanner(m_clock.now, format));
        const QByteArray line = ToCp1252(LogLine(m_window->DeviceTable(), m_clock.now, format));
        const QByteArray found = DayFileBytes();
        if (found.isEmpty())
            return 0; // not logged yet
        const int lines = static_cast<int>((found.size() - banner.size()) / line.size());
        EXPECT_EQ(found, banner + line.repeated(lines)) << "the day file holds a broken line";
        return lines;
    }
};

TEST_F(MainWindowFileFaultsTest, ADiskThatFillsUpIsReportedOnceAndLoggingResumesWithWholeLines)
{
    ASSERT_TRUE(QDir().mkpath(DataDirectory()));
    std::string whyNot;
    const auto tiny = test::PrivateMount::MakeTiny(DataDirectory(), 64 * 1024, whyNot);
    if (!tiny)
        GTEST_SKIP() << "needs root for a small private file system: " << whyNot;
    Devices devices = QuietDevices();
    devices.Device(2).Enabled = 1;
    devices.Device(2).Voltage = 1.25;
    WriteSettings(devices);
    m_clock.Set(2025, 6, 1, 12, 0, 0);
    TfrmMain &window = OpenWindow();
    Find<QTimer>(QStringLiteral("GetTimer")).stop();
    auto &saveTimer = Find<QTimer>(QStringLiteral("SaveTimer"));
    saveTimer.setInterval(kShortInterval);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return LoggedLines() >= 3; }, kPatience));

    int linesWhenFull = -1;
    MessageBoxDriver driver([&](QMessageBox &box) {
        linesWhenFull = LoggedLines();
        ASSERT_TRUE(QFile::remove(DataDirectory() + QStringLiteral("filler")));
        // The log timer ticks on behind the box and finds room again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return LoggedLines() >= linesWhenFull + 3; }, kPatience));
        box.button(QMessageBox::Ok)->click();
    });
    // The lines go on filling the last page of the day file, until one fits only in part.
    test::FillFileSystem(DataDirectory());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return linesWhenFull >= 0 && QApplication::activeModalWidget() == nullptr; }, kPatience));
    saveTimer.stop();
    QTest::qWait(10 * kShortInterval);

    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen().front().text, QStringLiteral("Disk full."));
    EXPECT_EQ(driver.Seen().front().icon, QMessageBox::Critical);
    EXPECT_GT(LoggedLines(), linesWhenFull);
}

TEST_F(MainWindowFileFaultsTest, ASettingsFolderThatTurnsReadOnlyDuringTheCloseKeepsTheWindowAndTheFile)
{
    WriteSettings(QuietDevices());
    const QByteArray before = SettingsBytes();
    TfrmMain &window = OpenWindow();
    Find<QTimer>(QStringLiteral("GetTimer")).stop();
    window.show();
    Find<QLineEdit>(QStringLiteral("TagKyr1")).setText(QStringLiteral("Changed"));

    std::unique_ptr<test::PrivateMount> readOnly;
    std::string whyNot;
    MessageBoxDriver driver([&](QMessageBox &box) {
        if (box.standardButtons() & QMessageBox::Yes) {
            readOnly = test::PrivateMount::MakeReadOnly(SubDirPath(BasePath(), SettingsDir), whyNot);
            box.button(QMessageBox::Yes)->click();
        } else {
            box.button(QMessageBox::Ok)->click();
        }
    });
    window.close();
    if (!readOnly)
        GTEST_SKIP() << "needs root for a read-only mount: " << whyNot;

    ASSERT_EQ(driver.Seen().size(), 2u);
    EXPECT_EQ(driver.Seen()[0].text, QStringLiteral("Exit Kyr Graph?"));
    EXPECT_EQ(driver.Seen()[1].text, QStringLiteral("File access denied."));
    EXPECT_EQ(driver.Seen()[1].icon, QMessageBox::Critical);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_TRUE(Find<QTimer>(QStringLiteral("SaveTimer")).isActive()) << "logging goes on";
}

} // namespace
} // namespace kyr
