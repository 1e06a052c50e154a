#include "app/monitor/poll_cycle.h"

#include "app/monitor/fixed_names.h"
#include "app/monitor/reply_parser.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtGlobal>

#include <utility>

namespace kyr {

namespace {

// A failed GET since the last reset beyond this many clears the readings.
constexpr int TolerableRecentErrors = 5;
// Received replies after which the failed GETs counted so far are forgiven.
constexpr int GoodReadsBeforeForgiving = 60;

} // namespace

void ResetReadings(TDeviceRecord &device)
{
    device.Voltage = 0.0;
    device.Activity = 0.0;
    device.Range = 1;
    device.Units.SetText(DeviceUnitNames[0]);
    device.ChartUnit = 0;
}

PollCycle::PollCycle(Devices &devices, FormatSettings format, std::array<ReplyBox *, Devices::Count> replyBoxes,
                     ErrorLabel &errorLabel, DataPlotter &plotter)
    : m_devices(devices)
    , m_format(std::move(format))
    , m_replyBoxes(replyBoxes)
    , m_errorLabel(errorLabel)
    , m_plotter(plotter)
{
    for (const ReplyBox *box : m_replyBoxes)
        Q_ASSERT(box);
    m_workers.setMaxThreadCount(Devices::Count);
    connect(&m_answers, &QFutureWatcher<FetchedReply>::finished, this, &PollCycle::ExchangesEnded);
}

PollCycle::~PollCycle()
{
    // The workers use the clients, which go with the cycle.
    m_workers.waitForDone();
}

void PollCycle::GetTimerTimer()
{
    if (m_exchanging || m_stopped)
        return;
    GetTMData();
}

void PollCycle::GetTMData()
{
    m_asked.clear();
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = m_devices.Device(number);
        if (device.IsEnabled())
            m_asked.append({number, device.IPAddress.Text(), &m_clients.at(number - 1)});
    }
    m_exchanging = true;
    m_answers.setFuture(QtConcurrent::mapped(&m_workers, m_asked, [limit = m_connectLimit](const Request &request) {
        return TMdatain(*request.client, request.address, limit);
    }));
}

void PollCycle::ExchangesEnded()
{
    if (!m_stopped)
        emit AnswersReady();
}

void PollCycle::Stop()
{
    m_stopped = true;
}

void PollCycle::TakeAnswers()
{
    if (!m_exchanging || !m_answers.isFinished())
        return;
    m_exchanging = false; // whatever happens below, the next tick may start
    const QFuture<FetchedReply> answers = m_answers.future();

    for (ReplyBox *box : m_replyBoxes)
        box->Clear();
    for (qsizetype i = 0; i < m_asked.size(); ++i) {
        if (StillPolls(m_asked[i]))
            TakeFetchedReply(m_asked[i].number, answers.resultAt(int(i)));
    }
    m_plotter.PlotData();
}

// A monitor whose settings were changed and saved while it was asked takes nothing from the
// answer, just as if the tick had come after the save.
bool PollCycle::StillPolls(const Request &request) const
{
    const TDeviceRecord &device = m_devices.Device(request.number);
    return device.IsEnabled() && device.IPAddress.Text() == request.address;
}

void PollCycle::TakeFetchedReply(int number, const FetchedReply &reply)
{
    if (reply.getFailed)
        CountFailedGet();
    TakeReply(number, reply.text);
}

void PollCycle::TakeReply(int number, const QString &reply)
{
    TDeviceRecord &device = m_devices.Device(number);
    ReplyBox &box = *m_replyBoxes.at(number - 1);
    if (reply == ConnectErrorText) {
        box.SetText(reply);
        ResetReadings(device);
    } else if (reply == GetErrorText) {
        box.SetText(reply);
        TakeGetError(device);
    } else {
        TakeReceivedReply(device, box, reply);
    }
}

void PollCycle::TakeGetError(TDeviceRecord &device)
{
    if (m_recentErrorCount > TolerableRecentErrors) {
        ResetReadings(device);
        m_recentErrorCount = 0;
    }
}

void PollCycle::TakeReceivedReply(TDeviceRecord &device, ReplyBox &box, const QString &reply)
{
    if (m_goodReadCount >= GoodReadsBeforeForgiving) {
        m_goodReadCount = 0;
        m_recentErrorCount = 0;
    } else {
        ++m_goodReadCount;
    }
    box.SetText(TextFromHTML(reply));
    // The box's displayed lines, not the reply's, are parsed: a wrapped line shifts the rest.
    // A reply that does not parse keeps whatever readings it did not reach, silently.
    ParseReadings(box.Lines(), device, m_format);
}

void PollCycle::CountFailedGet()
{
    ++m_getErrorCount;
    ++m_recentErrorCount;
    m_errorLabel.SetCaption(QString::number(m_getErrorCount));
}

} // namespace kyr
