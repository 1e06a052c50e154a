/*
 * Checks parseCommandLine against tables. Accepted command lines carry a check of their options,
 * and rejected ones a fragment their error text must contain. Further tests round-trip every fault
 * mode name and check that the help text covers every option and mode. Table rows run under
 * SCOPED_TRACE, so a failure names its case.
 */
#include "kyrsim/sim_options.h"

#include <gtest/gtest.h>

#include <functional>

namespace kyr::sim {
namespace {

// Prepends a program name, so the first real argument is not taken as the program.
CommandLine parse(const QStringList &arguments)
{
    return parseCommandLine(QStringList{QStringLiteral("kyrsim")} + arguments);
}

// A command line that must parse to Run, with a check of the options it produced.
struct AcceptedCase
{
    const char *name;
    QStringList arguments;
    std::function<void(const SimOptions &)> check;
};

void expectMonitor(const MonitorConfig &monitor, const char *address, quint16 port)
{
    EXPECT_EQ(monitor.address, QHostAddress(QString::fromLatin1(address)));
    EXPECT_EQ(monitor.port, port);
}

const AcceptedCase kAccepted[] = {
    {"defaults",
     {},
     [](const SimOptions &options) {
         ASSERT_EQ(options.monitors.size(), 4u);
         for (const MonitorConfig &monitor : options.monitors) {
             expectMonitor(monitor, "127.0.0.1", 0);
             EXPECT_EQ(monitor.fault, FaultMode::Normal);
             EXPECT_EQ(monitor.unitCode, 0);
         }
         EXPECT_FALSE(options.seed);
         EXPECT_FALSE(options.constant);
     }},
    {"consecutive ports",
     {"--monitors", "3", "--base-port", "8081", "--address", "127.0.0.5"},
     [](const SimOptions &options) {
         ASSERT_EQ(options.monitors.size(), 3u);
         expectMonitor(options.monitors[0], "127.0.0.5", 8081);
         // Ports count up from the base, so monitor 3 gets 8081 + 2.
         expectMonitor(options.monitors[2], "127.0.0.5", 8083);
     }},
    {"last port of the range",
     {"--monitors=4", "--base-port=65532"},
     [](const SimOptions &options) { EXPECT_EQ(options.monitors[3].port, 65535); }},
    {"explicit endpoints, port 80 by default",
     {"--monitor", "127.0.0.1:9000", "--monitor", "127.1.2.3", "--monitor", "127.0.0.1:0"},
     [](const SimOptions &options) {
         // An address without a port gets 80, and an explicit port 0 is kept as given.
         ASSERT_EQ(options.monitors.size(), 3u);
         expectMonitor(options.monitors[0], "127.0.0.1", 9000);
         expectMonitor(options.monitors[1], "127.1.2.3", 80);
         expectMonitor(options.monitors[2], "127.0.0.1", 0);
     }},
    {"same port on different loopback addresses",
     {"--monitor", "127.0.0.1:80", "--monitor", "127.0.0.2:80"},
     [](const SimOptions &options) { EXPECT_EQ(options.monitors.size(), 2u); }},
    {"two monitors on free ports",
     {"--monitor", "127.0.0.1:0", "--monitor", "127.0.0.1:0"},
     [](const SimOptions &options) { EXPECT_EQ(options.monitors.size(), 2u); }},
    {"per-monitor faults and units, seed, constant",
     {"--monitors", "3", "--fault", "2=chunked", "--fault", "3=404", "--fault", "3=hang", "--units", "1=1", "--seed",
      "18446744073709551615", "--constant"},
     [](const SimOptions &options) {
         // Faults and units are set per monitor number. Monitors not named keep Normal and unit
         // code 0.
         EXPECT_EQ(options.monitors[0].fault, FaultMode::Normal);
         EXPECT_EQ(options.monitors[1].fault, FaultMode::Chunked);
         EXPECT_EQ(options.monitors[2].fault, FaultMode::Hang); // the last assignment counts
         EXPECT_EQ(options.monitors[0].unitCode, 1);
         EXPECT_EQ(options.monitors[1].unitCode, 0);
         // The largest unsigned 64-bit value is accepted as a seed, while one more is rejected in
         // the table below.
         EXPECT_EQ(options.seed, UINT64_MAX);
         EXPECT_TRUE(options.constant);
     }},
};

TEST(SimOptions, AcceptsValidCommandLines)
{
    for (const AcceptedCase &c : kAccepted) {
        SCOPED_TRACE(c.name);
        const CommandLine commandLine = parse(c.arguments);
        // The action must be Run before the options are checked. The text holds the parser's
        // message and is printed to explain a failure.
        ASSERT_EQ(commandLine.action, CommandLine::Action::Run) << commandLine.text.toStdString();
        c.check(commandLine.options);
    }
}

TEST(SimOptions, EveryFaultModeNameRoundTrips)
{
    for (const QString &name : faultModeNames()) {
        // Every name listed by faultModeNames must be accepted by --fault and map back to itself
        // through faultModeName, so the two agree.
        const CommandLine commandLine = parse({"--monitors", "1", "--fault", "1=" + name});
        ASSERT_EQ(commandLine.action, CommandLine::Action::Run) << name.toStdString();
        EXPECT_EQ(faultModeName(commandLine.options.monitors[0].fault), name);
    }
}

struct RejectedCase
{
    QStringList arguments;
    const char *messagePart;
};

// Each rejection must carry its reason. The rows cover non-loopback addresses, loose dotted-quad
// forms such as 127.1 or 010, port range, duplicate endpoints, a fifth monitor, mixing --monitor
// with --monitors, and malformed values. Base port 65533 fails because four monitors would need
// 65536, while 65532 reaches exactly 65535.
const RejectedCase kRejected[] = {
    {{"--monitor", "192.168.1.241:80"}, "only loopback"},
    {{"--monitor", "10.0.0.1"}, "only loopback"},
    {{"--monitor", "0.0.0.0:8080"}, "only loopback"},
    {{"--address", "128.0.0.1"}, "only loopback"},
    {{"--monitor", "localhost:8080"}, "not an IPv4 address"},
    {{"--monitor", "::1"}, "not an IPv4 address"},
    {{"--monitor", "127.1:8080"}, "not an IPv4 address"},
    {{"--monitor", "127.0.0.010"}, "not an IPv4 address"},
    {{"--monitor", "127.0.0.256"}, "not an IPv4 address"},
    {{"--monitor", "127.0.0.1:65536"}, "the port"},
    {{"--monitor", "127.0.0.1:-1"}, "the port"},
    {{"--monitor", "127.0.0.1:"}, "the port"},
    {{"--monitor", "127.0.0.1:8081", "--monitor", "127.0.0.1:8081"}, "monitors 1 and 2 both use 127.0.0.1:8081"},
    {{"--monitor", "127.0.0.1:1", "--monitor", "127.0.0.1:2", "--monitor", "127.0.0.1:3", "--monitor", "127.0.0.1:4",
      "--monitor", "127.0.0.1:5"},
     "at most 4"},
    {{"--monitor", "127.0.0.1:1", "--monitors", "2"}, "cannot be combined"},
    {{"--monitors", "0"}, "--monitors must be a number from 1 to 4"},
    {{"--monitors", "5"}, "--monitors must be a number from 1 to 4"},
    {{"--monitors", " 2"}, "--monitors must be a number"},
    {{"--monitors", "4", "--base-port", "65533"}, "leaves no room"},
    {{"--monitors", "2", "--fault", "3=hang"}, "the monitor number of --fault must be a number from 1 to 2"},
    {{"--fault", "1=explode"}, "unknown fault mode 'explode'"},
    {{"--fault", "hang"}, "--fault expects N=VALUE"},
    {{"--units", "1=2"}, "the unit code must be a number from 0 to 1"},
    {{"--seed", "-1"}, "--seed must be a number"},
    {{"--seed", "18446744073709551616"}, "--seed must be a number"},
    {{"--monitors"}, "Missing value"},
    {{"--bogus"}, "Unknown option"},
    {{"8081"}, "unexpected argument '8081'"},
};

TEST(SimOptions, RejectsBadCommandLinesWithAReason)
{
    for (const RejectedCase &c : kRejected) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine commandLine = parse(c.arguments);
        EXPECT_EQ(commandLine.action, CommandLine::Action::UsageError);
        EXPECT_TRUE(commandLine.text.contains(QLatin1String(c.messagePart))) << commandLine.text.toStdString();
        // A rejected command line must also leave the monitor list empty.
        EXPECT_TRUE(commandLine.options.monitors.empty());
    }
}

TEST(SimOptions, HelpDescribesEveryOptionAndFaultMode)
{
    for (const char *flag : {"-h", "--help"}) {
        // --monitors 9 is invalid, yet a help flag still wins: the result is ShowHelp, not a usage
        // error.
        const CommandLine commandLine = parse({"--monitors", "9", flag});
        ASSERT_EQ(commandLine.action, CommandLine::Action::ShowHelp);
        for (const char *option : {"--help", "--monitor ", "--monitors", "--address", "--base-port", "--fault",
                                   "--units", "--seed", "--constant", "listening <n> <address>:<port>"})
            EXPECT_TRUE(commandLine.text.contains(QLatin1String(option))) << option;
        // Each mode name must appear preceded by two spaces.
        for (const QString &mode : faultModeNames())
            EXPECT_TRUE(commandLine.text.contains(QStringLiteral("  ") + mode)) << mode.toStdString();
    }
}

} // namespace
} // namespace kyr::sim
