#pragma once

#include "app/monitor/devices.h"
#include "app/monitor/monitor_fetch.h"
#include "app/monitor/poll_view.h"
#include "net/http_client.h"
#include "platform/format_settings.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <array>

namespace kyr {

// Clears the readings of a monitor that cannot be read: voltage and activity 0, range 1,
// unit "Ci/m³", and chart unit 0 until the next save takes the user's choice back.
void ResetReadings(TDeviceRecord &device);

// The poll cycle: once a second every enabled monitor is asked for its readings, its reply is
// shown in its reply box, the readings are taken out of the box's lines into the device table,
// and then the charts are fed.
//
// The exchanges run on a pool of worker threads, all monitors at once, so that a monitor that
// is slow or silent never holds up the window: a tick only starts them, and once all have
// ended AnswersReady asks the owner to call TakeAnswers on the cycle's own thread. That takes
// the answers in monitor by monitor, in order 1 to 4, exactly as if they had been asked one
// after the other then. A tick that comes while the previous one is still exchanging is
// skipped, so a monitor is never asked twice at once.
//
// Three counters, shared by all monitors, decide when stale readings are cleared: a monitor
// that refuses the connection is reset at every poll; failed GETs are counted over all monitors,
// and the sixth since the last reset clears the readings of the monitor it happens at; every
// 61st received reply forgives the failed GETs counted so far.
class PollCycle : public QObject
{
    Q_OBJECT

public:
    // replyBoxes[n - 1] is the reply box of monitor n; none may be null. All references must
    // outlive the cycle.
    PollCycle(Devices &devices, FormatSettings format, std::array<ReplyBox *, Devices::Count> replyBoxes,
              ErrorLabel &errorLabel, DataPlotter &plotter);
    // Waits for the exchanges still running, at most their deadline; their answers are dropped.
    ~PollCycle() override;

    // One tick of the poll timer: starts asking the enabled monitors, unless the previous tick
    // is still exchanging or the cycle has been stopped.
    void GetTimerTimer();

    // Takes in the answers of the tick whose exchanges have ended: empties all four reply boxes,
    // takes in the answer of every monitor asked that is still enabled at the same address,
    // then plots, whatever the answers were. Does nothing while no answers are ready.
    void TakeAnswers();

    // From the start of a tick until its answers have been taken in.
    bool Exchanging() const { return m_exchanging; }

    // No tick starts any more and answers still on their way are never announced. Exchanges
    // already running end by their deadline.
    void Stop();

    // Takes in the reply text of monitor `number` (1 to 4): shows it in the monitor's reply box
    // and updates the readings and counters. Any text other than the two error texts, an empty
    // one included, is a received reply.
    void TakeReply(int number, const QString &reply);

    // The connect's time limit, PollConnectTimeLimit unless changed. The connect always waits out
    // its limit, which bounds the ticks a second; the soak, whose monitors answer on loopback at
    // once, shortens it to run two days of ticks in minutes.
    void SetConnectTimeLimit(std::chrono::milliseconds limit) { m_connectLimit = limit; }

    int GetErrorCount() const { return m_getErrorCount; }
    int RecentErrorCount() const { return m_recentErrorCount; }
    int GoodReadCount() const { return m_goodReadCount; }

signals:
    // The exchanges of the current tick have all ended; TakeAnswers takes them in.
    void AnswersReady();

private:
    // One monitor asked by the current tick.
    struct Request
    {
        int number;
        QString address;
        THttpClient *client;
    };

    // Starts the exchanges with the enabled monitors, in order 1 to 4.
    void GetTMData();
    void ExchangesEnded();
    bool StillPolls(const Request &request) const;
    void TakeFetchedReply(int number, const FetchedReply &reply);
    void TakeGetError(TDeviceRecord &device);
    void TakeReceivedReply(TDeviceRecord &device, ReplyBox &box, const QString &reply);
    void CountFailedGet();

    Devices &m_devices;
    FormatSettings m_format;
    std::array<ReplyBox *, Devices::Count> m_replyBoxes;
    ErrorLabel &m_errorLabel;
    DataPlotter &m_plotter;

    // One client per monitor, used by one worker at a time: whether the last answer asked to
    // close the connection is each monitor's own.
    std::array<THttpClient, Devices::Count> m_clients;
    QThreadPool m_workers;
    QList<Request> m_asked;
    QFutureWatcher<FetchedReply> m_answers;
    std::chrono::milliseconds m_connectLimit = PollConnectTimeLimit;
    bool m_exchanging = false;
    bool m_stopped = false;

    int m_getErrorCount = 0; // failed GETs since start, never reset
    int m_recentErrorCount = 0; // failed GETs since the last reset
    int m_goodReadCount = 0; // received replies since the last reset
};

} // namespace kyr
