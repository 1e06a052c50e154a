/*
 * Runs one poll of the enabled monitors per timer tick. Each monitor is asked for its reading
 * document over HTTP, the reply or an error text goes into its reply box, and the readings are
 * parsed from what the box displays; then the charts are fed once. Failed GETs are counted for the
 * error label and in a recent count shared by all monitors. Too many recent failures clear the
 * readings of the monitor that failed, and enough received replies forgive the recent count.
 */
#include "app/poll_cycle.h"

#include "app/fixed_names.h"
#include "app/reply_parser.h"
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
                     std::array<ReplyBox *, Devices::Count> replyBoxes, ErrorLabel &errorLabel,
                     DataPlotter &plotter)
    : devices_(devices),
      client_(client),
      format_(std::move(format)),
      replyBoxes_(replyBoxes),
      errorLabel_(errorLabel),
      plotter_(plotter)
{
    // Q_ASSERT checks only in debug builds.
    for (const ReplyBox *box : replyBoxes_)
        Q_ASSERT(box);
}

void PollCycle::GetTimerTimer()
{
    // Every box is cleared first, so a disabled monitor's box stays empty.
    for (ReplyBox *box : replyBoxes_)
        box->Clear();
    GetTMData();
    plotter_.PlotData();
}

void PollCycle::GetTMData()
{
    for (int number = 1; number <= Devices::Count; ++number) {
        const TDeviceRecord &device = devices_.Device(number);
        if (device.IsEnabled())
            TakeReply(number, TMdatain(device.IPAddress.Text()));
    }
}

QString PollCycle::TMdatain(const QString &address)
{
    client_.SetHost(address);
    try {
        client_.Connect(PollConnectTimeLimit);
    } catch (const std::exception &) {
        // A failed connect is not counted as a failed GET and skips Disconnect.
        return ConnectErrorText.toString();
    }

    QString reply;
    try {
        reply = FromCp1252(client_.Get(QLatin1StringView("http://") + address + ReadingDocumentPath));
    } catch (const std::exception &) {
        reply = GetErrorText.toString();
        CountFailedGet();
    }
    client_.Disconnect();
    return reply;
}

void PollCycle::TakeReply(int number, const QString &reply)
{
    TDeviceRecord &device = devices_.Device(number);
    ReplyBox &box = *replyBoxes_.at(number - 1);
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
    // CountFailedGet has already counted this failure, so the sixth failed GET since the last
    // reset, from any monitor, clears this monitor's readings and restarts the count.
    if (recentErrorCount_ > TolerableRecentErrors) {
        ResetReadings(device);
        recentErrorCount_ = 0;
    }
}

void PollCycle::TakeReceivedReply(TDeviceRecord &device, ReplyBox &box, const QString &reply)
{
    // After 60 counted replies, the 61st resets both counts instead of adding to them.
    if (goodReadCount_ >= GoodReadsBeforeForgiving) {
        goodReadCount_ = 0;
        recentErrorCount_ = 0;
    } else {
        ++goodReadCount_;
    }
    box.SetText(TextFromHTML(reply));
    // The box's displayed lines, not the reply's, are parsed: a wrapped line shifts the rest.
    // A reply that does not parse keeps whatever readings it did not reach, silently.
    ParseReadings(box.Lines(), device, format_);
}

void PollCycle::CountFailedGet()
{
    ++getErrorCount_;
    ++recentErrorCount_;
    errorLabel_.SetCaption(QString::number(getErrorCount_));
}

} // namespace kyr
