// The data writers: every format byte for byte on a small chart, the same files through real
// readers (an XML parser, an HTML table builder, a spreadsheet reader), and the content flags that
// choose the columns.

#include "export_test_support.h"

#include "chart/export/series_data_html.h"
#include "chart/export/series_data_text.h"
#include "chart/export/series_data_xls.h"
#include "chart/export/series_data_xml.h"
#include "chart/file/series_content.h"
#include "chart/series/chart_exception.h"
#include "platform/format_settings.h"
#include "platform/in_out_error.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextTable>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace kyr {
namespace {

using test::DataFixture;

// Expected outputs are written with bare newlines, and this turns each one into CRLF, the line
// ending the writers produce.
QByteArray Crlf(QByteArray text)
{
    return text.replace("\n", "\r\n");
}

// ---- Delimited text ------------------------------------------------------------------------------

struct TextCase
{
    // Used as the generated test name.
    const char *name;
    // When true the writer gets a null series and writes every series in the chart side by side.
    bool allSeries;
    QChar separator;
    bool index;
    bool header;
    bool labels;
    // Decimal separator put into the chart's formats. It changes 1.5 to 1,5 but leaves 1E-7 as it
    // is.
    QChar decimal;
    // Expected output with LF endings. Crlf converts it before the comparison.
    QByteArray expected;
};

class SeriesDataTextTest : public testing::TestWithParam<TextCase>
{};

TEST_P(SeriesDataTextTest, WritesTheRowsAndColumnsItIsAskedFor)
{
    const TextCase &c = GetParam();
    DataFixture fixture;
    // Starting from Posix settings pins every other number-formatting choice, so only the decimal
    // separator varies between cases.
    FormatSettings formats = FormatSettings::Posix();
    formats.decimalSeparator = c.decimal;
    fixture.chart.SetFormats(formats);
    // nullptr selects all series; otherwise only the first series is written.
    TSeriesDataText writer(fixture.chart, c.allSeries ? nullptr : &fixture.first);
    writer.SetSeparator(c.separator);
    writer.SetIncludeIndex(c.index);
    writer.SetIncludeHeader(c.header);
    writer.SetIncludeLabels(c.labels);
    EXPECT_EQ(writer.AsBytes(), Crlf(c.expected));
    // AsString must agree with AsBytes once converted to Latin-1, so both entry points share one
    // layout.
    EXPECT_EQ(writer.AsString().toLatin1(), Crlf(c.expected));
}

// In the first case the second series has two points against the first's three, so its fields on
// the third row are empty. Its X column shows 0 and 1, and it gets no Text column. Each output
// ends with a blank line.
INSTANTIATE_TEST_SUITE_P(Cases, SeriesDataTextTest,
                         testing::Values(TextCase{"AllSeriesShorterOneLeavesEmptyFields", true, u'\t', true, true, true,
                                                  u'.',
                                                  "Index\tText\tX\tKyr \"A\" & B\tX\tVolt\n"
                                                  "0\ta\t10\t1.5\t0\t0.333333333333333\n"
                                                  "1\t<b>\t20\t1E-7\t1\t2.5\n"
                                                  "2\tc\t30\t-3\t\t\n"
                                                  "\n"},
                                         TextCase{"OneSeriesWithoutLabelsInACommaLocale", false, u';', false, true,
                                                  false, u',', "X;Kyr \"A\" & B\n10;1,5\n20;1E-7\n30;-3\n\n"},
                                         TextCase{"NoHeaderBlankSeparator", false, u' ', true, false, true, u'.',
                                                  "0 a 10 1.5\n1 <b> 20 1E-7\n2 c 30 -3\n\n"}),
                         [](const testing::TestParamInfo<TextCase> &info) { return info.param.name; });

// The second series' X values are 0 and 1, matching their indexes, so its own file has no X
// column.
TEST(SeriesDataText, SeriesAtXZeroOneTwoWritesNoXColumn)
{
    DataFixture fixture;
    TSeriesDataText writer(fixture.chart, &fixture.second);
    writer.SetIncludeHeader(true);
    EXPECT_EQ(writer.AsBytes(), Crlf("Volt\n0.333333333333333\n2.5\n\n"));
    // ContentFlags is read after AsBytes and must lack scXValues for this series.
    EXPECT_EQ(writer.ContentFlags() & scXValues, 0);
}

// ---- XML -----------------------------------------------------------------------------------------

const QByteArray AllSeriesXml = Crlf("<?xml version=\"1.0\"?>\n"
                                     "<chart>\n"
                                     "<series title=\"Kyr &quot;A&quot; &amp; B\" type=\"Fast Line\">\n"
                                     "<points count=\"3\">\n"
                                     "<point index=\"0\" text=\"a\" X=\"10\" Y=\"1.5\"/>\n"
                                     "<point index=\"1\" text=\"&lt;b&gt;\" X=\"20\" Y=\"1E-7\"/>\n"
                                     "<point index=\"2\" text=\"c\" X=\"30\" Y=\"-3\"/>\n"
                                     "</points>\n"
                                     "</series>\n"
                                     "\n"
                                     "<series title=\"Volt\" type=\"Fast Line\">\n"
                                     "<points count=\"2\">\n"
                                     "<point index=\"0\" text=\"\" X=\"0\" Y=\"0.333333333333333\"/>\n"
                                     "<point index=\"1\" text=\"\" X=\"1\" Y=\"2.5\"/>\n"
                                     "</points>\n"
                                     "</series>\n"
                                     "\n"
                                     "</chart>");

// The title's quotes and ampersand and the label <b> must come out as XML entities. The second
// series writes empty text attributes because it has no labels.
TEST(SeriesDataXML, AllSeriesInAChartElementWithEscapedTexts)
{
    DataFixture fixture;
    TSeriesDataXML writer(fixture.chart);
    writer.SetIncludeIndex(true);
    writer.SetIncludeLabels(true);
    EXPECT_EQ(writer.AsBytes(), AllSeriesXml);
}

// A single series is written without the surrounding chart element. With index and labels off,
// each point keeps only its Y attribute.
TEST(SeriesDataXML, OneSeriesStandsAloneWithoutIndex)
{
    DataFixture fixture;
    TSeriesDataXML writer(fixture.chart, &fixture.second);
    EXPECT_EQ(writer.AsBytes(),
              Crlf("<?xml version=\"1.0\"?>\n"
                   "<series title=\"Volt\" type=\"Fast Line\">\n"
                   "<points count=\"2\">\n"
                   "<point Y=\"0.333333333333333\"/>\n"
                   "<point Y=\"2.5\"/>\n"
                   "</points>\n"
                   "</series>\n"
                   "\n"));
}

TEST(SeriesDataXML, AnXmlParserReadsBackTitlesLabelsAndValues)
{
    DataFixture fixture;
    // A non-ASCII character and angle brackets are added to the title to check the escaping
    // against a real parser.
    fixture.first.SetTitle(QStringLiteral("Kyr \"A\" & B <µ>"));
    TSeriesDataXML writer(fixture.chart);
    writer.SetIncludeLabels(true);
    QXmlStreamReader reader(writer.AsBytes());
    QStringList titles;
    QStringList texts;
    QStringList values;
    // The loop stops on a parse error or at the end. hasError is checked after the loop, so a
    // malformed file still fails the test.
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
        // Attributes are only read from start elements; text and end tokens are skipped.
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"series")
            titles.append(attributes.value(QStringLiteral("title")).toString());
        if (reader.name() == u"point") {
            texts.append(attributes.value(QStringLiteral("text")).toString());
            values.append(attributes.value(QStringLiteral("Y")).toString());
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(titles, QStringList({QStringLiteral("Kyr \"A\" & B <µ>"), QStringLiteral("Volt")}));
    // The two empty strings are the labels of the second series' points.
    EXPECT_EQ(texts, QStringList({"a", "<b>", "c", "", ""}));
    EXPECT_EQ(values, QStringList({"1.5", "1E-7", "-3", "0.333333333333333", "2.5"}));
}

// ---- HTML ----------------------------------------------------------------------------------------

TEST(SeriesDataHTML, TableWithHeaderAndEmptyCellsForTheShorterSeries)
{
    // Unlike the delimited text, the HTML table gives the second series its own Text column, which
    // holds empty cells.
    DataFixture fixture;
    TSeriesDataHTML writer(fixture.chart);
    writer.SetIncludeIndex(true);
    writer.SetIncludeHeader(true);
    writer.SetIncludeLabels(true);
    EXPECT_EQ(writer.AsBytes(),
              Crlf("<table border=\"1\">\n"
                   "<tr><td>Index</td><td>Text</td><td>X</td><td>Kyr &quot;A&quot; &amp; B</td>"
                   "<td>Text</td><td>X</td><td>Volt</td></tr>\n"
                   "<tr><td>0</td><td>a</td><td>10</td><td>1.5</td><td></td><td>0</td><td>0.333333333333333</td></tr>\n"
                   "<tr><td>1</td><td>&lt;b&gt;</td><td>20</td><td>1E-7</td><td></td><td>1</td><td>2.5</td></tr>\n"
                   "<tr><td>2</td><td>c</td><td>30</td><td>-3</td><td></td><td></td><td></td></tr>\n"
                   "\n"
                   "</table>"));
}

// Without the index there are six columns (Text, X and Y for each series) and four rows (a header
// plus three points).
TEST(SeriesDataHTML, AnHtmlReaderBuildsTheSameTable)
{
    DataFixture fixture;
    TSeriesDataHTML writer(fixture.chart);
    writer.SetIncludeHeader(true);
    writer.SetIncludeLabels(true);
    QTextDocument document;
    document.setHtml(writer.AsString());
    QTextTable *table = nullptr;
    // The table is found as a child frame of the document's root rather than at a fixed position.
    for (QTextFrame *frame : document.rootFrame()->childFrames())
        if ((table = qobject_cast<QTextTable *>(frame)))
            break;
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 4);
    ASSERT_EQ(table->columns(), 6);
    // Each cell's text is read from the first block at its first cursor position.
    const auto cell
        = [&](int row, int column) { return table->cellAt(row, column).firstCursorPosition().block().text(); };
    // The decoded header cell shows the entities in the written title were read back as the
    // original characters.
    EXPECT_EQ(cell(0, 2), QStringLiteral("Kyr \"A\" & B"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("<b>"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("1E-7"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("0.333333333333333"));
    // Row 3 is the first series' third point; the second series has no third point, so its cells
    // are empty.
    EXPECT_EQ(cell(3, 4), QString());
    EXPECT_EQ(cell(3, 5), QString());
}

// ---- Spreadsheet -----------------------------------------------------------------------------------

QByteArray Hex(const char *hex)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces in the expected
    // strings only group the bytes.
    return QByteArray::fromHex(hex);
}

TEST(SeriesDataXLS, RecordsByteForByteWithABlankForANullPoint)
{
    DataFixture fixture;
    // Setting point 1's colour to clNone makes it a null point. Per the test name, it must be
    // written as a blank cell rather than a number.
    fixture.second.SetPointColor(1, clNone);
    TSeriesDataXLS writer(fixture.chart, &fixture.second);
    writer.SetIncludeIndex(true);
    writer.SetIncludeHeader(true);
    writer.SetIncludeLabels(true);
    const QByteArray expected = Hex("0908 0800 0000 1000 0000 0000"
                                    "0002 0a00 0000 0300 0000 0200 0000"
                                    "0400 0d00 0000 0000 000000 05 496e646578"
                                    "0400 0900 0000 0100 000000 01 59"
                                    "0300 0f00 0100 0000 000000 0000000000000000"
                                    "0300 0f00 0100 0100 000000 555555555555d53f"
                                    "0300 0f00 0200 0000 000000 000000000000f03f"
                                    "0100 0700 0200 0100 000000"
                                    "0a00 0000");
    // Both sides are compared as spaced hex, so a failing byte shows up in a readable dump.
    EXPECT_EQ(writer.AsBytes().toHex(' '), expected.toHex(' '));
}

TEST(SeriesDataXLS, LabelsGoThroughWindows1252AndAreCutTo255Bytes)
{
    DataFixture fixture;
    // The label is 303 characters, well past the 255-byte limit. It starts with three characters
    // that are not ASCII.
    fixture.first.SetPointLabel(0, QStringLiteral("µ³€") + QString(300, u'x'));
    TSeriesDataXLS writer(fixture.chart, &fixture.first);
    writer.SetIncludeLabels(true);
    const QByteArray bytes = writer.AsBytes();
    // BOF, DIMENSIONS, then the first row's label.
    const QByteArray label = bytes.mid(12 + 14, 4 + 7 + 1 + 255);
    EXPECT_EQ(label.left(4), Hex("0400 0701"));
    // Byte 11 of the slice, just after 4 + 7 header bytes, is the length. It must be capped at 255
    // although the label is longer.
    EXPECT_EQ(static_cast<unsigned char>(label.at(11)), 255);
    // The first four text bytes must be the three non-ASCII characters, one Windows-1252 byte
    // each, followed by the first x.
    EXPECT_EQ(label.mid(12, 4), Hex("b5b38078"));
}

// The test is skipped when the Python reader is not installed, so it only runs where xlrd is
// present.
TEST(SeriesDataXLS, ASpreadsheetReaderSeesTheCells)
{
    if (!test::PythonHasModule(QStringLiteral("xlrd")))
        GTEST_SKIP() << "python3-xlrd is not installed";
    DataFixture fixture;
    TSeriesDataXLS writer(fixture.chart);
    writer.SetIncludeIndex(true);
    writer.SetIncludeHeader(true);
    writer.SetIncludeLabels(true);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("data.xls"));
    writer.SaveToFile(file);
    // Cell type (1 text, 2 number, 0 empty, 6 blank) and value, row by row.
    const QString cells = test::RunProgram(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import os, sys, xlrd\n"
                        "book = xlrd.open_workbook(sys.argv[1], formatting_info=True,\n"
                        "                          logfile=open(os.devnull, 'w'), encoding_override='cp1252')\n"
                        "sheet = book.sheet_by_index(0)\n"
                        "for r in range(sheet.nrows):\n"
                        "    print('|'.join('%d:%s' % (c.ctype, c.value) for c in sheet.row(r)))\n"),
         file});
    // The headers are plain Y rather than series titles. The second series has an empty text cell
    // in each row, and its missing third point reads as blank (type 6).
    EXPECT_EQ(cells,
              QStringLiteral("1:Index|1:Text|1:X|1:Y|1:Text|1:X|1:Y\n"
                             "2:0.0|1:a|2:10.0|2:1.5|1:|2:0.0|2:0.3333333333333333\n"
                             "2:1.0|1:<b>|2:20.0|2:1e-07|1:|2:1.0|2:2.5\n"
                             "2:2.0|1:c|2:30.0|2:-3.0|1:|6:|6:\n"));
}

TEST(SeriesDataXLS, RefusesMoreRowsThanASheetHolds)
{
    TChart chart;
    TFastLineSeries &series = test::AddLine(chart, QStringLiteral("Long"));
    // Exactly MaxRows points fill the sheet when no header row is written.
    for (int i = 0; i < TSeriesDataXLS::MaxRows; ++i)
        series.AddPoint(i, i);
    TSeriesDataXLS writer(chart);
    EXPECT_NO_THROW(writer.AsBytes());
    writer.SetIncludeHeader(true);
    // The header adds one row, one more than MaxRows, and the writer refuses.
    EXPECT_THROW(writer.AsBytes(), ChartException);
}

TEST(SeriesData, AFileThatCannotBeCreatedRaisesTheFileError)
{
    DataFixture fixture;
    TSeriesDataText writer(fixture.chart);
    QTemporaryDir folder;
    // The missing subfolder is not created, so opening the file fails with the file error rather
    // than a chart error.
    EXPECT_THROW(writer.SaveToFile(folder.filePath(QStringLiteral("missing/data.txt"))), EInOutError);
}

// ---- Content flags -------------------------------------------------------------------------------

struct FlagsCase
{
    const char *name;
    std::function<void(TChartSeries &)> fill;
    // Bitmask of sc flags that SeriesContentFlags must return.
    std::uint8_t expected;
};

class ContentFlagsTest : public testing::TestWithParam<FlagsCase>
{};

TEST_P(ContentFlagsTest, TellsWhatThePointsCarry)
{
    TChart chart;
    TFastLineSeries &series = test::AddLine(chart, QStringLiteral("S"));
    // The series colour is red, so a point coloured red counts as carrying no colour of its own.
    series.SetSeriesColor(clRed);
    GetParam().fill(series);
    EXPECT_EQ(SeriesContentFlags(series), GetParam().expected);
}

// X runs 0, 1, 2 and so on, so X equals the index and no X flag is raised.
void Sequence(TChartSeries &series, int count)
{
    for (int i = 0; i < count; ++i)
        series.AddPoint(i, i * 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentFlagsTest,
    testing::Values(FlagsCase{"Empty", [](TChartSeries &) {}, 0},
                    FlagsCase{"SequentialX", [](TChartSeries &s) { Sequence(s, 5); }, 0},
                    FlagsCase{"FirstXNotZero", [](TChartSeries &s) { s.AddPoint(1, 0); }, scXValues},
                    FlagsCase{"GapInsideTheScan",
                              [](TChartSeries &s) {
                                  Sequence(s, 20);
                                  // With 20 points, inserting 9.5 at index 10 and removing index
                                  // 11 (the shifted 10) leaves 0 to 9, 9.5, 11 to 19. Index 10 no
                                  // longer equals its X.
                                  s.XValues()->InsertAt(10, 9.5);
                                  s.XValues()->RemoveAt(11);
                              },
                              scXValues},
                    FlagsCase{"GapBeyondTheScanIsNotSeen",
                              [](TChartSeries &s) {
                                  Sequence(s, ContentScanPoints + 10);
                                  // The same replacement at index ContentScanPoints + 2 lies past
                                  // the first ContentScanPoints points, so the flags stay 0.
                                  s.XValues()->InsertAt(ContentScanPoints + 2, ContentScanPoints + 1.5);
                                  s.XValues()->RemoveAt(ContentScanPoints + 3);
                              },
                              0},
                    FlagsCase{"ColourOfItsOwn",
                              [](TChartSeries &s) {
                                  Sequence(s, 3);
                                  // Blue differs from the red series colour, so scColors is
                                  // raised.
                                  s.SetPointColor(2, clBlue);
                              },
                              scColors},
                    FlagsCase{"ColourSameAsTheSeries",
                              [](TChartSeries &s) {
                                  Sequence(s, 3);
                                  s.SetPointColor(2, clRed);
                              },
                              0},
                    FlagsCase{"Label", [](TChartSeries &s) { s.AddPoint(0, 0, QStringLiteral("L")); }, scLabels},
                    FlagsCase{"LabelBeyondTheScanIsNotSeen",
                              [](TChartSeries &s) {
                                  Sequence(s, ContentScanLabels + 1);
                                  // The only label sits at index ContentScanLabels, one past the
                                  // labels that are scanned, so no flag is raised.
                                  s.SetPointLabel(ContentScanLabels, QStringLiteral("L"));
                              },
                              0},
                    FlagsCase{"CustomMarkPosition",
                              [](TChartSeries &s) {
                                  Sequence(s, 2);
                                  TSeriesMarkPosition position;
                                  position.Custom = true;
                                  s.Marks()->SetPosition(1, position);
                              },
                              scMarkPositions}),
    [](const testing::TestParamInfo<FlagsCase> &info) { return info.param.name; });

// ContentFlags is read after each AsBytes. The fixture's X values always give scXValues, but
// scLabels appears only once labels are included.
TEST(SeriesData, LabelsAreLeftOutWhenNotIncluded)
{
    DataFixture fixture;
    TSeriesDataText writer(fixture.chart);
    writer.AsBytes();
    EXPECT_EQ(writer.ContentFlags(), scXValues);
    writer.SetIncludeLabels(true);
    writer.AsBytes();
    EXPECT_EQ(writer.ContentFlags(), scXValues | scLabels);
}

} // namespace
} // namespace kyr
