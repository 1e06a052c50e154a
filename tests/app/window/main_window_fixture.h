#pragma once

#include "app/monitor/devices.h"
#include "app/window/main_window.h"
#include "support/fake_clock.h"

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
    TfrmMain &Window() { return *m_window; }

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
