/*
 * Checks that WriteSettingsFile and ReadSettingsFile move the whole device table between memory
 * and one file byte for byte, and how each of them fails. Every test works on "Device.set" in its
 * own temporary folder. WriteRaw and ReadRaw go around the code under test to plant or inspect the
 * file's exact bytes, and TableImage gives the bytes a table is expected to match. Saves are
 * expected to go through "Device.set.tmp", so a failed save leaves the old file and its permission
 * bits as they were. The protection cases repeat the save as an ordinary user, because only such a
 * user is held to file modes.
 */
#include "app/monitor/settings_file.h"

#include "expect_in_out_error.h"
#include "ordinary_user.h"
#include "support/private_mount.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include <sys/stat.h>

namespace kyr {
namespace {

using test::ExpectInOutError;

// Copies the table's in-memory records, padding included, so a comparison catches any byte the
// file code drops or changes.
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
    // The product is cast to a byte, so it wraps modulo 256, and neighbouring bytes always differ
    // by 7: bytes 0, 1 and 2 hold 3, 10 and 17.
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

    mode_t Mode(const QString &path) const
    {
        struct stat status = {};
        // Keeps only the permission, set-id and sticky bits. A failed stat gives 0, which matches
        // none of the nonzero modes the tests set.
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    void SetMode(const QString &path, mode_t mode) const
    {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
    }

    // Lists everything in the folder except "." and "..", so a leftover temporary file shows up.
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
    // A 1000-byte file is longer than the table, so the read-back matches only if the save
    // truncates the old file rather than overwriting its start.
    WriteRaw(QByteArray(1000, 'x'));
    const Devices written = PatternedDevices();
    WriteSettingsFile(Path(), written);
    EXPECT_EQ(ReadRaw(), TableImage(written));
}

TEST_F(SettingsFileTest, ReadsTheFirst320BytesOfALongerFile)
{
    const QByteArray image = TableImage(PatternedDevices());
    // The read must ignore the trailing 0xFF bytes after the table.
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
        // Integer division rounds the file size down to a whole number of records. A size just
        // short of a record boundary keeps only the records before it, and size 0 keeps none, so
        // the whole table must then stay zero.
        const qsizetype complete = size / static_cast<int>(DeviceRecordSize) * DeviceRecordSize;
        EXPECT_EQ(TableImage(read).left(complete), image.left(complete));
        // Past the complete records the table must hold only zero bytes, so a partial record is
        // never half copied.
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
    // These length bytes are past each field's capacity, and the read must clamp them. The
    // 31-character address comes back as its first 30 characters, Tag with length 11 as its 10
    // characters, and Units with length 255 as 10 characters that begin with the text set.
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

    // The temporary file cannot be created where the folder stands, so the save fails with an
    // access error and the existing file is left untouched.
    ExpectInOutError([&] { WriteSettingsFile(Path(), Devices()); }, "File access denied");
    EXPECT_EQ(ReadRaw(), previous);
}

TEST_F(SettingsFileTest, AWriteProtectedFileCannotBeReadOrWritten)
{
    const QByteArray previous = TableImage(PatternedDevices());
    WriteRaw(previous);
    std::string whyNot;
    // Here a read-only mount blocks access, not file modes, because root ignores modes. Per the
    // note on the protection cases, the load also opens the file for writing, so the read is
    // refused as well.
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
    // The 64 KiB file system is filled only after the previous file is written, so only the new
    // save runs out of space.
    const auto tiny = test::PrivateMount::MakeTiny(m_folder.path(), 64 * 1024, whyNot);
    if (!tiny)
        GTEST_SKIP() << "needs root for a small private file system: " << whyNot;
    const QByteArray previous = TableImage(PatternedDevices());
    WriteRaw(previous);
    test::FillFileSystem(m_folder.path());

    ExpectInOutError([&] { WriteSettingsFile(Path(), Devices()); }, "Disk full");
    EXPECT_EQ(ReadRaw(), previous);
    // The partly written temporary file must be gone after the failure.
    EXPECT_FALSE(QFile::exists(Path() + QStringLiteral(".tmp")));
}

TEST_F(SettingsFileTest, TheNewFileKeepsThePermissionsOfTheOldOne)
{
    // The list includes 0604, where others get more than the group, so the new file must carry the
    // old mode exactly rather than some default.
    for (const mode_t mode : {0600, 0640, 0664, 0604}) {
        SCOPED_TRACE(mode);
        // Each round plants a fresh 320-byte file and sets its mode before the save replaces it.
        WriteRaw(QByteArray(320, 'x'));
        SetMode(Path(), mode);
        WriteSettingsFile(Path(), PatternedDevices());
        EXPECT_EQ(ReadRaw(), TableImage(PatternedDevices()));
        EXPECT_EQ(Mode(Path()), mode);
    }
}

// Who may write the settings file and its folder, and what a save by its ordinary owner does.
struct ProtectionCase
{
    const char *name;
    // Applied after the file is planted, so a 0555 folder can still hold a file written while it
    // was writable.
    mode_t folderMode;
    std::optional<mode_t> fileMode; // none: there is no settings file yet
    const char *error; // empty: the save goes through
};

class SettingsFileProtectionTest : public SettingsFileTest, public testing::WithParamInterface<ProtectionCase>
{
protected:
    // Gives the owner write access back, so the temporary folder and its files can be removed
    // after a case that made the folder 0555.
    void TearDown() override { SetMode(m_folder.path(), 0700); }
};

TEST_P(SettingsFileProtectionTest, ASaveAsTheOrdinaryOwnerKeepsOrReplacesTheFileWhole)
{
    const ProtectionCase &protection = GetParam();
    const QByteArray previous = TableImage(PatternedDevices());
    if (protection.fileMode) {
        WriteRaw(previous);
        SetMode(Path(), *protection.fileMode);
    }
    // The folder mode comes last: a 0555 folder would refuse the WriteRaw that plants the file.
    SetMode(m_folder.path(), protection.folderMode);
    Devices saved;
    saved.Device(3).Tag.SetText(u"saved");

    // The save runs with privileges dropped so that file modes are enforced. When the drop is not
    // possible, the case is skipped.
    const test::OrdinaryUserRun run = test::RunAsOrdinaryUser([&] { WriteSettingsFile(Path(), saved); });
    if (!run.dropped)
        GTEST_SKIP() << run.whyNot;

    EXPECT_EQ(run.error, protection.error);
    // A successful save must give exactly the saved table. A refused one must leave an existing
    // file as it was, or create no file at all.
    if (std::strlen(protection.error) == 0) {
        EXPECT_EQ(ReadRaw(), TableImage(saved));
    } else if (protection.fileMode) {
        EXPECT_EQ(ReadRaw(), previous) << "a refused save leaves the file as it was";
    } else {
        EXPECT_FALSE(QFile::exists(Path()));
    }
    if (protection.fileMode) {
        // Whether kept or replaced, the file must keep the mode it had.
        EXPECT_EQ(Mode(Path()), *protection.fileMode);
    }
    EXPECT_FALSE(QFile::exists(Path() + QStringLiteral(".tmp")));
}

// As expected here, a writable file in a 0555 folder still saves. A 0444 file, or a new file in a
// 0555 folder, is refused with "File access denied".
INSTANTIATE_TEST_SUITE_P(
    Modes, SettingsFileProtectionTest,
    testing::Values(ProtectionCase{"WritableFile", 0755, 0600, ""}, ProtectionCase{"NewFile", 0755, std::nullopt, ""},
                    // A file the load refused, as it opens the file for writing too.
                    ProtectionCase{"WriteProtectedFile", 0755, 0444, "File access denied"},
                    ProtectionCase{"WritableFileInAWriteProtectedFolder", 0555, 0644, ""},
                    ProtectionCase{"WriteProtectedFileAndFolder", 0555, 0444, "File access denied"},
                    ProtectionCase{"NoFileInAWriteProtectedFolder", 0555, std::nullopt, "File access denied"}),
    [](const testing::TestParamInfo<ProtectionCase> &info) { return info.param.name; });

} // namespace
} // namespace kyr
