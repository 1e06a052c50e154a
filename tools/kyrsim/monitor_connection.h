#pragma once

#include "kyrsim/http_request.h"
#include "kyrsim/replies.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

class QTcpSocket;

namespace kyr::sim {

// One client connection of a virtual monitor: answers its requests one after the other, in the
// way each reply asks for, and deletes itself when the connection ends.
class MonitorConnection : public QObject
{
    Q_OBJECT

public:
    using Responder = std::function<Reply(const RequestParse &)>;

    // Takes ownership of socket.
    MonitorConnection(QTcpSocket *socket, Responder responder, QObject *parent = nullptr);

private:
    void readInput();
    void answerNextRequest();
    void dripNextByte();
    void continueAfterWrite();

    QTcpSocket *m_socket;
    Responder m_responder;
    QByteArray m_input;
    QByteArray m_dripRemainder;
    QTimer m_dripTimer;
    bool m_answering = false; // a reply is on its way (or, for a hanging monitor, never comes)
    bool m_closeAfter = false;
};

} // namespace kyr::sim
