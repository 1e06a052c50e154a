// Feeds arbitrary bytes to the poll cycle as the body of a monitor's reply: flattening, the reply
// box and the parse of its lines. The first input byte picks the reply box's wrap width (low seven
// bits, 0 for none) and the locale (top bit: decimal comma); the rest is the body.

#include "app/monitor/devices.h"
#include "app/monitor/fixed_names.h"
#include "app/monitor/poll_cycle.h"
#include "platform/code_page.h"
#include "support/fake_poll_view.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace kyr;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

bool IsDeviceUnit(const QString &units)
{
    return units == DeviceUnitNames[0] || units == DeviceUnitNames[1];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;

    FormatSettings format = FormatSettings::Posix();
    if (data[0] & 0x80) {
        format.decimalSeparator = u',';
        format.thousandsSeparator = u'.';
    }
    test::FakeReplyBox box(data[0] & 0x7f);
    test::FakeReplyBox otherBoxes[3];
    test::FakeErrorLabel errorLabel;
    test::CountingPlotter plotter;
    Devices devices;
    TDeviceRecord &device = devices.Device(1);
    device.Units.SetText(u"before");
    PollCycle cycle(devices, format, {&box, &otherBoxes[0], &otherBoxes[1], &otherBoxes[2]}, errorLabel, plotter);

    const QString reply = FromCp1252(QByteArrayView(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    cycle.TakeReply(1, reply);

    // Whatever came in: the units are a known unit or untouched, nothing counted a failed GET.
    Require(IsDeviceUnit(device.Units.Text()) || device.Units.Text() == u"before");
    Require(cycle.GetErrorCount() == 0 && cycle.RecentErrorCount() == 0 && errorLabel.caption.isEmpty());
    if (reply == ConnectErrorText || reply == GetErrorText) {
        Require(box.Text() == reply && cycle.GoodReadCount() == 0);
        return 0;
    }
    // A received reply is flattened: no braces, quotes or commas left, a space after every colon.
    Require(cycle.GoodReadCount() == 1);
    const QString &shown = box.Text();
    Require(!shown.contains(u'{') && !shown.contains(u'}') && !shown.contains(u'"') && !shown.contains(u','));
    for (qsizetype at = shown.indexOf(u':'); at >= 0; at = shown.indexOf(u':', at + 1))
        Require(at + 1 < shown.size() && shown[at + 1] == u' ');
    return 0;
}
