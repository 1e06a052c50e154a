#pragma once

#include "app/monitor/devices.h"
#include "app/window/main_window.h"
#include "support/fake_clock.h"
#include "support/running_simulator.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kyr::test {

// A main window on a base folder of its own, with a settings file written first.
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }

    // Below a temporary folder, as the real base lies below the home folder.
    QString BasePath() const { return m_root.filePath(QStringLiteral("Halvek/KyrGraph/")); }
    QString SettingsPath() const;
    QByteArray SettingsBytes() const;

    // Settings that reach nothing beyond this machine: every monitor disabled, at a loopback
    // port that refuses connections, tagged "Q<n>", chart unit n - 1 (monitor 4: 1).
    static Devices QuietDevices();
    void WriteSettings(const Devices &devices);
    void WriteSettingsBytes(const QByteArray &bytes);

    TfrmMain &OpenWindow();
    // Opens the window with monitors 1 to `count` enabled and pointed at the simulator's monitors
    // of the same numbers (the others as QuietDevices), and its poll timer stopped: the test ticks
    // by itself.
    TfrmMain &OpenWindowPolling(const sim::test::RunningSimulator &simulator, int count);
    TfrmMain &Window() { return *m_window; }
    // One poll tick of the window, waited for until its answers have been taken in.
    void Poll();

    template <typename Control = QWidget>
    Control &Find(const QString &name)
    {
        auto *control = m_window->findChild<Control *>(name);
        if (!control)
            throw std::runtime_error("no control named " + name.toStdString());
        return *control;
    }

    QTemporaryDir m_root;
    FakeClock m_clock;
    std::unique_ptr<TfrmMain> m_window;
};

} // namespace kyr::test
