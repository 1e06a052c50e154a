// The main window's settings: loaded when it is made, saved on Save and when leaving is confirmed.
#include "app/monitor/fixed_names.h"
#include "app/monitor/settings_file.h"
#include "app/window/message_dialog.h"
#include "main_window_fixture.h"
#include "message_box_driver.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string_view>

namespace kyr {
namespace {

using test::MainWindowTest;
using test::MessageBoxDriver;

class MainWindowSettingsTest : public MainWindowTest
{
protected:
    // Reads monitor n's setup back from its four controls: the checkbox state, the address text,
    // the tag text, and the chart-unit combo's index, which is -1 when nothing is chosen.
    DeviceSetup Shown(int n)
    {
        return DeviceSetup{Find<QCheckBox>(QStringLiteral("cb_Kyr%1").arg(n)).isChecked(),
                           Find<QLineEdit>(QStringLiteral("IPKyr%1").arg(n)).text(),
                           Find<QLineEdit>(QStringLiteral("TagKyr%1").arg(n)).text(),
                           Find<QComboBox>(QStringLiteral("cbKyr%1").arg(n)).currentIndex()};
    }

    void ExpectDesignedControls()
    {
        for (int n = 1; n <= Devices::Count; ++n) {
            EXPECT_EQ(Shown(n),
                      (DeviceSetup{false, QStringLiteral("192.168.1.24%1").arg(n), QStringLiteral("TM%1").arg(n), 0}))
                << "device " << n;
        }
    }

    // A file where the settings folder belongs: no save can write there.
    void BlockSettingsFolder()
    {
        // BasePath ends in a separator and SubDirPath keeps one, so chopped(1) drops it and the
        // blocker file takes the folder's own name.
        const QString settingsDir = SubDirPath(BasePath(), SettingsDir);
        ASSERT_TRUE(QDir(settingsDir).removeRecursively());
        // Opening for writing creates an empty file, which closes when blocker leaves scope.
        QFile blocker(settingsDir.chopped(1));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    Devices SavedDevices()
    {
        Devices saved;
        ReadSettingsFile(SettingsPath(), saved);
        return saved;
    }
};

TEST_F(MainWindowSettingsTest, SettingsFileIsShownInTheSetupControls)
{
    Devices devices = QuietDevices();
    devices.Device(1).Enabled = 1;
    devices.Device(3).Enabled = 7; // any non-zero byte means enabled
    devices.Device(2).ChartUnit = -1;
    WriteSettings(devices);

    OpenWindow();

    // The chart units come from QuietDevices (0, 1, 2, 1), except monitor 2, whose unit was set to
    // -1.
    EXPECT_EQ(Shown(1), (DeviceSetup{true, "127.0.0.1:1", "Q1", 0}));
    EXPECT_EQ(Shown(2), (DeviceSetup{false, "127.0.0.1:1", "Q2", -1}));
    EXPECT_EQ(Find<QComboBox>(QStringLiteral("cbKyr2")).currentText(), QString());
    EXPECT_EQ(Shown(3), (DeviceSetup{true, "127.0.0.1:1", "Q3", 2}));
    EXPECT_EQ(Shown(4), (DeviceSetup{false, "127.0.0.1:1", "Q4", 1}));
}

TEST_F(MainWindowSettingsTest, SaveTakesTheControlsIntoTheSettingsFile)
{
    WriteSettings(QuietDevices());
    OpenWindow();
    const QString longAddress = QStringLiteral("monitor-in-the-north-wing.example:8080"); // 38 characters
    Find<QCheckBox>(QStringLiteral("cb_Kyr2")).setChecked(true);
    Find<QLineEdit>(QStringLiteral("IPKyr1")).setText(longAddress);
    Find<QLineEdit>(QStringLiteral("TagKyr1")).setText(QStringLiteral("North wing A"));
    Find<QComboBox>(QStringLiteral("cbKyr3")).setEditText(QStringLiteral("furlongs"));
    Find<QComboBox>(QStringLiteral("cbKyr4")).setEditText(QStringLiteral("kCi/m³"));

    Find<QPushButton>(QStringLiteral("btnSave")).click();

    const Devices saved = SavedDevices();
    // The address is cut to its first 30 characters and the tag "North wing A" to "North wing",
    // its first 10.
    EXPECT_EQ(saved.Device(1).IPAddress.Text(), longAddress.left(30));
    EXPECT_EQ(saved.Device(1).Tag.Text(), QStringLiteral("North wing"));
    // Only cb_Kyr2 was checked, so monitor 1 stays disabled.
    EXPECT_FALSE(saved.Device(1).IsEnabled());
    EXPECT_EQ(saved.Device(2).Enabled, 1);
    // The combos are editable, and a typed text is matched against the item texts. "kCi/m³" is
    // item 2, while "furlongs" matches no item.
    EXPECT_EQ(saved.Device(3).ChartUnit, -1) << "a typed text that names no item";
    EXPECT_EQ(saved.Device(4).ChartUnit, 2) << "a typed text that names an item";
    // The edits go on showing what was typed.
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("IPKyr1")).text(), longAddress);
}

// Keyboards for comma-decimal languages type a comma with the keypad's decimal key.
TEST_F(MainWindowSettingsTest, KeypadDecimalKeyTypesThePointOfAnAddress)
{
    WriteSettings(QuietDevices());
    OpenWindow();
    auto &address = Find<QLineEdit>(QStringLiteral("IPKyr1"));
    address.clear();

    // Every character is sent with the keypad modifier, so the keypad comma must come out as a
    // point.
    for (const char key : std::string_view("127,0,0,1"))
        QTest::keyClick(&address, key, Qt::KeypadModifier);
    EXPECT_EQ(address.text(), QStringLiteral("127.0.0.1"));
    // keyClicks sends plain keys, so this comma stays a comma and is saved exactly as typed.
    QTest::keyClicks(&address, QStringLiteral(":80,"));
    EXPECT_EQ(address.text(), QStringLiteral("127.0.0.1:80,")) << "other keys type what they show";

    Find<QPushButton>(QStringLiteral("btnSave")).click();
    EXPECT_EQ(SavedDevices().Device(1).IPAddress.Text(), QStringLiteral("127.0.0.1:80,"));
}

TEST_F(MainWindowSettingsTest, FailingSaveIsReportedAndTheProgramRunsOn)
{
    WriteSettings(QuietDevices());
    OpenWindow();
    // A fatal failure inside the helper only leaves the helper; this wrapper stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(BlockSettingsFolder());
    MessageBoxDriver driver;

    Find<QPushButton>(QStringLiteral("btnSave")).click();

    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen().front().icon, QMessageBox::Critical);
    // Error boxes appear at the same fixed place as the program's other message dialogs.
    EXPECT_EQ(driver.Seen().front().position, MessageDialogPosition);
    // The poll timer still running shows that the failed save did not stop the program.
    EXPECT_TRUE(Find<QTimer>(QStringLiteral("GetTimer")).isActive());
}

TEST_F(MainWindowSettingsTest, MissingSettingsFileIsReportedAndTheDefaultsAreShown)
{
    // The box comes up while the window is being constructed, before OpenWindow has stored the
    // window, so Find can't reach it yet. The timer is found through the box's parent instead.
    MessageBoxDriver driver([](QMessageBox &box) {
        // The defaults enable a monitor on the lab network: no poll may reach out from a test.
        box.parentWidget()->findChild<QTimer *>(QStringLiteral("GetTimer"))->stop();
        box.button(QMessageBox::Ok)->click();
    });
    OpenWindow();

    ASSERT_EQ(driver.Seen().size(), 1u);
    const test::SeenMessageBox &box = driver.Seen().front();
    EXPECT_EQ(box.title, QStringLiteral("Error"));
    EXPECT_EQ(box.text, SettingsMissingText.toString());
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.position, MessageDialogPosition);

    // The defaults differ from the designed controls only in monitor 1, which is enabled.
    EXPECT_EQ(Shown(1), (DeviceSetup{true, "192.168.1.241", "TM1", 0}));
    for (int n = 2; n <= Devices::Count; ++n)
        EXPECT_EQ(Shown(n),
                  (DeviceSetup{false, QStringLiteral("192.168.1.24%1").arg(n), QStringLiteral("TM%1").arg(n), 0}));
    // Falling back to the defaults writes no settings file.
    EXPECT_FALSE(QFileInfo::exists(SettingsPath()));
}

TEST_F(MainWindowSettingsTest, FailedLoadIsReportedAndTheWindowOpensAsDesigned)
{
    // A file that exists but can't be read leaves the controls as designed, with monitor 1
    // disabled, unlike the missing-file case above.
    WriteSettingsBytes(QByteArray(100, '\0'));
    MessageBoxDriver driver;
    OpenWindow();

    ASSERT_EQ(driver.Seen().size(), 1u);
    EXPECT_EQ(driver.Seen().front().text, QStringLiteral("Read beyond end of file."));
    EXPECT_EQ(driver.Seen().front().icon, QMessageBox::Critical);
    ExpectDesignedControls();
}

enum class Outcome { Stays, ClosesAfterSaving };

struct CloseCase
{
    const char *name;
    MessageBoxDriver::Answer answer;
    Outcome outcome;
};

// Each instance takes one CloseCase, and the test is named after CloseCase::name.
class MainWindowCloseTest : public MainWindowSettingsTest, public testing::WithParamInterface<CloseCase>
{};

TEST_P(MainWindowCloseTest, ClosingAsksAndOnlyYesSavesAndCloses)
{
    WriteSettings(QuietDevices());
    const QByteArray before = SettingsBytes();
    TfrmMain &window = OpenWindow();
    window.show();
    // An unsaved change to tag 1, so that a save on close shows up in the file.
    Find<QLineEdit>(QStringLiteral("TagKyr1")).setText(QStringLiteral("Changed"));

    MessageBoxDriver driver(GetParam().answer);
    window.close();

    ASSERT_EQ(driver.Seen().size(), 1u);
    const test::SeenMessageBox &box = driver.Seen().front();
    EXPECT_EQ(box.title, QStringLiteral("Confirm"));
    EXPECT_EQ(box.text, QStringLiteral("Exit Kyr Graph?"));
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.defaultButton, QMessageBox::Yes);
    EXPECT_EQ(box.escapeButton, QMessageBox::No);
    EXPECT_EQ(box.position, MessageDialogPosition);

    // Only the Yes outcomes close the window and write the changed tag. Otherwise the file must
    // stay byte for byte as it was written.
    if (GetParam().outcome == Outcome::ClosesAfterSaving) {
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(SavedDevices().Device(1).Tag.Text(), QStringLiteral("Changed"));
    } else {
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(SettingsBytes(), before);
    }
}

// Return picks the default button, Yes, and Escape picks the escape button, No, so the keyboard
// routes must behave like the clicks.
INSTANTIATE_TEST_SUITE_P(
    Answers, MainWindowCloseTest,
    testing::Values(CloseCase{"Yes", MessageBoxDriver::ClickButton(QMessageBox::Yes), Outcome::ClosesAfterSaving},
                    CloseCase{"EnterTakesTheDefault", MessageBoxDriver::PressKey(Qt::Key_Return),
                              Outcome::ClosesAfterSaving},
                    CloseCase{"No", MessageBoxDriver::ClickButton(QMessageBox::No), Outcome::Stays},
                    CloseCase{"EscapeMeansNo", MessageBoxDriver::PressKey(Qt::Key_Escape), Outcome::Stays}),
    [](const testing::TestParamInfo<CloseCase> &info) { return info.param.name; });

TEST_F(MainWindowSettingsTest, FailingSaveOnCloseIsReportedAndKeepsTheWindowOpen)
{
    WriteSettings(QuietDevices());
    TfrmMain &window = OpenWindow();
    window.show();
    ASSERT_NO_FATAL_FAILURE(BlockSettingsFolder());

    MessageBoxDriver driver([](QMessageBox &box) {
        // The first box is the Yes/No confirmation; the second, the error report, has only Ok.
        box.button(box.standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
    });
    window.close();

    ASSERT_EQ(driver.Seen().size(), 2u);
    EXPECT_EQ(driver.Seen()[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(driver.Seen()[1].icon, QMessageBox::Critical);
    // The exact error text is not fixed here, only that it ends with a full stop.
    EXPECT_TRUE(driver.Seen()[1].text.endsWith(u'.')) << driver.Seen()[1].text.toStdString();
    // Because the save failed, the confirmed close does not go through.
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace kyr
