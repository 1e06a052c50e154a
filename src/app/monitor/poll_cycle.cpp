#include "app/monitor/poll_cycle.h"

#include "app/monitor/fixed_names.h"
#include "app/monitor/reply_parser.h"
#include "net/http_client.h"
#include "platform/code_page.h"

#include <QtGlobal>

#include <exception>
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

PollCycle::PollCycle(Devices &devices, THttpClient &client, FormatSettings format,
                     std::array<ReplyBox *, Devices::Count> replyBoxes, ErrorLabel &errorLabel, DataPlotter &plotter)
    : m_devices(devices)
    , m_client(client)
    , m_format(std::move(format))
    , m_replyBoxes(replyBoxes)
    , m_errorLabel(errorLabel)
    , m_plotter(plotter)
{
    for (const ReplyBox *box : m_replyBoxes)
        Q_ASSERT(box);
}

void PollCycle::GetTimerTimer()
{
    for (ReplyBox *box : m_replyBoxes)
        box->Clear();
    GetTMData();
    m_plotter.PlotData();
}

void PollCycle::GetTMData()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = m_devices.Device(number);
        if (device.IsEnabled())
            TakeReply(number, TMdatain(device.IPAddress.Text()));
    }
}

QString PollCycle::TMdatain(const QString &address)
{
    m_client.SetHost(address);
    try {
        m_client.Connect(PollConnectTimeLimit);
    } catch (const std::exception &) {
        return ConnectErrorText.toString();
    }

    QString reply;
    try {
        reply = FromCp1252(m_client.Get(QLatin1StringView("http://") + address + ReadingDocumentPath));
    } catch (const std::exception &) {
        reply = GetErrorText.toString();
        CountFailedGet();
    }
    m_client.Disconnect();
    return reply;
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
