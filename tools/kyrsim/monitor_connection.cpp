/*
 * Serves one client socket. Input piles up in m_input, takeRequestHead takes requests off it one
 * at a time, and the responder decides each reply. Only one reply is in flight at a time: the next
 * request is parsed once bytesWritten shows the previous reply fully sent, which keeps pipelined
 * answers in order. A reply is written at once, dripped one byte per timer tick, or never sent.
 */
#include "kyrsim/monitor_connection.h"

#include <QTcpSocket>

namespace kyr::sim {

namespace {

constexpr int kDripIntervalMs = 300;
// Requests a client may queue up before the connection is dropped.
constexpr qsizetype kMaxPendingInput = 4 * kMaxRequestHead;

} // namespace

MonitorConnection::MonitorConnection(QTcpSocket *socket, Responder responder, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_responder(std::move(responder))
{
    m_socket->setParent(this);
    m_dripTimer.setInterval(kDripIntervalMs);
    connect(&m_dripTimer, &QTimer::timeout, this, &MonitorConnection::dripNextByte);
    connect(m_socket, &QTcpSocket::readyRead, this, &MonitorConnection::readInput);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &MonitorConnection::continueAfterWrite);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes may have arrived before readyRead was connected, so they are read once straight away.
    readInput();
}

void MonitorConnection::readInput()
{
    m_input += m_socket->readAll();
    // Over four times the head limit means the client keeps sending while answers lag, and abort
    // drops the connection without flushing.
    if (m_input.size() > kMaxPendingInput) {
        m_socket->abort();
        return;
    }
    answerNextRequest();
}

void MonitorConnection::answerNextRequest()
{
    if (m_answering)
        return;
    const RequestParse request = takeRequestHead(m_input);
    // Invalid parses are passed to the responder as well, so they get answered too.
    if (request.status == RequestParse::Status::Incomplete)
        return;

    m_answering = true;
    const Reply reply = m_responder(request);
    m_closeAfter = reply.closeAfter || !request.head.keepAlive;
    switch (reply.delivery) {
    case Reply::Delivery::AtOnce:
        m_socket->write(reply.bytes);
        break;
    case Reply::Delivery::Drip:
        m_dripRemainder = reply.bytes;
        m_dripTimer.start();
        dripNextByte();
        break;
    // With Never, m_answering stays set and no write ever triggers continueAfterWrite, so later
    // requests pile up until the input limit aborts the connection.
    case Reply::Delivery::Never:
        break;
    }
}

void MonitorConnection::dripNextByte()
{
    m_socket->write(m_dripRemainder.first(1));
    m_dripRemainder.remove(0, 1);
    if (m_dripRemainder.isEmpty())
        m_dripTimer.stop();
}

void MonitorConnection::continueAfterWrite()
{
    // bytesWritten also fires partway through a reply; the reply counts as done only once the drip
    // is empty and the socket buffer has drained.
    if (!m_dripRemainder.isEmpty() || m_socket->bytesToWrite() > 0)
        return;
    if (m_closeAfter) {
        m_socket->disconnectFromHost(); // m_answering stays set: nothing more is answered
        return;
    }
    m_answering = false;
    answerNextRequest();
}

} // namespace kyr::sim
