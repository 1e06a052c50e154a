/*
 * Turns the simulator's arguments into a CommandLine that carries the help text, a usage error
 * message, or a SimOptions with one MonitorConfig per monitor. The helpers each check one piece
 * and throw UsageError at the first problem. parseCommandLine catches it in one place, so a
 * failure leaves the options at their defaults and returns only the message. The monitors are
 * built first, either from repeated --monitor endpoints or from --monitors, --address and
 * --base-port. They are then checked for clashing endpoints, and only after that do the --fault
 * and --units assignments address them by 1-based number.
 */
#include "kyrsim/sim_options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace kyr::sim {

namespace {

// Thrown while the arguments are read; becomes CommandLine::Action::UsageError.
struct UsageError
{
    // Shown to the user as written; it becomes CommandLine::text.
    QString message;
};

// Set as the application description, so parser.helpText() shows it above the option list.
const QString kDescription = QStringLiteral(R"(
Serves GET /api/v1/json_data.asp for one to four virtual tritium monitors
on loopback addresses, for the demo run and the end-to-end tests of KyrGraph.

Once monitor n accepts connections a line "listening <n> <address>:<port>"
is printed on standard output. A monitor in fault mode "absent" prints
"absent <n> <address>:<port>" instead: that port refuses connections.
SIGINT and SIGTERM end the simulator cleanly.

Every reply is a flat JSON object with the members Device, Voltage, Range,
Activity and Units, in this order. Readings change once a second: the
voltage drifts around 1 V, the activity of monitor n stays near
(0.6 + 0.2 n) mCi/m3 with noise and occasional spikes, the range is 1, or 2
while a spike is high. Unit code 1 reports the same activity in Bq/m3.
With --constant monitor n always reports voltage 1 + n/100, range 1 and
activity n/1000 Ci/m3 (n * 3.7e7 Bq/m3 with unit code 1).

Fault modes (--fault):
  normal            keep-alive 200 with Content-Length (the default)
  absent            nothing listens: connections are refused
  hang              accepts and reads requests, never answers
  drip              the normal reply, one byte every 300 ms
  404               404 Not Found
  error-stall       500 head without Content-Length, then silence, never closes
  301               301 Moved Permanently, with a Location header
  chunked           200 in chunked transfer encoding
  close-delimited   200 without Content-Length, ended by closing
  connection-close  200 with "Connection: close", then closes
  garbage           200 whose body is random bytes
  oversized         200 whose body is padded to more than 4 MiB)");

// Only plain digits reach toULongLong, so a sign, a space or empty text is a usage error.
const QRegularExpression kDigits(QStringLiteral("^[0-9]+$"));
// Dotted decimal only: no shortened forms, no leading zeros that could be read as octal.
const QRegularExpression kDottedQuad(QStringLiteral(R"(^(0|[1-9][0-9]{0,2})(\.(0|[1-9][0-9]{0,2})){3}$)"));

// Parses text as a decimal number in [min, max], with what naming the value in the message. ok
// stays false when the regex fails, and toULongLong clears it on overflow, so "-1", "" and
// "99999999999999999999" all throw. For example, number("08", 0, 65535, ...) gives 8, because the
// base is 10.
std::uint64_t number(const QString &text, std::uint64_t min, std::uint64_t max, const QString &what)
{
    bool ok = false;
    const std::uint64_t value = kDigits.match(text).hasMatch() ? text.toULongLong(&ok) : 0;
    if (!ok || value < min || value > max)
        throw UsageError{
            QStringLiteral("%1 must be a number from %2 to %3, not '%4'").arg(what).arg(min).arg(max).arg(text)};
    return value;
}

QHostAddress loopbackAddress(const QString &text)
{
    QHostAddress address;
    if (!kDottedQuad.match(text).hasMatch() || !address.setAddress(text))
        throw UsageError{QStringLiteral("'%1' is not an IPv4 address").arg(text)};
    if (!address.isInSubnet(QHostAddress(QStringLiteral("127.0.0.0")), 8))
        throw UsageError{
            QStringLiteral("refusing to serve on %1: only loopback addresses (127.0.0.0/8) are allowed").arg(text)};
    return address;
}

// "address" or "address:port"; the port defaults to 80 like a real monitor's.
MonitorConfig monitorAt(const QString &endpoint)
{
    const qsizetype colon = endpoint.lastIndexOf(QLatin1Char(':'));
    MonitorConfig config;
    config.address = loopbackAddress(colon < 0 ? endpoint : endpoint.left(colon));
    // Port 0 is accepted and means any free port, as in MonitorConfig.
    config.port = colon < 0 ? 80 : quint16(number(endpoint.mid(colon + 1), 0, 65535, QStringLiteral("the port")));
    return config;
}

// Builds count monitors on one address. With base port 5000 and count 3 the ports are 5000, 5001
// and 5002; with base port 0 every monitor gets port 0, that is, any free port.
std::vector<MonitorConfig> monitorRange(const QString &countText, const QString &addressText,
                                        const QString &basePortText)
{
    const auto count = int(number(countText, 1, kMaxMonitors, QStringLiteral("--monitors")));
    const QHostAddress address = loopbackAddress(addressText);
    const auto basePort = quint16(number(basePortText, 0, 65535, QStringLiteral("--base-port")));
    // quint16 is promoted to int here, so the sum can exceed 65535 instead of wrapping. 65534 with
    // 4 monitors gives 65537 and throws, while 65532 with 4 ends exactly at 65535.
    if (basePort != 0 && basePort + count - 1 > 65535)
        throw UsageError{QStringLiteral("--base-port %1 leaves no room for %2 monitors").arg(basePort).arg(count)};
    std::vector<MonitorConfig> monitors(count);
    for (int i = 0; i < count; ++i) {
        monitors[i].address = address;
        monitors[i].port = basePort == 0 ? 0 : quint16(basePort + i);
    }
    return monitors;
}

// Refuses two monitors on the same address and port and names them by 1-based number. Pairs on
// port 0 are skipped, because each of those gets its own free port.
void checkDistinctEndpoints(const std::vector<MonitorConfig> &monitors)
{
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        for (std::size_t j = i + 1; j < monitors.size(); ++j) {
            if (monitors[i].port != 0 && monitors[i].port == monitors[j].port
                && monitors[i].address == monitors[j].address)
                throw UsageError{QStringLiteral("monitors %1 and %2 both use %3:%4")
                                     .arg(i + 1)
                                     .arg(j + 1)
                                     .arg(monitors[i].address.toString())
                                     .arg(monitors[i].port)};
        }
    }
}

// Applies "N=VALUE" assignments of one option to monitor N.
template <typename Apply>
void applyPerMonitor(const QStringList &assignments, const QString &option, std::vector<MonitorConfig> &monitors,
                     Apply apply)
{
    // Assignments are applied in command-line order, so a later one for the same monitor wins:
    // "--fault 1=hang --fault 1=drip" leaves monitor 1 on drip.
    for (const QString &assignment : assignments) {
        // Only the first '=' splits the text, so everything after it, including any further '=',
        // is passed to apply as the value.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw UsageError{QStringLiteral("%1 expects N=VALUE, not '%2'").arg(option, assignment)};
        // The upper bound is the number of monitors already built, so "3=hang" with two monitors
        // throws, and n - 1 is then always a valid index.
        const auto n
            = number(assignment.left(equals), 1, monitors.size(), QStringLiteral("the monitor number of ") + option);
        apply(monitors[n - 1], assignment.mid(equals + 1));
    }
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    // Help is an ordinary option here and is answered by returning helpText(), which leaves
    // printing and the exit status to the caller.
    QCommandLineParser parser;
    parser.setApplicationDescription(kDescription);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption monitorOption(
        QStringLiteral("monitor"),
        QStringLiteral("Serve a monitor on <address>[:<port>] (port 80 when left out, 0 for any free port). "
                       "Repeat for up to four monitors; not combined with --monitors."),
        QStringLiteral("address:port"));
    const QCommandLineOption countOption(
        QStringLiteral("monitors"),
        QStringLiteral("Serve <n> monitors, 1 to 4, on --address at consecutive ports from --base-port (default 4)."),
        QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption addressOption(QStringLiteral("address"),
                                           QStringLiteral("Loopback address for --monitors (default 127.0.0.1)."),
                                           QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption basePortOption(
        QStringLiteral("base-port"),
        QStringLiteral("First port for --monitors; 0 gives every monitor any free port (default 0)."),
        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Fault mode of monitor <n> (see the list above). Repeatable."),
                                         QStringLiteral("n=mode"));
    const QCommandLineOption unitsOption(
        QStringLiteral("units"),
        QStringLiteral("Unit code of monitor <n>: 0 reports Ci/m3 (the default), 1 reports Bq/m3. Repeatable."),
        QStringLiteral("n=code"));
    const QCommandLineOption seedOption(
        QStringLiteral("seed"),
        QStringLiteral("Seed of the readings, so that a run can be repeated (default: a fresh random seed)."),
        QStringLiteral("number"));
    const QCommandLineOption constantOption(
        QStringLiteral("constant"), QStringLiteral("Report fixed readings (see above) instead of drifting ones."));
    parser.addOptions({help, monitorOption, countOption, addressOption, basePortOption, faultOption, unitsOption,
                       seedOption, constantOption});

    CommandLine result;
    try {
        // parse() fails on unknown options and on options missing their value, and its own message
        // becomes the usage error.
        if (!parser.parse(arguments))
            throw UsageError{parser.errorText()};
        // Help is answered before positional arguments and monitors are checked, so it is shown
        // whenever parsing itself succeeds.
        if (parser.isSet(help)) {
            result.action = CommandLine::Action::ShowHelp;
            result.text = parser.helpText();
            return result;
        }
        if (!parser.positionalArguments().isEmpty())
            throw UsageError{QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst())};

        SimOptions &options = result.options;
        const QStringList endpoints = parser.values(monitorOption);
        if (endpoints.isEmpty()) {
            options.monitors
                = monitorRange(parser.value(countOption), parser.value(addressOption), parser.value(basePortOption));
        } else {
            // isSet is true only for options actually given, so the defaults of these three never
            // cause this error.
            if (parser.isSet(countOption) || parser.isSet(addressOption) || parser.isSet(basePortOption))
                throw UsageError{
                    QStringLiteral("--monitor cannot be combined with --monitors, --address or --base-port")};
            if (endpoints.size() > kMaxMonitors)
                throw UsageError{QStringLiteral("at most %1 monitors can be served").arg(kMaxMonitors)};
            for (const QString &endpoint : endpoints)
                options.monitors.push_back(monitorAt(endpoint));
        }
        // monitorRange always yields consecutive ports or all zeros, so only repeated --monitor
        // endpoints can clash here.
        checkDistinctEndpoints(options.monitors);

        // The per-monitor options come last because their monitor numbers are checked against the
        // final list.
        applyPerMonitor(parser.values(faultOption), QStringLiteral("--fault"), options.monitors,
                        [](MonitorConfig &monitor, const QString &name) {
                            const auto mode = faultModeFromName(name);
                            if (!mode)
                                throw UsageError{QStringLiteral("unknown fault mode '%1' (one of: %2)")
                                                     .arg(name, faultModeNames().join(QStringLiteral(", ")))};
                            monitor.fault = *mode;
                        });
        applyPerMonitor(parser.values(unitsOption), QStringLiteral("--units"), options.monitors,
                        [](MonitorConfig &monitor, const QString &code) {
                            // Only 0 and 1 are accepted.
                            monitor.unitCode = int(number(code, 0, 1, QStringLiteral("the unit code")));
                        });
        if (parser.isSet(seedOption))
            options.seed = number(parser.value(seedOption), 0, UINT64_MAX, QStringLiteral("--seed"));
        options.constant = parser.isSet(constantOption);
        result.action = CommandLine::Action::Run;
    } catch (const UsageError &error) {
        result.action = CommandLine::Action::UsageError;
        // Reset so that a failed parse carries no half-built monitors, only the message.
        result.options = {};
        result.text = error.message;
    }
    return result;
}

} // namespace kyr::sim
