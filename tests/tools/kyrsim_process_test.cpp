/*
 * Runs the built kyrsim executable as a child process and checks it from outside: its readiness
 * lines, a reading served over raw HTTP by each listening monitor, refused connections for an
 * absent one, a clean exit on signals, and the exit codes for help, usage errors and a taken port.
 * Every wait is bounded by kWaitMs, so a stuck process fails the test instead of hanging it.
 */
#include "raw_http_client.h"
#include "support/running_simulator.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace kyr::sim {
namespace {

using test::RawConnection;

constexpr int kWaitMs = 5000;

struct Listening
{
    QString state;
    int monitor = 0;
    QHostAddress address;
    quint16 port = 0;
};

// Waits until a whole line is buffered, then parses it. Returns nothing on timeout or on a line
// that does not match; a mismatch also fails the test.
std::optional<Listening> readReadinessLine(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(kWaitMs))
            return std::nullopt;
    }
    // Anchored at both ends and including the newline, so the line must be exactly one
    // announcement with a loopback address and a monitor from 1 to 4.
    static const QRegularExpression format(QStringLiteral(R"(^(listening|absent) ([1-4]) (127\.[0-9.]+):([0-9]+)\n$)"));
    const QString line = QString::fromLatin1(process.readLine());
    const QRegularExpressionMatch match = format.match(line);
    EXPECT_TRUE(match.hasMatch()) << line.toStdString();
    if (!match.hasMatch())
        return std::nullopt;
    return Listening{match.captured(1), match.captured(2).toInt(), QHostAddress(match.captured(3)),
                     quint16(match.captured(4).toUInt())};
}

class KyrsimProcess : public testing::TestWithParam<int>
{};

TEST_P(KyrsimProcess, AnnouncesServesAndEndsCleanlyOnSignal)
{
    QProcess kyrsim;
    // Monitor 2 is faulted as absent, and readings are constant, so monitors 1 and 3 report the
    // fixed voltages 1.01 and 1.03 checked below.
    kyrsim.start(QStringLiteral(KYRSIM_PATH), {"--monitors", "3", "--fault", "2=absent", "--constant"});
    ASSERT_TRUE(kyrsim.waitForStarted(kWaitMs));
    for (int monitor = 1; monitor <= 3; ++monitor) {
        const std::optional<Listening> line = readReadinessLine(kyrsim);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->monitor, monitor);
        EXPECT_EQ(line->state, monitor == 2 ? "absent" : "listening");
        RawConnection connection(line->address, line->port);
        if (monitor == 2) {
            EXPECT_FALSE(connection.isConnected());
            continue;
        }
        ASSERT_TRUE(connection.isConnected());
        connection.sendGet();
        const auto response = connection.readResponse();
        ASSERT_TRUE(response);
        EXPECT_TRUE(response->body.contains(QStringLiteral("\"Voltage\":1.0%1").arg(monitor).toLatin1()))
            << response->body.toStdString();
    }

    // The parameter is the signal number. A normal exit, code 0 and an empty standard error show
    // that the process handled the signal rather than being killed by it.
    ASSERT_EQ(::kill(pid_t(kyrsim.processId()), GetParam()), 0);
    ASSERT_TRUE(kyrsim.waitForFinished(kWaitMs));
    EXPECT_EQ(kyrsim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kyrsim.exitCode(), 0);
    EXPECT_EQ(kyrsim.readAllStandardError(), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Signals, KyrsimProcess, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

struct Exit
{
    int code = 0;
    QByteArray out;
    QByteArray err;
};

// Collects the exit code and both output streams. A run that outlasts kWaitMs fails the test.
Exit run(const QStringList &arguments)
{
    QProcess kyrsim;
    kyrsim.start(QStringLiteral(KYRSIM_PATH), arguments);
    EXPECT_TRUE(kyrsim.waitForFinished(kWaitMs));
    return {kyrsim.exitCode(), kyrsim.readAllStandardOutput(), kyrsim.readAllStandardError()};
}

TEST(Kyrsim, ExitCodesTellHelpUsageErrorsAndFailures)
{
    const Exit help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.contains("--fault <n=mode>"));

    for (const QStringList &arguments : {QStringList{"--bogus"}, QStringList{"--monitors", "5"}}) {
        const Exit usage = run(arguments);
        EXPECT_EQ(usage.code, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(usage.err.contains("Try 'kyrsim --help'"));
        EXPECT_TRUE(usage.out.isEmpty());
    }

    const Exit outside = run({"--monitor", "192.168.1.241:80"});
    EXPECT_EQ(outside.code, 2);
    EXPECT_TRUE(outside.err.contains("only loopback addresses")) << outside.err.toStdString();
    EXPECT_TRUE(outside.out.isEmpty()) << "nothing may be announced";

    // An in-process simulator holds a port. A second kyrsim monitor asked for it must fail with
    // code 1, naming monitor 2, before any monitor is announced.
    test::RunningSimulator holder(test::constantMonitors({FaultMode::Normal}));
    const QString taken = QStringLiteral("127.0.0.1:%1").arg(holder.monitor(1).port);
    const Exit busy = run({"--monitor", "127.0.0.1:0", "--monitor", taken});
    EXPECT_EQ(busy.code, 1);
    EXPECT_TRUE(busy.err.contains("monitor 2: cannot use " + taken.toLatin1())) << busy.err.toStdString();
    EXPECT_TRUE(busy.out.isEmpty()) << "nothing may be announced when a monitor cannot start";
}

} // namespace
} // namespace kyr::sim
