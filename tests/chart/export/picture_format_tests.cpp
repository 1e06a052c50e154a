// The picture formats: bitmaps at every colour depth, PNG, SVG rendered back and PDF rasterised by
// pdftoppm, each probed on the panel and on the series line.

#include "export_test_support.h"

#include "chart/axes/chart_axis.h"
#include "chart/export/bmp_export_format.h"
#include "chart/export/emf_export_format.h"
#include "chart/series/chart_exception.h"
#include "support/qt_printers.h"

#include <QPainter>
#include <QPicture>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kyr {
namespace {

// Colours without their alpha byte, as Pixel gives them.
constexpr QRgb PanelColour = 0xFFFF00;
// Pixel masks these to the low 24 bits, so comparing against alpha-free constants works whatever
// alpha the decoded image carries.
constexpr QRgb LineColour = 0xFF0000;

// A yellow 400 x 200 panel with a red horizontal line, two pixels wide, through the middle of the plot.
struct PictureFixture
{
    // The reference is bound in the initialiser list after chart is built, because chart is
    // declared before line. Swapping the two fields would hand AddLine an unconstructed chart.
    PictureFixture() : line(test::AddLine(chart, QStringLiteral("Line")))
    {
        // The image size assertions below expect exactly these 400 x 200 pixels.
        chart.resize(400, 200);
        chart.SetView3D(false);
        chart.SetBevelOuter(bvNone);
        chart.SetColor(clYellow);
        // A fixed 0 to 2 range puts the points at y = 1 half-way up the plot, so the line runs
        // through the middle.
        chart.LeftAxis()->SetAutomatic(false);
        chart.LeftAxis()->SetMinimum(0);
        chart.LeftAxis()->SetMaximum(2);
        line.SetSeriesColor(clRed);
        // Two pixels wide, so the probe still lands on red if the midpoint rounds to a
        // neighbouring row.
        line.LinePen()->SetWidth(2);
        line.AddPoint(0, 1);
        line.AddPoint(10, 1);
        // The chart is painted once here, so the pixel positions OnLine reads come from a drawn
        // chart.
        chart.grab();
    }

    // A pixel on the line, half-way along, and one of the bare panel near the corner.
    QPoint OnLine() const { return {(line.PixelX(0) + line.PixelX(1)) / 2, line.PixelY(0)}; }
    // Three pixels from the top-left corner lies outside the plot area, where only the panel fill
    // shows.
    static QPoint OnPanel() { return {3, 3}; }

    TChart chart;
    TFastLineSeries &line;
};

QRgb Pixel(const QImage &image, QPoint point)
{
    // QImage::pixel returns ARGB, and the mask drops the alpha byte before comparing.
    return image.pixel(point) & 0xFFFFFF;
}

struct DepthCase
{
    // Used as the generated test name, so it must be a valid identifier that is unique among the
    // cases.
    const char *name;
    TBMPColors colors;
    // In the Mono case this yields a 1-bit file even though colors is left at Default.
    bool monochrome;
    // Expected bit count read from the bitmap header, not the requested TBMPColors.
    int bitsPerPixel;
    // Expected colours after decoding. In the 1-bit cases yellow turns white and red turns black.
    QRgb panel;
    QRgb line;
};

class BitmapDepth : public testing::TestWithParam<DepthCase>
{};

TEST_P(BitmapDepth, FileHasTheDepthAndThePanelAndLineColours)
{
    const DepthCase &c = GetParam();
    PictureFixture fixture;
    TBMPExportFormat format;
    format.SetPanel(&fixture.chart);
    format.SetColors(c.colors);
    format.SetMonochrome(c.monochrome);
    const QByteArray file = format.AsBytes();
    ASSERT_TRUE(file.startsWith("BM"));
    // Offset 28 is the BMP bits-per-pixel field: the 14-byte file header plus 14 bytes into the
    // info header, stored little-endian.
    EXPECT_EQ(qFromLittleEndian<quint16>(file.constData() + 28), c.bitsPerPixel);
    const QImage image = QImage::fromData(file, "BMP");
    ASSERT_EQ(image.size(), QSize(400, 200));
    EXPECT_EQ(Pixel(image, PictureFixture::OnPanel()), c.panel);
    EXPECT_EQ(Pixel(image, fixture.OnLine()), c.line);
}

constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Black = 0x000000;

// Bits15, Bits16 and Bits32 are expected to come out as 24-bit files. The 4- and 8-bit palettes
// still hold exact yellow and red.
INSTANTIATE_TEST_SUITE_P(Depths, BitmapDepth,
                         testing::Values(DepthCase{"Default", TBMPColors::Default, false, 24, PanelColour, LineColour},
                                         DepthCase{"Mono", TBMPColors::Default, true, 1, White, Black},
                                         DepthCase{"TwoColours", TBMPColors::Bits1, false, 1, White, Black},
                                         DepthCase{"Sixteen", TBMPColors::Bits4, false, 4, PanelColour, LineColour},
                                         DepthCase{"TwoFiftySix", TBMPColors::Bits8, false, 8, PanelColour, LineColour},
                                         DepthCase{"Bits15", TBMPColors::Bits15, false, 24, PanelColour, LineColour},
                                         DepthCase{"Bits16", TBMPColors::Bits16, false, 24, PanelColour, LineColour},
                                         DepthCase{"Bits24", TBMPColors::Bits24, false, 24, PanelColour, LineColour},
                                         DepthCase{"Bits32", TBMPColors::Bits32, false, 24, PanelColour, LineColour}),
                         [](const testing::TestParamInfo<DepthCase> &info) { return info.param.name; });

// With a white panel the probe must read pure white, not a near colour picked from a reduced
// palette.
TEST(BitmapExport, AWhitePanelIsFilledWhite)
{
    PictureFixture fixture;
    fixture.chart.SetColor(clWhite);
    TBMPExportFormat format;
    format.SetPanel(&fixture.chart);
    const QImage image = QImage::fromData(format.AsBytes(), "BMP");
    EXPECT_EQ(Pixel(image, PictureFixture::OnPanel()), White);
}

// Width and height left at zero take the chart's own 400 x 200. Explicit values then set the PNG's
// size.
TEST(PictureExport, ASizeOfZeroIsTheChartsAndOthersAreKept)
{
    PictureFixture fixture;
    TPNGExportFormat format;
    format.SetPanel(&fixture.chart);
    EXPECT_EQ(QImage::fromData(format.AsBytes(), "PNG").size(), QSize(400, 200));
    format.SetWidth(640);
    format.SetHeight(480);
    EXPECT_EQ(QImage::fromData(format.AsBytes(), "PNG").size(), QSize(640, 480));
}

TEST(PictureExport, PngHasThePanelAndTheLine)
{
    PictureFixture fixture;
    TPNGExportFormat format;
    format.SetPanel(&fixture.chart);
    const QImage image = QImage::fromData(format.AsBytes(), "PNG");
    EXPECT_EQ(Pixel(image, PictureFixture::OnPanel()), PanelColour);
    EXPECT_EQ(Pixel(image, fixture.OnLine()), LineColour);
}

// No SetPanel call is made, so both the bitmap and the vector format must throw ChartException
// with the exact message below.
TEST(PictureExport, WithoutAChartEveryFormatRefuses)
{
    TBMPExportFormat bitmap;
    TEMFExportFormat vector;
    // Looping through base-class pointers checks that the refusal holds for both formats through
    // the common interface.
    for (TChartExportFormat *format : std::initializer_list<TChartExportFormat *>{&bitmap, &vector}) {
        try {
            format->AsBytes();
            // Reached only if AsBytes returned normally.
            ADD_FAILURE() << "no error";
        } catch (const ChartException &error) {
            EXPECT_STREQ(error.what(), "Panel property is not set in Export format");
        }
    }
}

TEST(VectorExport, SvgRendersBackWithThePanelAndTheLine)
{
    PictureFixture fixture;
    TEMFExportFormat format;
    format.SetPanel(&fixture.chart);
    // With Enhanced at its default, the vector format writes SVG.
    ASSERT_EQ(format.FileExtension(), QStringLiteral("svg"));
    QSvgRenderer renderer(format.AsBytes());
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 400, 200));
    // The canvas is filled black first, so a corner the SVG does not paint reads black rather than
    // the panel colour.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    EXPECT_EQ(Pixel(image, PictureFixture::OnPanel()), PanelColour);
    EXPECT_EQ(Pixel(image, fixture.OnLine()), LineColour);
}

TEST(VectorExport, PdfRasterisedByPdftoppmHasThePanelAndTheLine)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    PictureFixture fixture;
    TEMFExportFormat format;
    format.SetPanel(&fixture.chart);
    // Turning Enhanced off switches the same format from SVG to PDF, as the extension check
    // confirms.
    format.SetEnhanced(false);
    ASSERT_EQ(format.FileExtension(), QStringLiteral("pdf"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    format.SaveToFile(pdf);
    // The page is as large as the chart at the resolution its picture is recorded for.
    test::RunProgram(pdftoppm,
                     {QStringLiteral("-r"), QString::number(QPicture().logicalDpiX()), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))});
    const QImage image(folder.filePath(QStringLiteral("page.png")));
    // At that resolution one PDF unit maps to one pixel, so the page comes back at the chart's 400
    // x 200.
    ASSERT_EQ(image.size(), QSize(400, 200));
    EXPECT_EQ(Pixel(image, PictureFixture::OnPanel()), PanelColour);
    // The line is checked for a colour near red rather than an exact match.
    EXPECT_TRUE(test::HasColourNear(image, fixture.OnLine(), LineColour));
}

} // namespace
} // namespace kyr
