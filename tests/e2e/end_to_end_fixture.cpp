#include "end_to_end_fixture.h"

#include "app/devices.h"
#include "app/fixed_names.h"
#include "app/settings_file.h"
#include "loopback_network.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

namespace kyr::e2e {

bool EndToEndTest::isolated_ = false;
std::string EndToEndTest::whyNotIsolated_;

void EndToEndTest::SetUpTestSuite()
{
    if (!isolated_)
        isolated_ = EnterLoopbackOnlyNetwork(whyNotIsolated_);
}

void EndToEndTest::SetUp()
{
    ASSERT_TRUE(home_.isValid());
    display_ = std::make_unique<VirtualDisplay>();
    x_ = std::make_unique<XDriver>(display_->Name());
}

void EndToEndTest::TearDown()
{
    if (HasFailure() && program_.state() != QProcess::NotRunning)
        std::fprintf(stderr, "kyrgraph said:\n%s\n", program_.readAllStandardError().constData());
    program_.kill();
    program_.waitForFinished();
    simulator_.terminate();
    simulator_.waitForFinished();
}

void EndToEndTest::StartSimulator()
{
    simulator_.start(QStringLiteral(KYRSIM_PATH), {QStringLiteral("--constant"), QStringLiteral("--monitors"),
                                                   QStringLiteral("4")});
    static const QRegularExpression listening(QStringLiteral(R"(^listening (\d) (127\.[0-9.]+:\d+)$)"));
    while (monitorAddresses_.size() < Devices::Count) {
        if (!simulator_.canReadLine() && !simulator_.waitForReadyRead(int(kPatience.count())))
            FAIL() << "kyrsim did not start: " << simulator_.readAllStandardError().toStdString();
        const QString line = QString::fromUtf8(simulator_.readLine()).trimmed();
        const QRegularExpressionMatch match = listening.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        monitorAddresses_.append(match.captured(2));
    }
}

void EndToEndTest::WriteSettings(std::initializer_list<int> enabled)
{
    Devices devices;
    for (int number = 1; number <= Devices::Count; ++number) {
        TDeviceRecord &device = devices.Device(number);
        device.IPAddress.SetText(monitorAddresses_.value(number - 1));
        device.Tag.SetText(QStringLiteral("Sim%1").arg(number));
        device.Enabled = std::find(enabled.begin(), enabled.end(), number) != enabled.end() ? 1 : 0;
    }
    ASSERT_TRUE(QDir().mkpath(SubDirPath(BasePath(), SettingsDir)));
    WriteSettingsFile(SettingsPath(), devices);
}

void EndToEndTest::StartProgram()
{
    const QString runtimeDir = home_.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtimeDir));
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("DISPLAY"), display_->Name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // The C locale: a decimal point and the time as hh:mm:ss in the log.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    program_.setProcessEnvironment(environment);
    program_.start(QStringLiteral(KYRGRAPH_PATH), {});
    ASSERT_TRUE(program_.waitForStarted(int(kPatience.count()))) << program_.errorString().toStdString();
}

QString EndToEndTest::BasePath() const
{
    return home_.filePath(QStringLiteral("Halvek/KyrGraph/"));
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
