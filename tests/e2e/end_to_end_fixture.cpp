/*
 * Runs each end-to-end test against the real program and simulator. The suite first tries once to
 * move the test process into a loopback-only network. Each test gets a fresh virtual display and X
 * driver, then starts the simulator, writes a settings file from the addresses the simulator
 * announced, and starts the program with its own home, display and locale. The log is read back
 * from the day files under the program's data folder, and TearDown stops both processes.
 * StartSimulator has to run before WriteSettings, because the settings take the monitors'
 * addresses from it.
 */
#include "end_to_end_fixture.h"

#include "app/monitor/devices.h"
#include "app/monitor/fixed_names.h"
#include "app/monitor/settings_file.h"
#include "loopback_network.h"
#include "platform/code_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace kyr::e2e {

bool EndToEndTest::m_isolated = false;
std::string EndToEndTest::m_whyNotIsolated;

void EndToEndTest::SetUpTestSuite()
{
    // The flag is static, so once one suite has isolated the process, later suites do not try
    // again.
    if (!m_isolated)
        m_isolated = EnterLoopbackOnlyNetwork(m_whyNotIsolated);
}

void EndToEndTest::SetUp()
{
    ASSERT_TRUE(m_home.isValid());
    m_display = std::make_unique<VirtualDisplay>();
    m_x = std::make_unique<XDriver>(m_display->Name());
}

void EndToEndTest::TearDown()
{
    // The program's error output is printed only for a failed test, and only while the program
    // still runs.
    if (HasFailure() && m_program.state() != QProcess::NotRunning)
        std::fprintf(stderr, "kyrgraph said:\n%s\n", m_program.readAllStandardError().constData());
    m_program.kill();
    m_program.waitForFinished();
    m_simulator.terminate();
    m_simulator.waitForFinished();
}

void EndToEndTest::UseLocale(const QString &name)
{
    m_locale = name;
}

QProcessEnvironment EndToEndTest::LocaleEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ variables would override LANG, so removing them leaves LANG alone to decide the locale
    // of both processes.
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1StringView("LC_")))
            environment.remove(name);
    }
    environment.insert(QStringLiteral("LANG"), m_locale);
    return environment;
}

void EndToEndTest::StartSimulator(const QStringList &faults)
{
    QStringList arguments{QStringLiteral("--constant"), QStringLiteral("--monitors"), QStringLiteral("4")};
    // Fault i goes to monitor i + 1; for example, faults {"hang", "drip"} add "--fault 1=hang
    // --fault 2=drip".
    for (qsizetype i = 0; i < faults.size(); ++i)
        arguments << QStringLiteral("--fault") << QStringLiteral("%1=%2").arg(i + 1).arg(faults[i]);
    m_simulator.setProcessEnvironment(LocaleEnvironment());
    m_simulator.start(QStringLiteral(KYRSIM_PATH), arguments);
    // An absent monitor names the port that refuses connections.
    static const QRegularExpression listening(QStringLiteral(R"(^(?:listening|absent) (\d) (127\.[0-9.]+:\d+)$)"));
    while (m_monitorAddresses.size() < Devices::Count) {
        // Blocks for up to kPatience only when no whole line is buffered yet.
        if (!m_simulator.canReadLine() && !m_simulator.waitForReadyRead(int(kPatience.count())))
            FAIL() << "kyrsim did not start: " << m_simulator.readAllStandardError().toStdString();
        const QString line = QString::fromUtf8(m_simulator.readLine()).trimmed();
        const QRegularExpressionMatch match = listening.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        m_monitorAddresses.append(match.captured(2));
    }
}

void EndToEndTest::WriteSettings(std::initializer_list<int> enabled)
{
    Devices devices;
    for (int number = 1; number <= Devices::Count; ++number) {
        TDeviceRecord &device = devices.Device(number);
        // QStringList::value gives an empty address when the simulator has announced fewer
        // monitors than this number.
        device.IPAddress.SetText(m_monitorAddresses.value(number - 1));
        device.Tag.SetText(QStringLiteral("Sim%1").arg(number));
        device.Enabled = std::find(enabled.begin(), enabled.end(), number) != enabled.end() ? 1 : 0;
    }
    ASSERT_TRUE(QDir().mkpath(SubDirPath(BasePath(), SettingsDir)));
    WriteSettingsFile(SettingsPath(), devices);
}

void EndToEndTest::SetProgramVariable(const QString &name, const QString &value)
{
    m_programVariables.insert(name, value);
}

void EndToEndTest::StartProgram()
{
    const QString runtimeDir = m_home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtimeDir));
    // Owner-only access, as the XDG base directory rules require of a runtime directory.
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = LocaleEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("DISPLAY"), m_display->Name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // Inserted last, so a variable a test sets overrides the same name from the locale
    // environment.
    environment.insert(m_programVariables);
    m_program.setProcessEnvironment(environment);
    m_program.start(QStringLiteral(KYRGRAPH_PATH), {});
    ASSERT_TRUE(m_program.waitForStarted(int(kPatience.count()))) << m_program.errorString().toStdString();
}

QString EndToEndTest::BasePath() const
{
    // The trailing slash lets callers append relative paths directly, such as
    // "settings/ctVoltage.plw".
    return m_home.filePath(QStringLiteral("Halvek/KyrGraph/"));
}

QString EndToEndTest::SettingsPath() const
{
    return SettingsFilePath(BasePath());
}

QByteArray EndToEndTest::SettingsBytes() const
{
    QFile file(SettingsPath());
    // Empty when the file is missing or cannot be read; the missing-settings test relies on this.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<EndToEndTest::DayFile> EndToEndTest::DayFiles() const
{
    const QDir data(SubDirPath(BasePath(), DataDir));
    std::vector<DayFile> files;
    for (const QFileInfo &info : data.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Day files are code page 1252 with CRLF line ends, so splitting leaves one empty entry
        // after the final line end.
        QStringList lines = FromCp1252(file.readAll()).split(QStringLiteral("\r\n"));
        lines.removeLast(); // after the last line end
        files.push_back({QDate::fromString(info.completeBaseName(), QStringLiteral("yyyy-M-d")), lines});
    }
    return files;
}

QStringList EndToEndTest::DataLines() const
{
    // The first four lines of each day file are its banner; the data lines of all days are joined
    // in file order.
    constexpr int kBannerLines = 4;
    QStringList lines;
    for (const DayFile &file : DayFiles())
        lines += file.lines.mid(kBannerLines);
    return lines;
}

QStringList EndToEndTest::WaitForDataLines(int count)
{
    QStringList lines;
    // qWaitFor processes events and re-reads the log until it has enough lines. On timeout it
    // records a non-fatal failure and still returns the lines it read, so callers' size checks
    // report the shortfall.
    if (!QTest::qWaitFor([&] { return (lines = DataLines()).size() >= count; }, int(kPatience.count())))
        ADD_FAILURE() << "the log holds " << lines.size() << " lines, not " << count;
    return lines;
}

QRegularExpression EndToEndTest::SimulatorLogLine(std::initializer_list<int> polled, QChar decimal)
{
    QString fields;
    for (const int number : polled) {
        const QString digit = QString::number(number);
        // For monitor 3 with '.', this adds "1.03;1;0.003;Ci;". The fields are escaped because '.'
        // is a regex metacharacter, and the pattern is anchored at both ends after an hh:mm:ss
        // time.
        fields += QStringLiteral("1") + decimal + u'0' + digit + QStringLiteral(";1;0") + decimal + QStringLiteral("00")
            + digit + QStringLiteral(";Ci;");
    }
    return QRegularExpression(QStringLiteral(R"(^\d\d:\d\d:\d\d;)") + QRegularExpression::escape(fields) + u'$');
}

} // namespace kyr::e2e
