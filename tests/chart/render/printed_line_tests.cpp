// A fast line printed onto a page: its pen as the printer draws it, and the cost of a day of
// points.
#include "render_test_support.h"

#include "chart/series/fast_line_series.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kyr::test {
namespace {

// A 300 x 200 chart over fixed 0..10 ranges on both axes.
class PrintedLineTest : public testing::Test
{
protected:
    PrintedLineTest()
    {
        MakeFlat(chart, 300, 200);
        chart.SetBevelOuter(bvNone);
        chart.SetColor(clWhite);
        chart.BottomAxis()->SetRange(0, 10);
        chart.LeftAxis()->SetRange(0, 10);
        line = new TFastLineSeries;
        line->SetSeriesColor(clRed);
        line->SetParentChart(&chart);
    }

    // The chart printed four times its size onto a white page.
    QImage PrintFourTimesLarger()
    {
        QImage page(1200, 800, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        chart.DrawToScaledCanvas(painter, {0, 0, 1200, 800});
        return page;
    }

    TChart chart;
    TFastLineSeries *line;
};

TEST_F(PrintedLineTest, OnePixelPenPrintsScaledWhenSolidAndAsAHairlineOtherwise)
{
    struct Case
    {
        TPenStyle style;
        bool smallDots;
        int rows;
    };
    const Case cases[] = {{psSolid, false, 4}, {psDash, false, 1}, {psDot, false, 1}, {psSolid, true, 1}};
    line->AddPoint(1, 5);
    line->AddPoint(9, 5);
    for (const Case &c : cases) {
        line->LinePen()->SetStyle(c.style);
        line->LinePen()->SetSmallDots(c.smallDots);
        const QImage page = PrintFourTimesLarger();
        std::set<int> rows;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 200; x < 1000; ++x)
                if (PixelColor(page, x, y) == clRed)
                    rows.insert(y);
        EXPECT_EQ(int(rows.size()), c.rows) << "style " << c.style << " small dots " << c.smallDots;
    }
}

TEST_F(PrintedLineTest, ADayOfPointsGoesToThePageAsAFewStepsPerColumn)
{
    // A noisy day: every pixel column of the plot holds a few hundred points.
    for (int second = 0; second <= 86400; ++second)
        line->AddPoint(second * 10.0 / 86400, 5 + 3 * std::sin(second * 7.0) * std::cos(second / 5000.0));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("day.pdf")));
    QPainter painter(&printer);
    chart.DrawToScaledCanvas(painter, chart.ComputePrintRect(printer));
    painter.end();
    // About 10 KB; drawn segment by segment the line makes the file more than 100 KB.
    EXPECT_LT(QFileInfo(printer.outputFileName()).size(), 30'000);
}

} // namespace
} // namespace kyr::test
