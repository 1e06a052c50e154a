// The short soak: five minutes of the program's work, across midnight, as fast as it goes. The two
// days with their memory figures are the soak benchmark's (bench/app).
#include "support/qt_printers.h"
#include "support/soak_run.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kyr {
namespace {

TEST(SoakTest, MinutesAcrossMidnightLogAndPlotOneLinePerTickWithoutAnError)
{
    constexpr int kTicks = 300;
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    test::SoakRun soak(root.path(), CombineDateTime(EncodeDate(2024, 12, 31), EncodeTime(23, 57, 30, 0)));
    ASSERT_FALSE(soak.StartError()) << soak.StartError()->toStdString();

    soak.Run(kTicks);

    EXPECT_EQ(soak.LoggedLines(), kTicks);
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("data"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("2024-12-31.txt"), QStringLiteral("2025-1-1.txt")}));
    EXPECT_EQ(soak.VoltagePoints(), kTicks);
    EXPECT_EQ(soak.Poll().GetErrorCount(), 0);
    for (const TDeviceRecord &device : soak.DeviceTable().Records())
        EXPECT_GT(device.Voltage, 0.0);
}

} // namespace
} // namespace kyr
