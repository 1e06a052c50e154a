#pragma once

#include "endpoint.h"
#include "http_request.h"
#include "reading.h"
#include "replies.h"
#include "sim_options.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>

namespace kyr::sim {

// One virtual monitor: listens on its endpoint and answers every connection with the reading of
// the current second, in the way its fault mode prescribes.
class MonitorServer : public QObject {
    Q_OBJECT

public:
    MonitorServer(int number, const MonitorConfig &config, std::unique_ptr<ReadingSource> readings,
                  std::uint64_t seed, QObject *parent = nullptr);

    // Starts listening; an absent monitor only holds its port, so that connections are refused.
    // Returns what went wrong, if anything.
    std::optional<QString> start();
    Endpoint endpoint() const;

private:
    void acceptConnections();
    Reply replyTo(const RequestParse &request);
    Reading currentReading();

    int number_;
    MonitorConfig config_;
    std::unique_ptr<ReadingSource> readings_;
    std::mt19937_64 random_;
    QTcpServer server_;
    QTcpSocket heldPort_; // bound but never listening, for an absent monitor
    QElapsedTimer clock_;
    qint64 readingsTaken_ = 0;
    Reading reading_;
};

} // namespace kyr::sim
