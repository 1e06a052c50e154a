#pragma once

#include "virtual_display.h"
#include "x_driver.h"

#include <QDate>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace kyr::e2e {

using namespace std::chrono_literals;

// Patience for things that take about a second; only reached when a test fails.
inline constexpr std::chrono::milliseconds kPatience = 10s;

// The caption of the program's main window.
inline constexpr auto kMainWindow = "Kyr Graph";

// The real program on an X server of its own, with a home folder of its own and, where the
// test asks, virtual monitors on loopback. The whole test runs in a network namespace with
// only loopback up whenever one can be made.
class EndToEndTest : public testing::Test
{
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The locale the simulator and the program run in, as LANG with no LC_ variable over it;
    // "C" unless a test sets another before starting them.
    void UseLocale(const QString &name);
    // Four monitors with constant readings: monitor n reports voltage 1 + n/100, range 1 and
    // activity n/1000 Ci/m³. faults[n - 1], where given, is monitor n's fault mode ("hang", ...).
    void StartSimulator(const QStringList &faults = {});
    // Writes the settings file with the simulator's monitors, polling those in `enabled`.
    void WriteSettings(std::initializer_list<int> enabled);
    // Adds a variable to the environment the program starts in.
    void SetProgramVariable(const QString &name, const QString &value);
    void StartProgram();

    QString BasePath() const;
    QString SettingsPath() const;
    QByteArray SettingsBytes() const;
    // The day files of the log, in the order of their names, each with its date and its lines.
    struct DayFile
    {
        QDate date;
        QStringList lines;
    };
    std::vector<DayFile> DayFiles() const;
    // The data lines of the day's log file, without its banner.
    QStringList DataLines() const;
    // Waits until the log holds at least `count` lines; returns the lines.
    QStringList WaitForDataLines(int count);
    // A data line of the log with the readings of the simulator's monitors in `polled`: the time,
    // then the four fields of each monitor, numbers written with `decimal`.
    static QRegularExpression SimulatorLogLine(std::initializer_list<int> polled, QChar decimal);

    static bool m_isolated;
    static std::string m_whyNotIsolated;

    QProcessEnvironment LocaleEnvironment() const;

    QString m_locale = QStringLiteral("C");
    QTemporaryDir m_home;
    std::unique_ptr<VirtualDisplay> m_display;
    std::unique_ptr<XDriver> m_x;
    QProcess m_simulator;
    QProcess m_program;
    QProcessEnvironment m_programVariables;
    QStringList m_monitorAddresses;
};

} // namespace kyr::e2e
