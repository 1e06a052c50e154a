#include "app/monitor/settings_file.h"

#include "expect_in_out_error.h"
#include "private_mount.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace kyr {
namespace {

using test::ExpectInOutError;

QByteArray TableImage(const Devices &devices)
{
    const auto bytes = std::as_bytes(devices.Records());
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A table whose every byte, padding and unused text bytes included, differs from its neighbours.
Devices PatternedDevices()
{
    Devices devices;
    auto bytes = std::as_writable_bytes(devices.Records());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::byte>(i * 7 + 3);
    return devices;
}

class SettingsFileTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    QString Path() const { return m_folder.filePath(QStringLiteral("Device.set")); }

    void WriteRaw(const QByteArray &bytes) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray ReadRaw() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList Entries() const { return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir m_folder;
};

TEST_F(SettingsFileTest, WritingThenReadingGivesBackAll320Bytes)
{
    const Devices written = PatternedDevices();
    WriteSettingsFile(Path(), written);
    EXPECT_EQ(ReadRaw(), TableImage(written));

    Devices read;
    ReadSettingsFile(Path(), read);
    EXPECT_EQ(TableImage(read), TableImage(written));
    EXPECT_EQ(Entries(), QStringList{"Device.set"}) << "no temporary file stays behind";
}

TEST_F(SettingsFileTest, WritingReplacesALongerFile)
{
    WriteRaw(QByteArray(1000, 'x'));
    const Devices written = PatternedDevices();
    WriteSettingsFile(Path(), written);
    EXPECT_EQ(ReadRaw(), TableImage(written));
}

TEST_F(SettingsFileTest, ReadsTheFirst320BytesOfALongerFile)
{
    const QByteArray image = TableImage(PatternedDevices());
    WriteRaw(image + QByteArray(100, '\xFF'));
    Devices read;
    ReadSettingsFile(Path(), read);
    EXPECT_EQ(TableImage(read), image);
}

TEST_F(SettingsFileTest, AShortFileFailsKeepingTheCompleteRecordsReadBeforeIt)
{
    const QByteArray image = TableImage(PatternedDevices());
    for (const int size : {0, 79, 80, 200, 319}) {
        SCOPED_TRACE(size);
        WriteRaw(image.left(size));
        Devices read;
        ExpectInOutError([&] { ReadSettingsFile(Path(), read); }, "Read beyond end of file");
        const qsizetype complete = size / static_cast<int>(DeviceRecordSize) * DeviceRecordSize;
        EXPECT_EQ(TableImage(read).left(complete), image.left(complete));
        EXPECT_EQ(TableImage(read).mid(complete), QByteArray(SettingsFileSize - complete, '\0'));
    }
}

TEST_F(SettingsFileTest, OversizedLengthBytesAreReadAsFullFields)
{
    Devices devices;
    TDeviceRecord &device = devices.Device(2);
    device.IPAddress.SetText(u"host.example.invalid.abcdefghij");
    device.Tag.SetText(u"ABCDEFGHIJ");
    device.Units.SetText(u"Bq/m³");
    device.IPAddress.Length = 200;
    device.Tag.Length = 11;
    device.Units.Length = 255;
    WriteSettingsFile(Path(), devices);

    Devices read;
    ReadSettingsFile(Path(), read);
    EXPECT_EQ(read.Device(2).IPAddress.Text(), u"host.example.invalid.abcdefghi");
    EXPECT_EQ(read.Device(2).Tag.Text(), u"ABCDEFGHIJ");
    EXPECT_EQ(read.Device(2).Units.Text().left(5), u"Bq/m³");
    EXPECT_EQ(read.Device(2).Units.Text().size(), 10);
}

TEST_F(SettingsFileTest, AMissingFileIsFileNotFound)
{
    Devices read;
    ExpectInOutError([&] { ReadSettingsFile(Path(), read); }, "File not found");
}

TEST_F(SettingsFileTest, AFailedWriteLeavesThePreviousFileIntact)
{
    const QByteArray previous = TableImage(PatternedDevices());
    WriteRaw(previous);
    // A folder in the temporary file's place makes its creation fail.
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("Device.set.tmp/inside")));

    ExpectInOutError([&] { WriteSettingsFile(Path(), Devices()); }, "File access denied");
    EXPECT_EQ(ReadRaw(), previous);
}

TEST_F(SettingsFileTest, AWriteProtectedFileCannotBeReadOrWritten)
{
    const QByteArray previous = TableImage(PatternedDevices());
    WriteRaw(previous);
    std::string whyNot;
    const auto readOnly = test::PrivateMount::MakeReadOnly(m_folder.path(), whyNot);
    if (!readOnly)
        GTEST_SKIP() << "needs root for a read-only mount (root ignores file modes): " << whyNot;

    Devices read;
    ExpectInOutError([&] { ReadSettingsFile(Path(), read); }, "File access denied");
    ExpectInOutError([&] { WriteSettingsFile(Path(), Devices()); }, "File access denied");
    EXPECT_EQ(ReadRaw(), previous);
}

TEST_F(SettingsFileTest, AFullDiskLeavesThePreviousFileIntact)
{
    std::string whyNot;
    const auto tiny = test::PrivateMount::MakeTiny(m_folder.path(), 64 * 1024, whyNot);
    if (!tiny)
        GTEST_SKIP() << "needs root for a small private file system: " << whyNot;
    const QByteArray previous = TableImage(PatternedDevices());
    WriteRaw(previous);
    test::FillFileSystem(m_folder.path());

    ExpectInOutError([&] { WriteSettingsFile(Path(), Devices()); }, "Disk full");
    EXPECT_EQ(ReadRaw(), previous);
    EXPECT_FALSE(QFile::exists(Path() + QStringLiteral(".tmp")));
}

} // namespace
} // namespace kyr
