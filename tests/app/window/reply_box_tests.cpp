/*
 * Checks the read-only reply box: its fixed geometry and scroll bar policies, and how its lines
 * split at CRLF and wrap at words, or anywhere, within the text width. A long reply is held only
 * in part, yet its first displayed lines match the full text's. The reading parser works on the
 * displayed lines.
 */
#include "app/window/reply_box.h"

#include "app/monitor/device_record.h"
#include "app/monitor/reply_parser.h"
#include "app/window/window_fonts.h"
#include "platform/format_settings.h"
#include "support/qt_printers.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace kyr {
namespace {

// A reply box as on the setup page: 145 pixels wide, in the window font.
class ReplyBoxTest : public testing::Test
{
protected:
    // The box is built with m_parent as its parent before this body runs. Setting the font on the
    // parent afterwards still reaches the box through Qt's font propagation, as the font check
    // expects.
    ReplyBoxTest() { m_parent.setFont(WindowFont()); }

    // Every displayed line fits the box's text width.
    void ExpectLinesFit(const QStringList &lines) const
    {
        const QFontMetrics metrics(m_box.font());
        // The width text can use is the wrap width less the document margin on both sides.
        const int textWidth = m_box.lineWrapColumnOrWidth() - 2 * int(m_box.document()->documentMargin());
        for (const QString &line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), textWidth) << line.toStdString();
    }

    // Declared before the box so it exists when the box is given it as parent. It is also
    // destroyed after the box, so the parent does not delete the box a second time.
    QWidget m_parent;
    TReplyBox m_box{QStringLiteral("MemoKyr1"), QRect(472, 100, 145, 317), &m_parent};
};

TEST_F(ReplyBoxTest, IsAFixedReadOnlyBoxWithoutScrollBars)
{
    EXPECT_EQ(m_box.objectName(), QStringLiteral("MemoKyr1"));
    EXPECT_EQ(m_box.geometry(), QRect(472, 100, 145, 317));
    EXPECT_TRUE(m_box.isReadOnly());
    EXPECT_EQ(m_box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m_box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m_box.font(), WindowFont());
}

TEST_F(ReplyBoxTest, ShortLinesAreShownAsTheyCome)
{
    m_box.SetText(QStringLiteral("Device: kyrsim-1\r\nVoltage: 1.0100\r\nRange: 1\r\nActivity: 0.001\r\nUnits: 0"));
    EXPECT_EQ(m_box.Lines(),
              (QStringList{QStringLiteral("Device: kyrsim-1"), QStringLiteral("Voltage: 1.0100"),
                           QStringLiteral("Range: 1"), QStringLiteral("Activity: 0.001"), QStringLiteral("Units: 0")}));
}

TEST_F(ReplyBoxTest, EmptyBoxAndEmptyLastLineCountNoLine)
{
    EXPECT_TRUE(m_box.Lines().isEmpty());
    m_box.SetText(QStringLiteral("Connect Error\r\n"));
    EXPECT_EQ(m_box.Lines(), QStringList{QStringLiteral("Connect Error")});
    // A trailing CRLF adds no line, but an empty line between two others is kept.
    m_box.SetText(QStringLiteral("a\r\n\r\nb"));
    EXPECT_EQ(m_box.Lines(), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
    m_box.Clear();
    EXPECT_TRUE(m_box.Lines().isEmpty());
}

TEST_F(ReplyBoxTest, WideLineWrapsAtWordsAndShiftsTheLinesAfterIt)
{
    const QString wide = QStringLiteral("Device: Tritium monitor in the north wing of the lab");
    m_box.SetText(wide + QStringLiteral("\r\nVoltage: 1.0100"));

    const QStringList lines = m_box.Lines();
    ASSERT_GE(lines.size(), 3);
    // Joining all wrapped pieces but the last gives back the wide line, so wrapping drops no
    // character.
    EXPECT_EQ(lines.mid(0, lines.size() - 1).join(QString()), wide);
    EXPECT_TRUE(lines.front().endsWith(u' ')) << "wrapped after a space";
    EXPECT_EQ(lines.back(), QStringLiteral("Voltage: 1.0100"));
    ExpectLinesFit(lines);
}

TEST_F(ReplyBoxTest, WordWiderThanTheBoxIsBrokenAnywhere)
{
    // Sixty digits with no break point, so the box must wrap inside the word.
    const QString word = QString(60, u'7');
    m_box.SetText(QStringLiteral("Activity: ") + word);

    const QStringList lines = m_box.Lines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(QString()), QStringLiteral("Activity: ") + word);
    ExpectLinesFit(lines);
}

TEST_F(ReplyBoxTest, LinesAreTheSameBeforeAndAfterTheBoxIsShown)
{
    m_box.SetText(QStringLiteral("Device: Tritium monitor in the north wing\r\nRange: 1"));
    const QStringList beforeShowing = m_box.Lines();

    m_parent.resize(700, 500);
    m_parent.show();
    EXPECT_EQ(m_box.Lines(), beforeShowing);
    // What is displayed wraps at the same width as what is read back.
    EXPECT_EQ(m_box.viewport()->width(), m_box.lineWrapColumnOrWidth());
}

// The lines a box of this one's width and font would display for the whole text.
QStringList LinesOfTheWholeText(const TReplyBox &box, const QString &text)
{
    // A separate document with the box's font, wrap mode and width lays out the whole text, for
    // comparison with what the box holds.
    QTextDocument document;
    document.setDefaultFont(box.font());
    document.setDefaultTextOption(QTextOption(Qt::AlignLeft | Qt::AlignTop));
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setTextWidth(box.lineWrapColumnOrWidth());
    document.setPlainText(text);
    // Asking for the size makes the layout run, so each block's lineCount below is filled in.
    document.documentLayout()->documentSize();
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            lines.append(block.text().mid(line.textStart(), line.textLength()));
        }
    }
    return lines;
}

// Of a long reply the box holds only the start, so that taking it in stays cheap; what the box
// shows, and so what the poll parses, is what the whole reply would show.
TEST_F(ReplyBoxTest, LongReplyShowsWhatTheWholeReplyWould)
{
    // The lines that fit the box's height, plus one for a partly shown line. The test compares
    // twice that many.
    const int shownLines = m_box.height() / QFontMetrics(m_box.font()).lineSpacing() + 1;
    const QString reading = QStringLiteral("Device: kyrsim-1\r\nVoltage: 1.01\r\nRange: 1\r\nActivity: 0.001\r\n");
    const struct
    {
        const char *name;
        QString text;
    } replies[] = {
        {"line breaks", QString(65536, u'\n')},
        {"one word", QString(65536, u'x')},
        {"readings over and over", reading.repeated(4000)},
        {"a reading, then a long word", reading + QString(65536, u'7')},
        {"wide words", QStringLiteral("WWWWW MMMM ").repeated(6000)},
    };
    for (const auto &reply : replies) {
        SCOPED_TRACE(reply.name);
        m_box.SetText(reply.text);

        const QStringList held = m_box.Lines();
        const QStringList whole = LinesOfTheWholeText(m_box, reply.text);
        ASSERT_GT(held.size(), 2 * shownLines);
        EXPECT_EQ(held.mid(0, 2 * shownLines), whole.mid(0, 2 * shownLines));
        // The box holds at most 4096 characters of any reply.
        EXPECT_LE(m_box.toPlainText().size(), 4096);
    }
}

TEST_F(ReplyBoxTest, ParseReadsTheDisplayedLinesSoAWrappedFirstMemberShiftsTheReadings)
{
    struct Case
    {
        const char *device;
        bool parsed;
    };
    // The second device name is too wide for the box and wraps, so the readings after it sit on
    // shifted lines and parsing fails.
    const Case cases[] = {{"kyrsim-1", true}, {"Tritium monitor in the north wing of the lab", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        m_box.SetText(
            TextFromHTML(QStringLiteral(R"({"Device":"%1","Voltage":1.5,"Range":2,"Activity":0.25,"Units":1})")
                             .arg(QLatin1StringView(c.device))));
        TDeviceRecord device{};
        // A value the parser would never write, so an unchanged -7.0 shows nothing was read.
        device.Voltage = -7.0;

        EXPECT_EQ(ParseReadings(m_box.Lines(), device, FormatSettings::Posix()), c.parsed);
        EXPECT_EQ(device.Voltage, c.parsed ? 1.5 : -7.0);
    }
}

} // namespace
} // namespace kyr
