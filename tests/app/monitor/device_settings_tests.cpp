/*
 * Tests DeviceSettings, which loads and saves the Devices table as settings/Device.set below the
 * base folder, using a fake view and chart resetter. Loading with no file tells the user once and
 * shows the defaults. Saving takes the controls into the records, writes the file and resets the
 * charts. Failures raise input/output errors, and then the view gets nothing and the charts are
 * left alone.
 */
#include "app/monitor/device_settings.h"

#include "app/monitor/settings_file.h"
#include "expect_in_out_error.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace kyr {
namespace {

using test::ExpectInOutError;

// The setup page: controls as the user left them, and a record of what the settings showed.
class FakeSettingsView : public SettingsView
{
public:
    // Monitors are numbered from 1 but stored from index 0; at() throws for a number outside the
    // array.
    DeviceSetup SetupControls(int number) const override { return controls.at(number - 1); }
    // Calls are recorded by monitor number, so a test can check which monitors were shown, or that
    // none were.
    void ShowSetupControls(int number, const DeviceSetup &setup) override { shown[number] = setup; }
    void ShowSettingsMissing() override { ++missingMessages; }

    std::array<DeviceSetup, Devices::Count> controls;
    std::map<int, DeviceSetup> shown;
    int missingMessages = 0;
};

class FakeChartResetter : public ChartResetter
{
public:
    void Setcharts() override { ++calls; }

    int calls = 0;
};

class DeviceSettingsTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    // Below a temporary folder, as the real base lies below the home folder.
    QString BasePath() const { return m_root.filePath(QStringLiteral("Halvek/KyrGraph/")); }

    // Each call builds a new DeviceSettings over the same records, view and charts, so the only
    // state between calls lives in those objects and in the file.
    DeviceSettings Settings() { return DeviceSettings(BasePath(), m_devices, m_view, m_charts); }

    void WriteSettingsBytes(const QByteArray &bytes)
    {
        // The settings folder must exist before QFile can open the file for writing.
        ASSERT_TRUE(QDir().mkpath(BasePath() + QStringLiteral("settings")));
        QFile file(Settings().FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir m_root;
    Devices m_devices;
    FakeSettingsView m_view;
    FakeChartResetter m_charts;
};

TEST_F(DeviceSettingsTest, SettingsFileLivesInTheSettingsFolder)
{
    EXPECT_EQ(Settings().FilePath(), BasePath() + QStringLiteral("settings/Device.set"));
}

TEST_F(DeviceSettingsTest, WithoutAFileTheUserIsToldOnceAndTheDefaultsAreShown)
{
    Settings().Load();

    EXPECT_EQ(m_view.missingMessages, 1);
    for (int number = 1; number <= Devices::Count; ++number) {
        const DeviceSetup expected{number == 1, QStringLiteral("192.168.1.24%1").arg(number),
                                   QStringLiteral("TM%1").arg(number), 0};
        EXPECT_EQ(m_view.shown.at(number), expected) << number;
    }
    EXPECT_EQ(m_charts.calls, 1);
    // Load makes no folders: even the top folder below the temporary root must be absent.
    EXPECT_FALSE(QFile::exists(m_root.filePath(QStringLiteral("Halvek")))) << "nothing is written before a save";
}

TEST_F(DeviceSettingsTest, SaveThenLoadRestoresSettingsAndReadings)
{
    // The controls include an empty address, a host with a port, a tag containing €, which the
    // code page holds, and chart unit -1. All of them must come back unchanged.
    m_view.controls = {{{true, QStringLiteral("10.0.0.1"), QStringLiteral("North"), 2},
                        {false, QStringLiteral("kyr-2.lab:8080"), QString(), 1},
                        {true, QStringLiteral("127.0.0.1"), QStringLiteral("Hall €"), -1},
                        {false, QString(), QStringLiteral("x"), 0}}};
    TDeviceRecord &device3 = m_devices.Device(3);
    device3.Units.SetText(u"Bq/m³");
    device3.Voltage = 1.2345;
    device3.Activity = 4.5e-6;
    // The readings are not on the setup page, yet they sit in the same records, so the file must
    // carry them through the round trip.
    device3.Range = -2;
    Settings().Save();
    EXPECT_EQ(m_charts.calls, 1);
    // The file is exactly the table image: SettingsFileSize bytes.
    EXPECT_EQ(QFile(Settings().FilePath()).size(), SettingsFileSize);

    Devices loaded;
    FakeSettingsView loadedView;
    FakeChartResetter loadedCharts;
    // Fresh records, view and charts show that the values come from the file and not from shared
    // objects.
    DeviceSettings(BasePath(), loaded, loadedView, loadedCharts).Load();
    EXPECT_EQ(loadedView.missingMessages, 0);
    for (int number = 1; number <= Devices::Count; ++number)
        EXPECT_EQ(loadedView.shown.at(number), m_view.controls.at(number - 1)) << number;
    EXPECT_EQ(loaded.Device(3).Units.Text(), u"Bq/m³");
    EXPECT_EQ(loaded.Device(3).Voltage, 1.2345);
    EXPECT_EQ(loaded.Device(3).Activity, 4.5e-6);
    EXPECT_EQ(loaded.Device(3).Range, -2);
    EXPECT_EQ(loaded.Device(1).Enabled, 1);
    EXPECT_EQ(loadedCharts.calls, 1);
}

TEST_F(DeviceSettingsTest, SaveCutsLongTextsAndReplacesWhatTheCodePageLacks)
{
    // The 34-character address keeps its first 30 characters and the 12-character tag its first
    // 10. Cyrillic letters and Ω become '?', while ³ stays.
    m_view.controls[0]
        = {true, QStringLiteral("0123456789012345678901234567890123"), QStringLiteral("Tag-ABCDEFGH"), 1};
    m_view.controls[1] = {true, QStringLiteral("кир.lab"), QStringLiteral("Ω ³"), 0};
    Settings().Save();

    EXPECT_EQ(m_devices.Device(1).IPAddress.Text(), u"012345678901234567890123456789");
    EXPECT_EQ(m_devices.Device(1).Tag.Text(), u"Tag-ABCDEF");
    EXPECT_EQ(m_devices.Device(2).IPAddress.Text(), u"???.lab");
    EXPECT_EQ(m_devices.Device(2).Tag.Text(), u"? ³");
    // Save does not send the cut texts back to the view.
    EXPECT_TRUE(m_view.shown.empty()) << "the edits keep showing the full texts";
}

TEST_F(DeviceSettingsTest, SaveMakesTheMissingFolders)
{
    ASSERT_FALSE(QFile::exists(m_root.filePath(QStringLiteral("Halvek"))));
    Settings().Save();
    EXPECT_TRUE(QFile::exists(Settings().FilePath()));
}

TEST_F(DeviceSettingsTest, AFailedSaveKeepsTheControlValuesAndLeavesTheChartsAlone)
{
    // The base folder's grandparent is never made, so its absence fails the save.
    const QString base = m_root.filePath(QStringLiteral("gone/Halvek/KyrGraph/"));
    m_view.controls[3] = {true, QStringLiteral("127.0.0.4"), QStringLiteral("Four"), 2};
    // The save fails with "File not found", yet the records already hold the control values. The
    // controls are therefore copied in before writing, and the charts are not reset after a
    // failure.
    ExpectInOutError([&] { DeviceSettings(base, m_devices, m_view, m_charts).Save(); }, "File not found");
    EXPECT_EQ(m_devices.Device(4).IPAddress.Text(), u"127.0.0.4");
    EXPECT_EQ(m_devices.Device(4).ChartUnit, 2);
    EXPECT_EQ(m_charts.calls, 0);
}

TEST_F(DeviceSettingsTest, AFailedLoadKeepsTheRecordsReadAndLeavesControlsAndChartsAlone)
{
    Devices saved;
    saved.ApplyDefaultSettings();
    saved.Device(1).Tag.SetText(u"First");
    const auto image = std::as_bytes(saved.Records());
    // The file holds only the first 100 bytes of a default table whose first tag is "First".
    WriteSettingsBytes(QByteArray(reinterpret_cast<const char *>(image.data()), 100));

    ExpectInOutError([&] { Settings().Load(); }, "Read beyond end of file");
    // Load fails with "Read beyond end of file". Monitor 1 still has the tag that was read,
    // monitor 2 keeps its empty tag, no controls are shown and the charts are not reset.
    EXPECT_EQ(m_devices.Device(1).Tag.Text(), u"First");
    EXPECT_EQ(m_devices.Device(2).Tag.Text(), u"");
    EXPECT_TRUE(m_view.shown.empty());
    EXPECT_EQ(m_view.missingMessages, 0);
    EXPECT_EQ(m_charts.calls, 0);
}

} // namespace
} // namespace kyr
