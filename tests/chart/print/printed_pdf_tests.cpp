// Printing to a PDF file, looked at as pixels: the file is turned into pictures by pdftoppm.
#include "preview_test_support.h"

#include "chart/canvas/chart_pen.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kyr::test {
namespace {

// 7 March 2026, as days since 30 December 1899.
constexpr double FirstDay = 46088.0;

// The pictures of the PDF's pages at `dpi`, first page first.
std::vector<QImage> PdfPages(const QString &pdf, int dpi)
{
    // pdftoppm writes page-N.png files next to the PDF, using the "page" prefix. They are read
    // back sorted by name.
    const QString prefix = QFileInfo(pdf).dir().filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, prefix});
    std::vector<QImage> pages;
    const QDir dir = QFileInfo(pdf).dir();
    for (const QString &name : dir.entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages.push_back(QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

class PrintedPdfTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp ends the test before its body runs when the converter is missing.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
        MakePdfPrinter(printer, dir.filePath(QStringLiteral("chart.pdf")));
    }

    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
};

// The voltage chart's shape: four lines of a day of one-second readings, the last one steady
// and drawn with a one-pixel dashed pen.
TEST_F(PrintedPdfTest, TheVoltageChartPrintsInsideTheMarginsWithAThinDashedLine)
{
    TChart chart;
    // Four series of 86,401 one-second points each, with x counted in days from FirstDay. They sit
    // near 2, 4, 6 and 8; the first three get up to ±0.4 of noise, and the fourth is flat.
    chart.resize(1121, 569);
    chart.SetView3D(false);
    chart.SetBevelOuter(bvNone);
    chart.SetColor(clWhite);
    chart.LeftAxis()->SetRange(0, 10);
    const TColor colors[] = {clRed, clGreen, clBlue, clFuchsia};
    for (int n = 0; n < 4; ++n) {
        auto *line = new TFastLineSeries;
        line->SetSeriesColor(colors[n]);
        line->SetParentChart(&chart);
        for (int second = 0; second <= 86400; ++second) {
            const double noise = n < 3 ? 0.4 * std::sin(second * 12.9898 + n) : 0;
            line->AddPoint(FirstDay + second / 86400.0, 2 + 2 * n + noise);
        }
    }
    chart.SeriesList().At(3)->Pen()->SetStyle(psDash);
    chart.SetPrintProportional(false);
    // Margins of 10% left and right and 12% top and bottom mean ink may only appear from 10% to
    // 90% of the width and from 12% to 88% of the height.
    chart.SetPrintMargins({10, 12, 10, 12});

    TChartPreviewPanel panel;
    panel.SetPanel(&chart);
    panel.SetOrientation(TChartPreviewPanel::ppoLandscape);
    panel.Print(printer);
    const std::vector<QImage> pages = PdfPages(printer.outputFileName(), 300);
    ASSERT_EQ(pages.size(), 1u);
    const QImage &page = pages.front();
    SaveScreenshot(page.scaled(page.size() / 4), QStringLiteral("kyr_printed_voltage_chart.png"));
    ASSERT_GT(page.width(), page.height()) << "landscape";

    // The allowed box is that area grown by 2 pixels on every side, to allow for smoothed edges.
    const QRect inside(int(page.width() * 0.10) - 2, int(page.height() * 0.12) - 2, int(page.width() * 0.80) + 4,
                       int(page.height() * 0.76) + 4);
    int outside = 0;
    std::set<QRgb> colorsSeen;
    std::set<int> dashedRows;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (!inside.contains(x, y)) {
                // Counts every pixel that is not white outside the allowed box.
                outside += pixel != qRgb(255, 255, 255);
                continue;
            }
            colorsSeen.insert(pixel);
            // The fuchsia pixels in the middle third of the width mark the rows the flat dashed
            // line covers.
            if (pixel == qRgb(255, 0, 255) && x > page.width() / 3 && x < page.width() * 2 / 3)
                dashedRows.insert(y);
        }
    }
    EXPECT_EQ(outside, 0) << "pixels outside the margins";
    // clGreen is 0, 128, 0 rather than full green.
    for (const QRgb line : {qRgb(255, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255), qRgb(255, 0, 255)})
        EXPECT_TRUE(colorsSeen.contains(line)) << std::hex << line;
    // A hairline at 300 dots per inch; scaled with the page it would be three pixels or more.
    EXPECT_GE(dashedRows.size(), 1u);
    EXPECT_LE(dashedRows.size(), 2u);
}

TEST_F(PrintedPdfTest, APagedChartPrintsThePagesAsked)
{
    TChart chart;
    MakeLineChart(chart, {400, 250});
    // The 25 points at 10 per page make 3 pages. Pages 2 to 3 give a two-page PDF, rendered at 20
    // dpi only to count its pages.
    for (int x = 11; x < 25; ++x)
        chart.SeriesList().At(0)->AddPoint(x, 5);
    chart.SetMaxPointsPerPage(10);
    chart.PrintPages(printer, 2, 3);
    EXPECT_EQ(PdfPages(printer.outputFileName(), 20).size(), 2u);
}

} // namespace
} // namespace kyr::test
