/*
 * Runs one virtual monitor. A QTcpServer accepts clients and hands each one to a
 * MonitorConnection, whose responder calls back into replyTo. replyTo checks the request, then
 * builds the document reply for the configured fault from the reading of the current second. A
 * generator seeded from the seed and the monitor number supplies random reply bytes.
 */
#include "kyrsim/monitor_server.h"

#include "kyrsim/monitor_connection.h"

namespace kyr::sim {

MonitorServer::MonitorServer(int number, const MonitorConfig &config, std::unique_ptr<ReadingSource> readings,
                             std::uint64_t seed, QObject *parent)
    : QObject(parent)
    , m_number(number)
    , m_config(config)
    , m_readings(std::move(readings))
{
    // Mixing in the monitor number gives each monitor its own random stream from one shared seed.
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(number)};
    m_random.seed(sequence);
    connect(&m_server, &QTcpServer::newConnection, this, &MonitorServer::acceptConnections);
}

std::optional<QString> MonitorServer::start()
{
    const bool absent = m_config.fault == FaultMode::Absent;
    // An absent monitor binds a plain socket without listening, which reserves the port so that
    // connection attempts are refused.
    const bool bound
        = absent ? m_heldPort.bind(m_config.address, m_config.port) : m_server.listen(m_config.address, m_config.port);
    if (!bound) {
        return QStringLiteral("monitor %1: cannot use %2:%3: %4")
            .arg(m_number)
            .arg(m_config.address.toString())
            .arg(m_config.port)
            .arg(absent ? m_heldPort.errorString() : m_server.errorString());
    }
    // The reading clock starts only once the port is in use.
    m_clock.start();
    return std::nullopt;
}

Endpoint MonitorServer::endpoint() const
{
    const bool listening = m_server.isListening();
    // Reports the port actually bound, which can differ from the configured one when that was 0.
    return {m_number, m_config.address, listening ? m_server.serverPort() : m_heldPort.localPort(), listening};
}

void MonitorServer::acceptConnections()
{
    // Takes every pending connection for each signal; each MonitorConnection is a child of this
    // server and deletes itself on disconnect.
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        new MonitorConnection(
            socket, [this](const RequestParse &request) { return replyTo(request); }, this);
}

Reply MonitorServer::replyTo(const RequestParse &request)
{
    // Checks run in this order, so a POST to a wrong path gets 404, not 405.
    if (request.status != RequestParse::Status::Complete)
        return errorReply(RequestError::BadRequest);
    if (request.head.path != kDocumentPath)
        return errorReply(RequestError::NotFound);
    if (request.head.method != "GET")
        return errorReply(RequestError::MethodNotAllowed);
    return documentReply(m_config.fault, currentReading(), m_number, m_random);
}

// A monitor measures once a second; every request within a second sees the same reading.
Reading MonitorServer::currentReading()
{
    // Reading k is due once k−1 full seconds have passed. At 2500 ms, due is 3, so readings up to
    // the third are taken. Seconds without requests still advance the source, which keeps its
    // sequence in step with the clock.
    const qint64 due = m_clock.elapsed() / 1000 + 1;
    for (; m_readingsTaken < due; ++m_readingsTaken)
        m_reading = m_readings->next();
    return m_reading;
}

} // namespace kyr::sim
