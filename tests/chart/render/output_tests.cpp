/*
 * Renders one fixed two-line chart to a bitmap, a QPicture, a scaled painter and a PDF printer.
 * The tests check that the lines land where the axes place them and that drawing and printing
 * state is restored, including after exceptions. Expected pixels come from the axes' ValueToPixel
 * after each render, so they always match the latest layout. Separate tests cover the pen
 * adjustment used while printing and the arithmetic that fits a chart onto a page with percentage
 * margins.
 */
#include "render_test_support.h"

#include "chart/render/print_layout.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// A 300 x 200 chart without bevel, a red rising and a blue falling line over fixed 0..10 ranges.
class OutputTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Fixed axis ranges keep the pixel positions independent of the data's automatic scaling.
        MakeFlat(chart, 300, 200);
        chart.SetBevelOuter(bvNone);
        chart.SetColor(clWhite);
        chart.setObjectName(QStringLiteral("ctVoltage"));
        chart.BottomAxis()->SetRange(0, 10);
        chart.LeftAxis()->SetRange(0, 10);
        AddSeries(chart, clRed, {{0, 0}, {10, 10}});
        AddSeries(chart, clBlue, {{0, 10}, {10, 0}});
    }

    // Pixels of the red line at x = 2.5 and the blue one at x = 7.5, by the last layout.
    QPoint RedAt25() const { return {chart.BottomAxis()->ValueToPixel(2.5), chart.LeftAxis()->ValueToPixel(2.5)}; }
    QPoint BlueAt75() const { return {chart.BottomAxis()->ValueToPixel(7.5), chart.LeftAxis()->ValueToPixel(2.5)}; }

    static void ExpectLines(const QImage &picture, QPoint red, QPoint blue, TColor background = clWhite)
    {
        // Both line points must be found near the expected pixel. The point 20 pixels above the
        // red one must be background, so a picture filled with one colour cannot pass.
        EXPECT_TRUE(HasColorNear(picture, red, clRed));
        EXPECT_TRUE(HasColorNear(picture, blue, clBlue));
        EXPECT_EQ(PixelColor(picture, red.x(), red.y() - 20), background);
    }

    TChart chart;
};

TEST_F(OutputTest, BitmapHoldsThePicture)
{
    const QImage picture = chart.RenderToBitmap(clWhite, chart.GetPanelRect());
    ASSERT_EQ(picture.size(), QSize(300, 200));
    ExpectLines(picture, RedAt25(), BlueAt75());
    picture.save(QStringLiteral("/tmp/kyr_chart_render_bitmap.png"));
}

TEST_F(OutputTest, BitmapIsFilledWithTheBackColourOnlyWhereNothingIsDrawn)
{
    // With no chart colour, the panel is not filled, so the requested back colour shows wherever
    // nothing is drawn.
    chart.SetColor(clNone);
    const QImage picture = chart.RenderToBitmap(clYellow, chart.GetPanelRect());
    ExpectLines(picture, RedAt25(), BlueAt75(), clYellow);
}

TEST_F(OutputTest, BitmapTakesTheRequestedFormatAndKeepsTheBuffering)
{
    const QImage picture = chart.RenderToBitmap(clWhite, {0, 0, 300, 200}, QImage::Format_Indexed8);
    // The picture is returned in the requested indexed format, and the red line must still be
    // recognisable.
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_TRUE(HasColorNear(picture, RedAt25(), clRed));
    // Rendering to a bitmap does not turn off the canvas's buffering.
    EXPECT_TRUE(chart.Canvas().Buffered());
    // A zero-width rectangle gives a null image.
    EXPECT_TRUE(chart.RenderToBitmap(clWhite, {0, 0, 0, 10}).isNull());
}

TEST_F(OutputTest, MetafileReplaysThePicture)
{
    const QPicture recorded = chart.RenderToMetafile(chart.GetPanelRect());
    // The bounding rectangle is inclusive, so a 300 x 200 panel ends at 299, 199.
    EXPECT_EQ(recorded.boundingRect(), QRect(0, 0, 299, 199));

    QImage replayed(300, 200, QImage::Format_RGB32);
    replayed.fill(Qt::white);
    QPainter painter(&replayed);
    painter.drawPicture(0, 0, recorded);
    painter.end();
    ExpectLines(replayed, RedAt25(), BlueAt75());
}

TEST_F(OutputTest, ScaledCanvasPutsThePictureIntoTheRectangle)
{
    QImage page(800, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The rectangle is normalised to 100..700 x 100..500, which is 600 x 400, twice the panel
    // size.
    chart.DrawToScaledCanvas(painter, {700, 500, 100, 100}); // given right to left, bottom to top
    painter.end();
    EXPECT_FALSE(chart.PrintInProgress());
    // The 300 x 200 panel is drawn in logical units that map twice as large onto the device.
    EXPECT_EQ(chart.PanelArea(), (TRect{50, 50, 350, 250}));

    // Logical positions map to the device at twice their value. For example, logical 50 lands on
    // device 100, the corner of the target rectangle.
    EXPECT_TRUE(HasColorNear(page, RedAt25() * 2, clRed));
    EXPECT_TRUE(HasColorNear(page, BlueAt75() * 2, clBlue));
    // Pixels just outside the target rectangle stay untouched.
    EXPECT_EQ(PixelColor(page, 99, 99), clWhite);
    EXPECT_EQ(PixelColor(page, 701, 501), clWhite);
    page.save(QStringLiteral("/tmp/kyr_chart_render_scaled.png"));
}

TEST_F(OutputTest, ScaledCanvasDrawsAShrunkPictureLarger)
{
    // A shrink of -100 percent makes the logical drawing the same size as the target, so one
    // logical unit is one device pixel.
    chart.SetPrintShrinkPercent(-100);
    QImage page(600, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    chart.DrawToScaledCanvas(painter, {0, 0, 600, 400});
    painter.end();
    // Drawn 600 x 400 in logical units, mapped one to one.
    EXPECT_EQ(chart.PanelArea(), (TRect{0, 0, 600, 400}));
    ExpectLines(page, RedAt25(), BlueAt75());
}

TEST_F(OutputTest, PagesPrintIntoAPdfFile)
{
    // 30 points at 10 per page make 3 pages.
    for (int i = 2; i < 30; ++i)
        chart.SeriesList().At(0)->AddPoint(i, i % 10);
    chart.SetMaxPointsPerPage(10);
    chart.SetPage(2);
    std::vector<int> printed;
    chart.OnAfterDraw = [&](TCustomAxisPanel &sender) { printed.push_back(sender.Page()); };

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
    // Page arguments of 0 and 0 print every page: pages 1 to 3 are drawn in turn, then the current
    // page 2 is restored.
    chart.PrintPages(printer, 0, 0);

    EXPECT_EQ(printed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chart.Page(), 2);
    // The printed document takes its name from the chart's object name.
    EXPECT_EQ(printer.docName(), QStringLiteral("ctVoltage"));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with the bytes "%PDF-".
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 1000);
}

TEST_F(OutputTest, FailedPrintIsAbortedAndRestoresThePage)
{
    for (int i = 2; i < 30; ++i)
        chart.SeriesList().At(0)->AddPoint(i, i % 10);
    chart.SetMaxPointsPerPage(10);
    // The exception is thrown from the draw event on the second page, in the middle of the print
    // run.
    chart.OnAfterDraw = [](TCustomAxisPanel &sender) {
        if (sender.Page() == 2)
            throw std::runtime_error("no paper");
    };

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
    // The exception reaches the caller. The page returns to its value before printing, the
    // printing flag is cleared, and the printer is no longer active.
    EXPECT_THROW(chart.PrintPages(printer, 1, 3), std::runtime_error);
    EXPECT_EQ(chart.Page(), 1);
    EXPECT_FALSE(chart.PrintInProgress());
    EXPECT_NE(printer.printerState(), QPrinter::Active);
}

class FailingSeries : public TestLineSeries
{
public:
    // Throws while the series draws, so a failure happens partway through a scaled drawing.
    void DrawVisiblePoints() override { throw std::runtime_error("series failed"); }
};

TEST_F(OutputTest, FailedScaledDrawingLeavesTheDeviceAsItWas)
{
    AddSeries<FailingSeries>(chart, clGreen, {{0, 1}, {5, 4}});
    QImage page(800, 600, QImage::Format_RGB32);
    QPainter painter(&page);
    const QTransform mapping = painter.transform();
    // Even when drawing throws, the painter's clip and transform are restored. The printing flag
    // is cleared and automatic invalidation is turned back on.
    EXPECT_THROW(chart.DrawToScaledCanvas(painter, {100, 100, 700, 500}), std::runtime_error);
    EXPECT_FALSE(painter.hasClipping());
    EXPECT_EQ(painter.transform(), mapping);
    EXPECT_FALSE(chart.PrintInProgress());
    EXPECT_TRUE(chart.AutoInvalidate());
}

TEST_F(OutputTest, PrintingPenBecomesTheThinnest)
{
    struct Case
    {
        TPenStyle style;
        int width;
        bool printing;
        int expected;
    };
    const Case cases[]
        = {{psDot, 1, true, 0}, {psDash, 1, true, 0}, {psSolid, 1, true, 1}, {psDot, 2, true, 2}, {psDot, 1, false, 1}};
    TChartCanvas3D &canvas = chart.Canvas();
    for (const Case &c : cases) {
        canvas.SetPenStyle(c.style);
        canvas.SetPenWidth(c.width);
        chart.SetPrintInProgress(c.printing);
        chart.AdjustPenForPrinting();
        EXPECT_EQ(canvas.PenWidth(), c.expected) << "style " << c.style << " width " << c.width;
    }
}

// One page-fitting case: panel and page size, resolution, the expected percentage margins and the
// resulting page rectangle.
struct PrintRectCase
{
    const char *name;
    QSize panel;
    QSize page;
    double dpiX;
    double dpiY;
    TChartMargins margins;
    TRect rect;
};

class PrintRectTest : public testing::TestWithParam<PrintRectCase>
{};

TEST_P(PrintRectTest, ProportionalMarginsKeepTheAspectRatio)
{
    const PrintRectCase &c = GetParam();
    // Margins are widened along one axis so that the printed area keeps the panel's aspect ratio.
    const TChartMargins margins = ProportionalPrintMargins(c.panel, c.page, c.dpiX, c.dpiY, DefaultPrintMargins);
    EXPECT_EQ(margins, c.margins);
    EXPECT_EQ(PrintRectOnPage(margins, c.page), c.rect);
}

INSTANTIATE_TEST_SUITE_P(
    Page, PrintRectTest,
    testing::Values(
        // A4 at 600 dots per inch.
        PrintRectCase{"WidePanel", {400, 250}, {4960, 7016}, 600, 600, {15, 36, 15, 36}, {744, 2526, 4216, 4490}},
        PrintRectCase{"TallPanel", {250, 400}, {4960, 7016}, 600, 600, {23, 15, 23, 15}, {1141, 1052, 3819, 5964}},
        PrintRectCase{"SquarePanel", {300, 300}, {4960, 7016}, 600, 600, {7, 15, 7, 15}, {347, 1052, 4613, 5964}},
        // A picture that would need more than the page fills it.
        PrintRectCase{"TooWideDots", {1000, 990}, {7016, 4960}, 1200, 600, {15, 0, 15, 0}, {1052, 0, 5964, 4960}},
        PrintRectCase{"EmptyPanel", {0, 0}, {4960, 7016}, 600, 600, {15, 15, 15, 15}, {744, 1052, 4216, 5964}}),
    [](const testing::TestParamInfo<PrintRectCase> &info) { return info.param.name; });

TEST(ComputePrintRectTest, ProportionalSettingDecidesTheMargins)
{
    TChart chart;
    chart.resize(400, 250);
    QImage page(4960, 7016, QImage::Format_Mono);
    // 23622 dots per metre is about 600 dots per inch.
    page.setDotsPerMeterX(23622); // 600 dots per inch
    page.setDotsPerMeterY(23622);

    chart.SetPrintProportional(false);
    chart.SetPrintMargins({10, 20, 30, 40});
    // Fixed margins are percentages of the page: 10 percent of 4960 is 496 and 20 percent of 7016
    // is 1403. 4960 less 30 percent is 3472, and 7016 less 40 percent is 4210.
    EXPECT_EQ(chart.ComputePrintRect(page), (TRect{496, 1403, 3472, 4210}));
    EXPECT_EQ(chart.PrintMargins(), (TChartMargins{10, 20, 30, 40}));

    chart.SetPrintProportional(true);
    // In proportional mode, the 400 x 250 chart gets the same rectangle as the wide case, and the
    // computed margins are stored back as the chart's print margins.
    EXPECT_EQ(chart.ComputePrintRect(page), (TRect{744, 2526, 4216, 4490}));
    EXPECT_EQ(chart.PrintMargins(), (TChartMargins{15, 36, 15, 36}));
}

} // namespace
} // namespace kyr::test
