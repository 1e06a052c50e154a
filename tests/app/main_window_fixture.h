#pragma once

#include "app/devices.h"
#include "app/main_window.h"
#include "fake_clock.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kyr::test {

// A main window on a base folder of its own, with a settings file written first.
class MainWindowTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(root_.isValid()); }

    // Below a temporary folder, as the real base lies below the home folder.
    QString BasePath() const { return root_.filePath(QStringLiteral("Halvek/KyrGraph/")); }
    QString SettingsPath() const;
    QByteArray SettingsBytes() const;

    // Settings that reach nothing beyond this machine: every monitor disabled, at a loopback
    // port that refuses connections, tagged "Q<n>", chart unit n - 1 (monitor 4: 1).
    static Devices QuietDevices();
    void WriteSettings(const Devices &devices);
    void WriteSettingsBytes(const QByteArray &bytes);

    TfrmMain &OpenWindow();
    TfrmMain &Window() { return *window_; }

    template <typename Control = QWidget>
    Control &Find(const QString &name)
    {
        auto *control = window_->findChild<Control *>(name);
        if (!control)
            throw std::runtime_error("no control named " + name.toStdString());
        return *control;
    }

    QTemporaryDir root_;
    FakeClock clock_;
    std::unique_ptr<TfrmMain> window_;
};

} // namespace kyr::test
