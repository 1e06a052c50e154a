#pragma once

#include "app/monitor/devices.h"
#include "app/monitor/poll_view.h"
#include "platform/format_settings.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <chrono>

namespace kyr {

class THttpClient;

// Reply texts that stand for a failed exchange.
inline constexpr QStringView ConnectErrorText = u"Connect Error";
inline constexpr QStringView GetErrorText = u"Get Error";

// Time limit of the connect made before every GET.
inline constexpr std::chrono::milliseconds PollConnectTimeLimit{50};
// The reading document every monitor serves.
inline constexpr QLatin1StringView ReadingDocumentPath{"/api/v1/json_data.asp"};

// Clears the readings of a monitor that cannot be read: voltage and activity 0, range 1,
// unit "Ci/m³", and chart unit 0 until the next save takes the user's choice back.
void ResetReadings(TDeviceRecord &device);

// The poll cycle: once a second every enabled monitor is asked for its readings, its reply is
// shown in its reply box, the readings are taken out of the box's lines into the device table,
// and then the charts are fed. Runs on the user-interface thread and blocks it meanwhile.
//
// Three counters, shared by all monitors, decide when stale readings are cleared: a monitor
// that refuses the connection is reset at every poll; failed GETs are counted over all monitors,
// and the sixth since the last reset clears the readings of the monitor it happens at; every
// 61st received reply forgives the failed GETs counted so far.
class PollCycle
{
public:
    // replyBoxes[n - 1] is the reply box of monitor n; none may be null. All references must
    // outlive the cycle.
    PollCycle(Devices &devices, THttpClient &client, FormatSettings format,
              std::array<ReplyBox *, Devices::Count> replyBoxes, ErrorLabel &errorLabel, DataPlotter &plotter);

    // One tick of the poll timer: empties all four reply boxes, polls, then plots, whatever the
    // outcome of the poll.
    void GetTimerTimer();

    // Polls the enabled monitors in order 1 to 4 and takes in their replies.
    void GetTMData();

    // Asks the monitor at `address` ("host" or "host:port") for its reading document. Returns
    // the body, bytes taken as Windows-1252 text, or ConnectErrorText, or GetErrorText. A failed
    // GET is counted and the new total is shown in the error label.
    QString TMdatain(const QString &address);

    // Takes in the reply text of monitor `number` (1 to 4) as TMdatain returned it: shows it in
    // the monitor's reply box and updates the readings and counters. Any text other than the
    // two error texts, an empty one included, is a received reply.
    void TakeReply(int number, const QString &reply);

    int GetErrorCount() const { return m_getErrorCount; }
    int RecentErrorCount() const { return m_recentErrorCount; }
    int GoodReadCount() const { return m_goodReadCount; }

private:
    void TakeGetError(TDeviceRecord &device);
    void TakeReceivedReply(TDeviceRecord &device, ReplyBox &box, const QString &reply);
    void CountFailedGet();

    Devices &m_devices;
    THttpClient &m_client;
    FormatSettings m_format;
    std::array<ReplyBox *, Devices::Count> m_replyBoxes;
    ErrorLabel &m_errorLabel;
    DataPlotter &m_plotter;

    int m_getErrorCount = 0; // failed GETs since start, never reset
    int m_recentErrorCount = 0; // failed GETs since the last reset
    int m_goodReadCount = 0; // received replies since the last reset
};

} // namespace kyr
