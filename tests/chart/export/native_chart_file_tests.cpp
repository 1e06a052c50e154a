// The native chart file: its layout, round trips of the monitor charts, and the reader's refusal of
// damaged files.

#include "export_test_support.h"

#include "app/window/monitor_charts.h"
#include "chart/axes/chart_axis.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_pen.h"
#include "chart/file/chart_file_error.h"
#include "chart/file/native_chart_file.h"
#include "chart/render/chart_legend.h"
#include "chart/render/chart_title.h"
#include "chart/series/chart_series_list.h"
#include "chart/types/series_registry.h"
#include "platform/in_out_error.h"
#include "support/qt_printers.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kyr {
namespace {

// Builds the bytes expected for one series' points: a flag byte, a 32-bit little-endian count,
// then each point as little-endian x and y doubles. One point gives 1 + 4 + 16 = 21 bytes.
QByteArray PointBlock(std::uint8_t flags, std::initializer_list<std::pair<double, double>> points)
{
    QByteArray bytes(1, static_cast<char>(flags));
    char word[8];
    qToLittleEndian(static_cast<std::int32_t>(points.size()), word);
    bytes.append(word, 4);
    for (const auto &[x, y] : points) {
        qToLittleEndian(x, word);
        bytes.append(word, 8);
        qToLittleEndian(y, word);
        bytes.append(word, 8);
    }
    return bytes;
}

TEST(NativeChartFile, TwoFastLinesGiveHeaderStreamAndSixteenBytesAPoint)
{
    TChart chart;
    test::AddLine(chart, QStringLiteral("One")).AddPoint(10, 1);
    TFastLineSeries &second = test::AddLine(chart, QStringLiteral("Two"));
    second.AddPoint(5, 2);
    second.AddPoint(7, 3);
    const QByteArray look = ChartFileBytes(chart, TChartFileContent::LookOnly);
    const QByteArray withPoints = ChartFileBytes(chart, TChartFileContent::WithPoints);
    // Both files share the header and the component stream. The version with points adds one block
    // per series, in series order, each with flag 1.
    EXPECT_TRUE(look.startsWith(QByteArray::fromHex("60305001") + "TPF0"));
    EXPECT_EQ(withPoints, look + PointBlock(1, {{10, 1}}) + PointBlock(1, {{5, 2}, {7, 3}}));
}

TEST(NativeChartFile, ANewChartWritesOnlyItsClassAndEmptyLists)
{
    TChart chart;
    // The class name is written after its 32-bit little-endian length of 6.
    EXPECT_EQ(ChartFileBytes(chart, TChartFileContent::WithPoints),
              QByteArray::fromHex("60305001") + "TPF0" + QByteArray::fromHex("06000000") + "TChart"
                  + QByteArray::fromHex("00000000"
                                        "00000000"
                                        "00000000"));
}

// A dozen edits of the kinds a user makes in the editor: texts, colours, enums, sets, numbers,
// a placed legend, fixed axis limits, a picture and series settings.
void EditLook(TChart &chart)
{
    chart.Title()->SetText({QStringLiteral("Edited"), QStringLiteral("two lines")});
    chart.Title()->Font()->SetStyle(TFontStyles(fsBold) | fsItalic);
    chart.SetColor(TColor(0x00123456));
    chart.SetMarginLeft(9);
    chart.Legend()->SetAlignment(laBottom);
    chart.Legend()->SetLeft(17);
    chart.Legend()->SetTop(23);
    chart.BottomAxis()->SetIncrement(1.0 / 86400);
    chart.BottomAxis()->SetLabelsAngle(90);
    chart.LeftAxis()->SetAutomatic(false);
    chart.LeftAxis()->SetMinimum(-1.25);
    chart.LeftAxis()->SetMaximum(7.5);
    chart.RightAxis()->Grid()->SetStyle(psDot);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    chart.SetBackImage(picture);
    // Only the first series is edited; the other series of the monitor chart keep their designed
    // look.
    TChartSeries &series = *chart.SeriesList().At(0);
    series.SetSeriesColor(clFuchsia);
    series.SetTitle(QStringLiteral("Kyr \"1\" & <2>"));
    series.SetIdentifier(QStringLiteral("first"));
    series.SetStyleBits(5);
    static_cast<TFastLineSeries &>(series).LinePen()->SetWidth(3);
}

struct MonitorChartCase
{
    const char *name;
    std::function<void(TChart &)> design;
};

class NativeChartRoundTrip : public testing::TestWithParam<MonitorChartCase>
{};

TEST_P(NativeChartRoundTrip, EveryPublishedPropertyComesBack)
{
    TChart original;
    GetParam().design(original);
    EditLook(original);
    // Five points per series, with x values one second apart in day units starting at 46000 and y
    // values 0, 0.5, …, 2. The exact comparisons below need the doubles to come back unchanged.
    for (TChartSeries *series : original.SeriesList())
        for (int i = 0; i < 5; ++i)
            series->AddPoint(46000 + i / 86400.0, i * 0.5);

    // A fresh chart reads the bytes, so every property compared must have come from the file.
    TChart read;
    LoadChartFromBytes(read, ChartFileBytes(original, TChartFileContent::WithPoints));

    EXPECT_EQ(test::DifferingProperties(original, read), QStringList());
    ASSERT_EQ(read.SeriesList().Count(), original.SeriesList().Count());
    for (int s = 0; s < original.SeriesList().Count(); ++s) {
        const TChartSeries &want = *original.SeriesList().At(s);
        const TChartSeries &have = *read.SeriesList().At(s);
        EXPECT_EQ(test::DifferingProperties(want, have), QStringList()) << s;
        EXPECT_EQ(have.objectName(), want.objectName());
        EXPECT_EQ(have.Identifier(), want.Identifier());
        EXPECT_EQ(have.StyleBits(), want.StyleBits());
        ASSERT_EQ(have.PointCount(), want.PointCount());
        for (int i = 0; i < want.PointCount(); ++i) {
            EXPECT_EQ(have.XValue(i), want.XValue(i));
            EXPECT_EQ(have.YValue(i), want.YValue(i));
        }
    }
}

// The last argument names each instance after its case's `name`.
INSTANTIATE_TEST_SUITE_P(MonitorCharts, NativeChartRoundTrip,
                         testing::Values(MonitorChartCase{"Voltage", DesignVoltageChart},
                                         MonitorChartCase{"Activity1", [](TChart &c) { DesignActivityChart(c, 1); }},
                                         MonitorChartCase{"Activity4", [](TChart &c) { DesignActivityChart(c, 4); }}),
                         [](const testing::TestParamInfo<MonitorChartCase> &info) { return info.param.name; });

// A line the user turned into bars or any other gallery type must come back as that type, or the
// chart's saved look would be refused at the next start.
TEST(NativeChartFile, EverySeriesTypeOfTheGalleryComesBackAsItsType)
{
    for (const TSeriesGalleryEntry &entry : TSeriesRegistry::Instance().Entries()) {
        // Function entries are skipped. Every other gallery type is written with six sample values
        // and must read back with the same meta-object, title and point count.
        if (entry.IsFunction())
            continue;
        TChart original;
        // release hands the series from the unique_ptr to the chart through SetParentChart on the
        // next line.
        TChartSeries *series = entry.CreateSeries().release();
        series->SetParentChart(&original);
        series->SetTitle(entry.GalleryName);
        series->FillSampleValues(6);

        TChart read;
        LoadChartFromBytes(read, ChartFileBytes(original, TChartFileContent::WithPoints));
        ASSERT_EQ(read.SeriesList().Count(), 1) << entry.GalleryName.toStdString();
        const TChartSeries &back = *read.SeriesList().At(0);
        EXPECT_EQ(back.metaObject(), series->metaObject()) << entry.GalleryName.toStdString();
        EXPECT_EQ(back.Title(), entry.GalleryName);
        EXPECT_EQ(back.PointCount(), series->PointCount()) << entry.GalleryName.toStdString();
    }
}

TEST(NativeChartFile, AnAutomaticAxisDoesNotStoreTheRangeItWorkedOut)
{
    TChart chart;
    TFastLineSeries &series = test::AddLine(chart, QStringLiteral("S"));
    const QByteArray before = ChartFileBytes(chart, TChartFileContent::LookOnly);
    series.AddPoint(1000, 50);
    // Rendering lets the automatic axis work out a range; the assertion shows it did. The
    // look-only bytes must still match those taken before the point was added.
    chart.grab();
    ASSERT_NE(chart.LeftAxis()->Maximum(), 0);
    EXPECT_EQ(ChartFileBytes(chart, TChartFileContent::LookOnly), before);
}

TEST(NativeChartFile, ALegendThatWasNotPlacedKeepsNoPosition)
{
    TChart chart;
    chart.resize(300, 200);
    chart.grab();
    // The whole byte array is searched for the text "Left", so any stored property whose name
    // contains it would also fail this check.
    EXPECT_FALSE(ChartFileBytes(chart, TChartFileContent::LookOnly).contains("Left"));
}

TEST(NativeChartFile, LabelsAreCutTo255BytesOnACharacterBoundary)
{
    TChart chart;
    TFastLineSeries &series = test::AddLine(chart, QStringLiteral("S"));
    // 300 é characters take 600 bytes in UTF-8. 127 of them take 254 bytes, and the 128th would
    // need bytes 255 and 256, so it is dropped rather than split.
    series.AddPoint(0, 1, QString(300, u'é'));
    series.AddPoint(1, 2, QStringLiteral("short"));
    TChart read;
    LoadChartFromBytes(read, ChartFileBytes(chart, TChartFileContent::WithPoints));
    const TChartSeries &back = *read.SeriesList().At(0);
    EXPECT_EQ(back.PointLabel(0), QString(127, u'é'));
    EXPECT_EQ(back.PointLabel(1), QStringLiteral("short"));
}

TEST(NativeChartFile, ReadingOverADesignedChartKeepsItsSeriesObjects)
{
    TChart chart;
    DesignVoltageChart(chart);
    // Series pointers are recorded before the read. A look-only read over a chart with the same
    // design must keep the very same objects and apply the edited colour and axis maximum to them.
    const QList<TChartSeries *> before(chart.SeriesList().begin(), chart.SeriesList().end());
    TChart edited;
    DesignVoltageChart(edited);
    EditLook(edited);
    LoadChartFromBytes(chart, ChartFileBytes(edited, TChartFileContent::LookOnly));
    EXPECT_EQ(QList<TChartSeries *>(chart.SeriesList().begin(), chart.SeriesList().end()), before);
    EXPECT_EQ(chart.SeriesList().At(0)->SeriesColor(), clFuchsia);
    EXPECT_EQ(chart.LeftAxis()->Maximum(), 7.5);
}

TEST(NativeChartFile, APropertyBackAtItsDefaultReplacesTheDesignedValue)
{
    TChart edited;
    DesignVoltageChart(edited);
    edited.SetBevelOuter(bvRaised);
    edited.SetView3D(true);
    TChart chart;
    DesignVoltageChart(chart);
    // The point is added before the look-only read, so the final count of 1 shows that reading a
    // look leaves the points alone.
    chart.SeriesList().At(0)->AddPoint(1, 2);
    LoadChartFromBytes(chart, ChartFileBytes(edited, TChartFileContent::LookOnly));
    EXPECT_EQ(chart.BevelOuter(), bvRaised);
    EXPECT_TRUE(chart.View3D());
    EXPECT_EQ(chart.SeriesList().At(0)->PointCount(), 1);
}

TEST(NativeChartFile, SaveAddsTheExtensionAndReportsFileErrors)
{
    TChart chart;
    QTemporaryDir folder;
    // A path without an extension gets ".plw". A folder that does not exist and a file that does
    // not exist both throw EInOutError.
    SaveChartToFile(chart, folder.filePath(QStringLiteral("look")), TChartFileContent::LookOnly);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("look.plw"))));
    EXPECT_THROW(SaveChartToFile(chart, folder.filePath(QStringLiteral("no/look.plw")), TChartFileContent::LookOnly),
                 EInOutError);
    TChart read;
    EXPECT_THROW(LoadChartFromFile(read, folder.filePath(QStringLiteral("missing.plw"))), EInOutError);
}

// ---- Damaged files -------------------------------------------------------------------------------

QByteArray SmallFile()
{
    // One title line and one series with a single labelled point. Its point block is the last 23
    // bytes: the flag byte, the count, two doubles and two more bytes, which the damaged cases
    // slice.
    TChart chart;
    chart.Title()->SetText({QStringLiteral("T")});
    TFastLineSeries &series = test::AddLine(chart, QStringLiteral("S"));
    series.AddPoint(3, 1, QStringLiteral("L"));
    return ChartFileBytes(chart, TChartFileContent::WithPoints);
}

// A chart whose 3D depth is 50 percent, the one property written.
QByteArray DepthFile()
{
    TChart chart;
    chart.SetChart3DPercent(50);
    return ChartFileBytes(chart, TChartFileContent::LookOnly);
}

// Replaces every occurrence, so each pattern used must appear only where the case intends the
// damage.
QByteArray Replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    return bytes.replace(from, to);
}

// The 32-bit little-endian form the file uses for lengths and counts, as in the length before
// "TChart".
QByteArray Int32Bytes(std::int32_t value)
{
    char word[4];
    qToLittleEndian(value, word);
    return QByteArray(word, 4);
}

struct DamagedCase
{
    const char *name;
    QByteArray bytes;
    // A piece of text the error's what() must contain.
    const char *message;
};

class DamagedChartFile : public testing::TestWithParam<DamagedCase>
{};

TEST_P(DamagedChartFile, IsRefusedWithAClearErrorAndTheChartStaysAsItWas)
{
    TChart chart;
    DesignVoltageChart(chart);
    // Bytes of the designed chart before the read. A refused file must leave the chart
    // byte-identical, so partial changes count as a failure.
    const QByteArray before = ChartFileBytes(chart, TChartFileContent::WithPoints);
    try {
        LoadChartFromBytes(chart, GetParam().bytes);
        FAIL() << "read without error";
    } catch (const EChartFileError &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QString::fromUtf8(GetParam().message))) << error.what();
    }
    EXPECT_EQ(ChartFileBytes(chart, TChartFileContent::WithPoints), before);
}

// Cases built by slicing SmallFile's 23-byte tail. NegativeCount keeps the flag byte and replaces
// the 4-byte count with -1. UnknownPointFlags replaces the flag byte with 0x10.
// ValueTheSetterRefuses writes a 3D percent of 0 in place of 50. TrailingBytes adds one byte after
// a whole file.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedChartFile,
    testing::Values(DamagedCase{"Empty", {}, "header"},
                    DamagedCase{"WrongHeader", Replaced(SmallFile(), "\x60\x30", "\x61\x30"), "header"},
                    DamagedCase{"NoSignature", Replaced(SmallFile(), "TPF0", "TPF1"), "signature"},
                    DamagedCase{"NotAChart", Replaced(SmallFile(), "TChart", "TChaos"), "holds a TChaos"},
                    DamagedCase{"UnknownSeriesClass", Replaced(SmallFile(), "TFastLineSeries", "TFastLineSerieZ"),
                                "Unknown series class TFastLineSerieZ"},
                    DamagedCase{"UnknownProperty", Replaced(SmallFile(), "Title", "Tetle"), "Tetle"},
                    DamagedCase{"AbsurdStringLength",
                                Replaced(SmallFile(), Int32Bytes(6) + "TChart", Int32Bytes(0x7fffffff) + "TChart"),
                                "runs past the end"},
                    DamagedCase{"AbsurdPointCount",
                                SmallFile().left(SmallFile().size() - 1 - 4 - 8 - 8 - 2) + Int32Bytes(0x40000000)
                                    + SmallFile().right(8 + 8 + 2),
                                "more than the chart file holds"},
                    DamagedCase{"NegativeCount",
                                SmallFile().left(SmallFile().size() - 4 - 8 - 8 - 2) + Int32Bytes(-1)
                                    + SmallFile().right(8 + 8 + 2),
                                "Count -1"},
                    DamagedCase{"UnknownPointFlags",
                                SmallFile().left(SmallFile().size() - 1 - 4 - 8 - 8 - 2) + "\x10"
                                    + SmallFile().right(4 + 8 + 8 + 2),
                                "flags"},
                    DamagedCase{"TrailingBytes", SmallFile() + "x", "left over"},
                    DamagedCase{"ValueTheSetterRefuses",
                                Replaced(DepthFile(), "Chart3DPercent\x01" + Int32Bytes(50),
                                         "Chart3DPercent\x01" + Int32Bytes(0)),
                                "Chart3DPercent"},
                    DamagedCase{"WrongValueType",
                                Replaced(SmallFile(), "Text" + QByteArray(1, '\x0a'), "Text" + QByteArray(1, '\x07')),
                                "wrong type"},
                    DamagedCase{"UnknownValueType",
                                Replaced(SmallFile(), "Text" + QByteArray(1, '\x0a'), "Text" + QByteArray(1, '\x63')),
                                "Unknown value type 99"}),
    [](const testing::TestParamInfo<DamagedCase> &info) { return info.param.name; });

TEST(NativeChartFile, EveryCutShortFileIsRefused)
{
    const QByteArray whole = SmallFile();
    // Cut at the end of the component stream, the file is a look without points, which is whole.
    const qsizetype lookSize = whole.size() - (1 + 4 + 8 + 8 + 2);
    // Every prefix from empty up to one byte short must throw EChartFileError.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        if (size == lookSize)
            continue;
        TChart read;
        EXPECT_THROW(LoadChartFromBytes(read, whole.left(size)), EChartFileError) << size;
    }
}

} // namespace
} // namespace kyr
