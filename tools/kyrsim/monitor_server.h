#pragma once

#include "kyrsim/endpoint.h"
#include "kyrsim/http_request.h"
#include "kyrsim/reading.h"
#include "kyrsim/replies.h"
#include "kyrsim/sim_options.h"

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
class MonitorServer : public QObject
{
    Q_OBJECT

public:
    MonitorServer(int number, const MonitorConfig &config, std::unique_ptr<ReadingSource> readings, std::uint64_t seed,
                  QObject *parent = nullptr);

    // Starts listening; an absent monitor only holds its port, so that connections are refused.
    // Returns what went wrong, if anything.
    std::optional<QString> start();
    Endpoint endpoint() const;

private:
    void acceptConnections();
    Reply replyTo(const RequestParse &request);
    Reading currentReading();

    int m_number;
    MonitorConfig m_config;
    std::unique_ptr<ReadingSource> m_readings;
    std::mt19937_64 m_random;
    QTcpServer m_server;
    QTcpSocket m_heldPort; // bound but never listening, for an absent monitor
    QElapsedTimer m_clock;
    qint64 m_readingsTaken = 0;
    Reading m_reading;
};

} // namespace kyr::sim
