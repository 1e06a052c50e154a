/*
 * Checks when the chart draws a new picture and when a paint only copies the picture it kept. Each
 * test starts from a flat 300 x 200 chart with one red line series. OnAfterDraw adds one to
 * `pictures` for each finished picture, so a grab that leaves the count unchanged was served from
 * the kept picture. Tests that show the window call Settle, which runs queued paints before the
 * count is read.
 */
#include "render_test_support.h"

#include <QApplication>
#include <QPalette>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// A chart that counts the pictures it draws.
class RepaintTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeFlat(chart, 300, 200);
        AddSeries(chart, clRed, {{0, 0}, {10, 5}, {20, 2}});
        // A test that replaces OnAfterDraw drops this counter, so such a test counts inside its
        // own handler.
        chart.OnAfterDraw = [this](TCustomAxisPanel &) { ++pictures; };
    }

    // Shows the chart and lets Qt deliver every paint it has pending.
    void ShowAndSettle()
    {
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        Settle();
    }
    static void Settle()
    {
        // Several passes let events posted while earlier ones were handled run as well, before the
        // test counts pictures.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    TChart chart;
    int pictures = 0;
};

TEST_F(RepaintTest, RepaintWithoutChangeCopiesTheKeptPicture)
{
    // There is no kept picture before the first grab, so this grab draws one.
    const QImage first = chart.grab().toImage();
    EXPECT_EQ(pictures, 1);
    const QImage copied = chart.grab().toImage();
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(copied, first);

    chart.SetColor(clAqua);
    const QImage redrawn = chart.grab().toImage();
    EXPECT_EQ(pictures, 2);
    // Pixel (5, 5) lies on the panel, outside the plot, so it shows the new chart colour.
    EXPECT_EQ(PixelColor(redrawn, 5, 5), clAqua);
}

TEST_F(RepaintTest, ChangesOfStyleObjectsAndSeriesDrawANewPicture)
{
    chart.grab();
    chart.Gradient()->SetStartColor(clBlue);
    chart.grab();
    EXPECT_EQ(pictures, 2);
    chart.SeriesList().At(0)->AddPoint(30, 1);
    chart.grab();
    EXPECT_EQ(pictures, 3);
}

TEST_F(RepaintTest, RequestsMergeIntoOnePicture)
{
    ShowAndSettle();
    const int shown = pictures;
    ASSERT_GE(shown, 1);

    // Four changes of different kinds are made with no event processing between them; after Settle
    // only one more picture may have been drawn.
    chart.SetColor(clAqua);
    chart.SetMarginLeft(10);
    chart.SetBevelInner(bvLowered);
    chart.SeriesList().At(0)->AddPoint(30, 1);
    Settle();
    EXPECT_EQ(pictures, shown + 1);
}

TEST_F(RepaintTest, ChangeInsideOnAfterDrawCausesNoNewPicture)
{
    chart.OnAfterDraw = [this](TCustomAxisPanel &sender) {
        ++pictures;
        // The handler changes a margin while the picture is being finished. The test expects no
        // further picture, and each picture adds one to MarginTop.
        static_cast<TChart &>(sender).SetMarginTop(sender.MarginTop() + 1);
    };
    ShowAndSettle();
    const int shown = pictures;
    ASSERT_GE(shown, 1);
    Settle();
    EXPECT_EQ(pictures, shown);
    // The change is kept, and requests after the picture are honoured again.
    EXPECT_EQ(chart.MarginTop(), 4 + shown);
    // AutoInvalidate reads true again after the picture, so the SetMarginTop below must lead to
    // exactly one more picture.
    EXPECT_TRUE(chart.AutoInvalidate());
    chart.SetMarginTop(4);
    Settle();
    EXPECT_EQ(pictures, shown + 1);
}

TEST_F(RepaintTest, NewSizeDrawsANewPicture)
{
    chart.grab();
    chart.resize(320, 180);
    const QImage resized = chart.grab().toImage();
    EXPECT_EQ(pictures, 2);
    EXPECT_EQ(resized.size(), QSize(320, 180));
}

TEST_F(RepaintTest, WindowPaintsWaitWhilePrinting)
{
    // While printing is in progress, a grab draws no picture.
    chart.SetPrintInProgress(true);
    chart.grab();
    EXPECT_EQ(pictures, 0);
    chart.SetPrintInProgress(false);
    chart.grab();
    EXPECT_EQ(pictures, 1);
}

TEST_F(RepaintTest, NewSystemColoursDrawANewPicture)
{
    chart.grab();
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Button, QColor(10, 200, 30));
    QApplication::setPalette(changed);
    Settle();
    const QImage redrawn = chart.grab().toImage();
    // The palette is restored before the checks, so a failed expectation cannot leave the changed
    // palette for later tests.
    QApplication::setPalette(original);

    EXPECT_EQ(pictures, 2);
    // The panel takes the palette's Button colour, so pixel (5, 5) shows the new green.
    EXPECT_EQ(PixelColor(redrawn, 5, 5), RGBColor(10, 200, 30));
}

TEST_F(RepaintTest, FailingPictureLeavesTheChartWorking)
{
    chart.OnAfterDraw = [](TCustomAxisPanel &) { throw std::runtime_error("handler failed"); };
    // The exception from the handler must not escape grab; the test goes on and expects
    // AutoInvalidate to read true.
    chart.grab();
    EXPECT_TRUE(chart.AutoInvalidate());
    chart.OnAfterDraw = [this](TCustomAxisPanel &) { ++pictures; };
    // The failed picture was not kept.
    chart.grab();
    EXPECT_EQ(pictures, 1);
}

} // namespace
} // namespace kyr::test
