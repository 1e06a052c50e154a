/*
 * Checks TReplyBox, the read-only box that shows one monitor's reply. It wraps long lines at the
 * box width, and Lines returns the text as displayed, one entry per wrapped line. Lines are split
 * at CRLF, and a final empty line is dropped. The last test feeds Lines to ParseReadings to show
 * that a wrap changes what gets parsed.
 */
#include "app/reply_box.h"

#include "app/device_record.h"
#include "app/reply_parser.h"
#include "app/window_fonts.h"
#include "platform/format_settings.h"
#include "qt_printers.h"

#include <QFontMetrics>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kyr {
namespace {

// A reply box as on the setup page: 145 pixels wide, in the window font.
class ReplyBoxTest : public testing::Test
{
protected:
    // The box inherits the parent's window font, so text widths are measured as the window shows
    // them.
    ReplyBoxTest() { parent_.setFont(WindowFont()); }

    // Every displayed line fits the box's text width.
    void ExpectLinesFit(const QStringList &lines) const
    {
        const QFontMetrics metrics(box_.font());
        // Taking the document margin off both sides of the wrap width leaves the width the text
        // itself may use.
        const int textWidth = box_.lineWrapColumnOrWidth() - 2 * int(box_.document()->documentMargin());
        // Each line is trimmed, because a line wrapped after a space keeps that space, and the
        // trailing space may reach past the edge.
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), textWidth) << line.toStdString();
    }

    QWidget parent_;
    // Same name and geometry as a reply box on the setup page.
    TReplyBox box_{QStringLiteral("MemoKyr1"), QRect(472, 100, 145, 317), &parent_};
};

TEST_F(ReplyBoxTest, IsAFixedReadOnlyBoxWithoutScrollBars)
{
    EXPECT_EQ(box_.objectName(), QStringLiteral("MemoKyr1"));
    EXPECT_EQ(box_.geometry(), QRect(472, 100, 145, 317));
    EXPECT_TRUE(box_.isReadOnly());
    EXPECT_EQ(box_.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box_.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box_.font(), WindowFont());
}

TEST_F(ReplyBoxTest, ShortLinesAreShownAsTheyCome)
{
    box_.SetText(QStringLiteral("Device: kyrsim-1\r\nVoltage: 1.0100\r\nRange: 1\r\nActivity: 0.001\r\nUnits: 0"));
    EXPECT_EQ(box_.Lines(), (QStringList{QStringLiteral("Device: kyrsim-1"), QStringLiteral("Voltage: 1.0100"),
                                          QStringLiteral("Range: 1"), QStringLiteral("Activity: 0.001"),
                                          QStringLiteral("Units: 0")}));
}

TEST_F(ReplyBoxTest, EmptyBoxAndEmptyLastLineCountNoLine)
{
    EXPECT_TRUE(box_.Lines().isEmpty());
    // A trailing CRLF adds no empty line, while the empty line between "a" and "b" is kept.
    box_.SetText(QStringLiteral("Connect Error\r\n"));
    EXPECT_EQ(box_.Lines(), QStringList{QStringLiteral("Connect Error")});
    box_.SetText(QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(box_.Lines(), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    box_.Clear();
    EXPECT_TRUE(box_.Lines().isEmpty());
}

TEST_F(ReplyBoxTest, WideLineWrapsAtWordsAndShiftsTheLinesAfterIt)
{
    const QString wide = QStringLiteral("Device: Tritium monitor in the north wing of the lab");
    box_.SetText(wide + QStringLiteral("\r\nVoltage: 1.0100"));

    const QStringList lines = box_.Lines();
    ASSERT_GE(lines.size(), 3);
    // All lines except the last rebuild the wide line exactly, so the wrap adds and drops no
    // characters.
    EXPECT_EQ(lines.mid(0, lines.size() - 1).join(QString()), wide);
    EXPECT_TRUE(lines.front().endsWith(u' ')) << "wrapped after a space";
    EXPECT_EQ(lines.back(), QStringLiteral("Voltage: 1.0100"));
    ExpectLinesFit(lines);
}

TEST_F(ReplyBoxTest, WordWiderThanTheBoxIsBrokenAnywhere)
{
    // Sixty digits with no space cannot wrap at a word, so the box has to break inside the word.
    const QString word = QString(60, u'7');
    box_.SetText(QStringLiteral("Activity: ") + word);

    const QStringList lines = box_.Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(QString()), QStringLiteral("Activity: ") + word);
    ExpectLinesFit(lines);
}

TEST_F(ReplyBoxTest, LinesAreTheSameBeforeAndAfterTheBoxIsShown)
{
    box_.SetText(QStringLiteral("Device: Tritium monitor in the north wing\r\nRange: 1"));
    const QStringList beforeShowing = box_.Lines();

    // Showing the parent lays the box out at its real size, and Lines must not depend on whether
    // that layout has happened.
    parent_.resize(700, 500);
    parent_.show();
    EXPECT_EQ(box_.Lines(), beforeShowing);
    // What is displayed wraps at the same width as what is read back.
    EXPECT_EQ(box_.viewport()->width(), box_.lineWrapColumnOrWidth());
}

TEST_F(ReplyBoxTest, ParseReadsTheDisplayedLinesSoAWrappedFirstMemberShiftsTheReadings)
{
    struct Case
    {
        const char *device;
        bool parsed;
    };
    // The short device name fits on one line. The long one wraps the first member, so
    // ParseReadings returns false.
    const Case cases[] = {{"kyrsim-1", true}, {"Tritium monitor in the north wing of the lab", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        box_.SetText(TextFromHTML(QStringLiteral(R"({"Device":"%1","Voltage":1.5,"Range":2,"Activity":0.25,"Units":1})")
                                      .arg(QLatin1StringView(c.device))));
        TDeviceRecord device{};
        // -7.0 marks Voltage as untouched, so a failed parse must leave this value in place.
        device.Voltage = -7.0;

        EXPECT_EQ(ParseReadings(box_.Lines(), device, FormatSettings::Posix()), c.parsed);
        EXPECT_EQ(device.Voltage, c.parsed ? 1.5 : -7.0);
    }
}

} // namespace
} // namespace kyr
