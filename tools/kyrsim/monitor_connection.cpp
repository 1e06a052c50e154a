#include "monitor_connection.h"

#include <QTcpSocket>

namespace kyr::sim {

namespace {

constexpr int kDripIntervalMs = 300;
// Requests a client may queue up before the connection is dropped.
constexpr qsizetype kMaxPendingInput = 4 * kMaxRequestHead;

} // namespace

MonitorConnection::MonitorConnection(QTcpSocket *socket, Responder responder, QObject *parent)
    : QObject(parent)
    , socket_(socket)
    , responder_(std::move(responder))
{
    socket_->setParent(this);
    dripTimer_.setInterval(kDripIntervalMs);
    connect(&dripTimer_, &QTimer::timeout, this, &MonitorConnection::dripNextByte);
    connect(socket_, &QTcpSocket::readyRead, this, &MonitorConnection::readInput);
    connect(socket_, &QTcpSocket::bytesWritten, this, &MonitorConnection::continueAfterWrite);
    connect(socket_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    readInput();
}

void MonitorConnection::readInput()
{
    input_ += socket_->readAll();
    if (input_.size() > kMaxPendingInput) {
        socket_->abort();
        return;
    }
    answerNextRequest();
}

void MonitorConnection::answerNextRequest()
{
    if (answering_)
        return;
    const RequestParse request = takeRequestHead(input_);
    if (request.status == RequestParse::Status::Incomplete)
        return;

    answering_ = true;
    const Reply reply = responder_(request);
    closeAfter_ = reply.closeAfter || !request.head.keepAlive;
    switch (reply.delivery) {
    case Reply::Delivery::AtOnce:
        socket_->write(reply.bytes);
        break;
    case Reply::Delivery::Drip:
        dripRemainder_ = reply.bytes;
        dripTimer_.start();
        dripNextByte();
        break;
    case Reply::Delivery::Never:
        break;
    }
}

void MonitorConnection::dripNextByte()
{
    socket_->write(dripRemainder_.first(1));
    dripRemainder_.remove(0, 1);
    if (dripRemainder_.isEmpty())
        dripTimer_.stop();
}

void MonitorConnection::continueAfterWrite()
{
    if (!dripRemainder_.isEmpty() || socket_->bytesToWrite() > 0)
        return;
    if (closeAfter_) {
        socket_->disconnectFromHost(); // answering_ stays set: nothing more is answered
        return;
    }
    answering_ = false;
    answerNextRequest();
}

} // namespace kyr::sim
