/*
 * Fills the device table with the settings used when no settings file exists.
 */
#include "app/monitor/devices.h"

#include <QString>

namespace kyr {

void Devices::ApplyDefaultSettings()
{
    for (int number = 1; number <= Count; ++number) {
        TDeviceRecord &device = Device(number);
        device.IPAddress.SetText(QStringLiteral("192.168.1.24%1").arg(number));
        device.Enabled = 0;
        device.Tag.SetText(QStringLiteral("TM%1").arg(number));
        device.ChartUnit = 0;
    }
    Device(1).Enabled = 1;
}

} // namespace kyr
