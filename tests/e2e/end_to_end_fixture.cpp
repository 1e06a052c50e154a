#include "end_to_end_fixture.h"

#include "app/monitor/devices.h"
#include "app/monitor/fixed_names.h"
#include "app/monitor/settings_file.h"
#include "loopback_network.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace kyr::e2e {

bool EndToEndTest::m_isolated = false;
std::string EndToEndTest::m_whyNotIsolated;

void EndToEndTest::SetUpTestSuite()
{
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
    if (HasFailure() && m_program.state() != QProcess::NotRunning)
        std::fprintf(stderr, "kyrgraph said:\n%s\n", m_program.readAllStandardError().constData());
    m_program.kill();
    m_program.waitForFinished();
    m_simulator.terminate();
    m_simulator.waitForFinished();
}

void EndToEndTest::StartSimulator()
{
    m_simulator.start(QStringLiteral(KYRSIM_PATH),
                      {QStringLiteral("--constant"), QStringLiteral("--monitors"), QStringLiteral("4")});
    static const QRegularExpression listening(QStringLiteral(R"(^listening (\d) (127\.[0-9.]+:\d+)$)"));
    while (m_monitorAddresses.size() < Devices::Count) {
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
        device.IPAddress.SetText(m_monitorAddresses.value(number - 1));
        device.Tag.SetText(QStringLiteral("Sim%1").arg(number));
        device.Enabled = std::find(enabled.begin(), enabled.end(), number) != enabled.end() ? 1 : 0;
    }
    ASSERT_TRUE(QDir().mkpath(SubDirPath(BasePath(), SettingsDir)));
    WriteSettingsFile(SettingsPath(), devices);
}

void EndToEndTest::StartProgram()
{
    const QString runtimeDir = m_home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtimeDir));
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("DISPLAY"), m_display->Name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // The C locale: a decimal point and the time as hh:mm:ss in the log.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    m_program.setProcessEnvironment(environment);
    m_program.start(QStringLiteral(KYRGRAPH_PATH), {});
    ASSERT_TRUE(m_program.waitForStarted(int(kPatience.count()))) << m_program.errorString().toStdString();
}

QString EndToEndTest::BasePath() const
{
    return m_home.filePath(QStringLiteral("Halvek/KyrGraph/"));
}

QString EndToEndTest::SettingsPath() const
{
    return SettingsFilePath(BasePath());
}

QByteArray EndToEndTest::SettingsBytes() const
{
    QFile file(SettingsPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList EndToEndTest::DataLines() const
{
    constexpr int kBannerLines = 4;
    const QDir data(SubDirPath(BasePath(), DataDir));
    QStringList lines;
    for (const QString &name : data.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(data.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QStringList fileLines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        fileLines.removeLast(); // after the last line end
        lines += fileLines.mid(kBannerLines);
    }
    return lines;
}

QStringList EndToEndTest::WaitForDataLines(int count)
{
    QStringList lines;
    if (!QTest::qWaitFor([&] { return (lines = DataLines()).size() >= count; }, int(kPatience.count())))
        ADD_FAILURE() << "the log holds " << lines.size() << " lines, not " << count;
    return lines;
}

} // namespace kyr::e2e
