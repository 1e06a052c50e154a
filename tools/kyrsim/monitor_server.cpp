#include "monitor_server.h"

#include "monitor_connection.h"

namespace kyr::sim {

MonitorServer::MonitorServer(int number, const MonitorConfig &config, std::unique_ptr<ReadingSource> readings,
                             std::uint64_t seed, QObject *parent)
    : QObject(parent)
    , number_(number)
    , config_(config)
    , readings_(std::move(readings))
{
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(number)};
    random_.seed(sequence);
    connect(&server_, &QTcpServer::newConnection, this, &MonitorServer::acceptConnections);
}

std::optional<QString> MonitorServer::start()
{
    const bool absent = config_.fault == FaultMode::Absent;
    const bool bound = absent ? heldPort_.bind(config_.address, config_.port) : server_.listen(config_.address, config_.port);
    if (!bound) {
        return QStringLiteral("monitor %1: cannot use %2:%3: %4")
            .arg(number_)
            .arg(config_.address.toString())
            .arg(config_.port)
            .arg(absent ? heldPort_.errorString() : server_.errorString());
    }
    clock_.start();
    return std::nullopt;
}

Endpoint MonitorServer::endpoint() const
{
    const bool listening = server_.isListening();
    return {number_, config_.address, listening ? server_.serverPort() : heldPort_.localPort(), listening};
}

void MonitorServer::acceptConnections()
{
    while (QTcpSocket *socket = server_.nextPendingConnection())
        new MonitorConnection(socket, [this](const RequestParse &request) { return replyTo(request); }, this);
}

Reply MonitorServer::replyTo(const RequestParse &request)
{
    if (request.status != RequestParse::Status::Complete)
        return errorReply(RequestError::BadRequest);
    if (request.head.path != kDocumentPath)
        return errorReply(RequestError::NotFound);
    if (request.head.method != "GET")
        return errorReply(RequestError::MethodNotAllowed);
    return documentReply(config_.fault, currentReading(), number_, random_);
}

// A monitor measures once a second; every request within a second sees the same reading.
Reading MonitorServer::currentReading()
{
    const qint64 due = clock_.elapsed() / 1000 + 1;
    for (; readingsTaken_ < due; ++readingsTaken_)
        reading_ = readings_->next();
    return reading_;
}

} // namespace kyr::sim
