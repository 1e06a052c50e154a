#include "kyrsim/constant_readings.h"
#include "kyrsim/drifting_readings.h"
#include "kyrsim/reading_body.h"

#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace kyr::sim {
namespace {

// How the monitor program turns a reply into the lines of its reply box, before wrapping.
QStringList flattenedLines(const QByteArray &body)
{
    QString text = QString::fromLatin1(body);
    text.remove(QLatin1Char('{')).remove(QLatin1Char('}')).remove(QLatin1Char('"'));
    text.replace(QLatin1Char(':'), QStringLiteral(": ")).replace(QLatin1Char(','), QStringLiteral("\r\n"));
    return text.split(QStringLiteral("\r\n"));
}

// The number grammar the program converts with, for a locale with a decimal point.
const QRegularExpression kFloatText(QStringLiteral(R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *$)"));
const QRegularExpression kIntegerText(QStringLiteral("^ *[+-]?[0-9]+$"));

// Checks a body line by line as the program parses it and returns the values it would store.
Reading parsedAsTheProgramDoes(const QByteArray &body, int monitor)
{
    const QStringList lines = flattenedLines(body);
    EXPECT_GE(lines.size(), 5);
    if (lines.size() < 5)
        return {};
    EXPECT_EQ(lines[0], QStringLiteral("Device: kyrsim-%1").arg(monitor));
    const struct
    {
        QString prefix;
        const QRegularExpression &grammar;
    } fields[]
        = {{"Voltage: ", kFloatText}, {"Range: ", kIntegerText}, {"Activity: ", kFloatText}, {"Units: ", kIntegerText}};
    QStringList values;
    for (int i = 0; i < 4; ++i) {
        const QString &line = lines[i + 1];
        EXPECT_TRUE(line.startsWith(fields[i].prefix)) << line.toStdString();
        values << line.mid(fields[i].prefix.size());
        EXPECT_TRUE(fields[i].grammar.match(values.last()).hasMatch()) << line.toStdString();
    }
    return {values[0].toDouble(), values[1].toInt(), values[2].toDouble(), values[3].toInt()};
}

void expectSameReading(const Reading &parsed, const Reading &reported)
{
    EXPECT_NEAR(parsed.voltage, reported.voltage, 5e-5);
    EXPECT_EQ(parsed.range, reported.range);
    EXPECT_NEAR(parsed.activity, reported.activity, 1e-5 * reported.activity);
    EXPECT_EQ(parsed.unitCode, reported.unitCode);
}

TEST(ReadingBody, ParsesIntoTheReportedReadings)
{
    for (int unitCode : {0, 1}) {
        for (int monitor = 1; monitor <= 4; ++monitor) {
            SCOPED_TRACE(testing::Message() << "monitor " << monitor << " unit code " << unitCode);
            ConstantReadings constant(monitor, unitCode);
            const Reading fixed = constant.next();
            expectSameReading(parsedAsTheProgramDoes(readingBody(fixed, monitor), monitor), fixed);

            DriftingReadings drifting(99, monitor, unitCode);
            for (int i = 0; i < 2000; ++i) {
                const Reading reading = drifting.next();
                expectSameReading(parsedAsTheProgramDoes(readingBody(reading, monitor), monitor), reading);
            }
        }
    }
}

// The C library's and Qt's default locale, for a scope.
class ProcessLocale
{
public:
    explicit ProcessLocale(const char *name) : m_savedC(std::setlocale(LC_ALL, nullptr))
    {
        m_isSet = std::setlocale(LC_ALL, name) != nullptr;
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section(u'.', 0, 0)));
    }
    ~ProcessLocale()
    {
        std::setlocale(LC_ALL, m_savedC.c_str());
        QLocale::setDefault(m_savedQt);
    }
    bool isSet() const { return m_isSet; }

private:
    std::string m_savedC;
    QLocale m_savedQt;
    bool m_isSet = false;
};

// Whatever locale the simulator runs in, its numbers carry a point, as JSON numbers do.
TEST(ReadingBody, ConstantBodyIsExactInEveryLocale)
{
    for (const char *name : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(name);
        const ProcessLocale locale(name);
        ASSERT_TRUE(locale.isSet()) << "locale missing; scripts/test generates it";
        ConstantReadings readings(2, 0);
        EXPECT_EQ(readingBody(readings.next(), 2).toStdString(),
                  R"({"Device":"kyrsim-2","Voltage":1.0200,"Range":1,"Activity":0.002,"Units":0})");
    }
}

TEST(ReadingBody, PaddingFollowsTheReadings)
{
    ConstantReadings readings(1, 1);
    const Reading reading = readings.next();
    const QByteArray padded = readingBody(reading, 1, 1000);
    EXPECT_EQ(padded.size(), readingBody(reading, 1).size() + 1000 + QByteArray(R"(,"Padding":"")").size());
    EXPECT_TRUE(padded.endsWith(QByteArray(1000, 'x') + "\"}"));
    expectSameReading(parsedAsTheProgramDoes(padded, 1), reading);
}

// The reply box is 145 pixels wide in an 8-point window font; a first line that wraps would
// shift every reading into the wrong line.
TEST(ReadingBody, FirstLineFitsTheReplyBox)
{
    QFont windowFont(QStringLiteral("Sans Serif"), 8);
    windowFont.setStyleHint(QFont::SansSerif);
    const QString firstLine = flattenedLines(readingBody({}, 4)).constFirst();
    EXPECT_LT(QFontMetrics(windowFont).horizontalAdvance(firstLine), 120) << firstLine.toStdString();
}

} // namespace
} // namespace kyr::sim
