// Text placement, rotation, shadow, outline and measuring, checked through measured bounding boxes
// rather than font-dependent pixels.
#include "canvas_test_support.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/view_3d_options.h"

#include <QFontMetrics>

#include <cstdlib>

namespace kyr::test {
namespace {

const QString Sample = QStringLiteral("HHH"); // no descenders: ink ends on the baseline

// The 160 by 120 image leaves room for text on any side of the reference point. Tests that change
// the font call UseFont again.
class CanvasTextTest : public CanvasOnImage
{
protected:
    CanvasTextTest() : CanvasOnImage(160, 120) { canvas.UseFont(font); }

    TChartFont font;
};

struct AlignmentCase
{
    int Code;
    const char *Name;
};

void PrintTo(const AlignmentCase &c, std::ostream *out)
{
    *out << c.Name;
}

class TextAlignmentTest : public CanvasTextTest, public ::testing::WithParamInterface<AlignmentCase>
{};

TEST_P(TextAlignmentTest, TextSitsAroundItsReferencePointAsTheCodeSays)
{
    const int code = GetParam().Code;
    const QPoint reference(80, 60);
    const QFontMetrics metrics(canvas.Font());
    canvas.SetTextAlignment(code);
    canvas.PaintText(reference.x(), reference.y(), Sample);
    const QRect ink = InkBounds(Picture());
    ASSERT_FALSE(ink.isEmpty());

    // taCenter is tested first and with all its bits, before the taRight bit. Centred ink lies
    // within 2 of the reference, right-aligned ink ends 1 to 3 pixels left of it, and left-aligned
    // ink starts 0 to 2 pixels right of it.
    if ((code & taCenter) == taCenter)
        EXPECT_LE(std::abs(ink.center().x() - reference.x()), 2) << ink.center().x();
    else if (code & taRight)
        EXPECT_TRUE(ink.right() < reference.x() && ink.right() >= reference.x() - 3) << ink.right();
    else
        EXPECT_TRUE(ink.left() >= reference.x() && ink.left() <= reference.x() + 2) << ink.left();

    // With taTop the reference is the top of the line, so the baseline lies one ascent below it.
    // With taBaseline it is the reference itself; with taBottom it lies one descent above it.
    // Sample has no descenders, so its last ink row is the one just above the baseline, within 1.
    int baseline = reference.y() + metrics.ascent();
    if ((code & taBaseline) == taBaseline)
        baseline = reference.y();
    else if (code & taBottom)
        baseline = reference.y() - metrics.descent();
    EXPECT_LE(std::abs(ink.bottom() - (baseline - 1)), 1) << ink.bottom() << " baseline " << baseline;
}

INSTANTIATE_TEST_SUITE_P(Codes, TextAlignmentTest,
                         ::testing::Values(AlignmentCase{taLeft | taTop, "LeftTop"},
                                           AlignmentCase{taRight | taTop, "RightTop"},
                                           AlignmentCase{taCenter | taTop, "CenterTop"},
                                           AlignmentCase{taLeft | taBottom, "LeftBottom"},
                                           AlignmentCase{taRight | taBottom, "RightBottom"},
                                           AlignmentCase{taLeft | taBaseline, "LeftBaseline"},
                                           AlignmentCase{taCenter | taBaseline, "CenterBaseline"}),
                         [](const auto &info) { return std::string(info.param.Name); });

TEST_F(CanvasTextTest, RotatedTextRunsUpwardsFromItsReferencePoint)
{
    const int width = canvas.MeasureTextWidth(Sample);
    const int height = canvas.MeasureTextHeight(Sample);
    // At 90 degrees the text runs upward from (60, 100). Its ink reaches about a text height to
    // the right and a text width above, so it is taller than wide, with one pixel of slack at the
    // left and top.
    canvas.PaintRotatedText(60, 100, Sample, 90);
    const QRect ink = InkBounds(Picture());
    EXPECT_GE(ink.left(), 59);
    EXPECT_LE(ink.right(), 60 + height);
    EXPECT_LE(ink.bottom(), 100);
    EXPECT_GE(ink.top(), 100 - width - 1);
    EXPECT_GT(ink.height(), ink.width());
    EXPECT_EQ(canvas.BrushStyle(), bsClear);
}

TEST_F(CanvasTextTest, AnglesAbove360DrawLikeTheirTurnBelow)
{
    // 450 degrees must give exactly the same picture as 90 degrees, so a second canvas draws the
    // 90-degree text on its own image with the same font.
    canvas.PaintRotatedText(60, 100, Sample, 450);
    const QImage at450 = Picture().copy();

    QImage at90(image.size(), QImage::Format_RGB32);
    at90.fill(Qt::white);
    QPainter painter90(&at90);
    TChartCanvas3D other;
    other.SetBuffered(false);
    // The second canvas copies the fixture's setup: unbuffered, a full-image frame and no 3D.
    other.BeginFrame(painter90, nullptr, {0, 0, at90.width(), at90.height()}, false);
    other.UseFont(font);
    other.PaintRotatedText(60, 100, Sample, 90);
    other.SetSurface(nullptr);
    painter90.end();
    EXPECT_EQ(at450, at90);
}

TEST_F(CanvasTextTest, ShadowIsDrawnBelowTheTextAtTheOffsetsAndMeasuringIncludesIt)
{
    const int plainWidth = canvas.MeasureTextWidth(Sample);
    const int plainHeight = canvas.MeasureTextHeight(Sample);

    // Expected picture: the shadow text at (x, y + 2), then the text at (x + 3, y), both plain.
    QImage expected(image.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter expectedPainter(&expected);
        TChartCanvas3D plain;
        plain.SetBuffered(false);
        plain.BeginFrame(expectedPainter, nullptr, {0, 0, expected.width(), expected.height()}, false);
        // The real call below paints at (40, 48) with shadow sizes −3 and 2. Its shadow appears 2
        // lower at (40, 50). Its text moves 3 right to (43, 48), so the negative horizontal size
        // shifts the text rather than the shadow.
        TChartFont shadowFont;
        shadowFont.SetColor(clRed);
        plain.UseFont(shadowFont);
        plain.PaintText(40, 50, Sample);
        plain.UseFont(font);
        plain.PaintText(43, 48, Sample);
        plain.SetSurface(nullptr);
    }

    font.Shadow()->SetHorizSize(-3);
    font.Shadow()->SetVertSize(2);
    font.Shadow()->SetColor(clRed);
    canvas.UseFont(font);
    // The measurements grow by the shadow sizes taken without sign, 3 and 2.
    EXPECT_EQ(canvas.MeasureTextWidth(Sample), plainWidth + 3);
    EXPECT_EQ(canvas.MeasureTextHeight(Sample), plainHeight + 2);
    canvas.PaintText(40, 48, Sample);
    EXPECT_EQ(Picture(), expected);
}

TEST_F(CanvasTextTest, AVisibleOutlinePenStrokesTheGlyphsFilledInTheFontColour)
{
    font.SetSize(28);
    font.SetColor(clBlue);
    // Size 28 makes the glyphs large enough that the red stroke and the blue fill each cover more
    // than 20 pixels.
    font.OutLine()->SetVisible(true);
    font.OutLine()->SetColor(clRed);
    canvas.UseFont(font);
    canvas.PaintText(10, 10, Sample);
    const QImage &picture = Picture();
    int red = 0;
    int blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            red += PixelAt(picture, x, y) == clRed ? 1 : 0;
            blue += PixelAt(picture, x, y) == clBlue ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(blue, 20);
}

TEST_F(CanvasTextTest, FontPropertiesReachTheMeasurements)
{
    const int width = canvas.MeasureTextWidth(Sample);
    EXPECT_EQ(canvas.FontLineHeight(), canvas.MeasureTextHeight(QStringLiteral("W")));
    EXPECT_EQ(canvas.Font().pixelSize(), 11) << "8 points at 96 pixels per inch";

    // Sample has two gaps between its three letters, so spacing 4 must widen it by at least 8.
    font.SetInterCharSize(4);
    canvas.UseFont(font);
    EXPECT_GE(canvas.MeasureTextWidth(Sample), width + 8);

    font.SetInterCharSize(0);
    // Going from 8 to 16 points must widen the text by more than half.
    font.SetSize(16);
    canvas.UseFont(font);
    EXPECT_GT(canvas.MeasureTextWidth(Sample), width * 3 / 2);
}

TEST_F(CanvasTextTest, PointSizesFollowTheResolutionOfTheSurface)
{
    QImage print(100, 100, QImage::Format_RGB32);
    print.setDotsPerMeterX(7559); // 192 pixels per inch
    print.setDotsPerMeterY(7559);
    QPainter printPainter(&print);
    TChartCanvas3D printCanvas;
    printCanvas.SetBuffered(false);
    printCanvas.BeginFrame(printPainter, nullptr, {0, 0, 100, 100}, false);
    printCanvas.UseFont(font);
    // 8 × 192 / 72 = 21.3 rounds to 21, just as 8 × 96 / 72 = 10.7 gives 11 on the
    // screen-resolution image.
    EXPECT_EQ(printCanvas.Font().pixelSize(), 21);

    // A mapping that scales 50 logical units onto 100 pixels keeps the size on paper.
    printCanvas.SetScaledMapping(50, 50, 100, 100);
    // UseFont is called again after the mapping changes so that the size is worked out anew. 50
    // logical units over 100 pixels halve 21.3 to 10.7, which rounds to 11.
    printCanvas.UseFont(font);
    EXPECT_EQ(printCanvas.Font().pixelSize(), 11);
    // RestoreMapping undoes SetScaledMapping before the surface is detached.
    printCanvas.RestoreMapping();
    printCanvas.SetSurface(nullptr);
}

TEST_F(CanvasTextTest, MonochromeTextIsBlack)
{
    // Monochrome overrides the red font colour: some text pixel must be pure black, and FontColor
    // reports black.
    canvas.SetMonochrome(true);
    font.SetColor(clRed);
    canvas.UseFont(font);
    canvas.PaintText(10, 10, Sample);
    const QImage &picture = Picture();
    bool black = false;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 40; ++y)
            black = black || PixelAt(picture, x, y) == clBlack;
    EXPECT_TRUE(black);
    EXPECT_EQ(canvas.FontColor(), clBlack);
}

TEST_F(CanvasTextTest, ZoomedThreeDFramesScaleRotatedTextButNotPlainText)
{
    TView3DOptions options;
    options.SetZoom(200);
    // The surface is detached before the fixture's flat frame is replaced by a 3D frame at zoom
    // 200.
    canvas.SetSurface(nullptr);
    canvas.BeginFrame(painter, &options, {0, 0, image.width(), image.height()}, true);
    canvas.UseFont(font);
    canvas.PaintText(10, 10, Sample);
    // The plain and rotated texts fall in separate crops. Only the rotated one must grow, to at
    // least 1.7 times the plain size in both directions against a zoom of 2.
    canvas.PaintRotatedText(10, 60, Sample, 0);
    const QImage &picture = Picture();
    const QRect plain = InkBounds(picture.copy(0, 0, 160, 50));
    const QRect zoomed = InkBounds(picture.copy(0, 50, 160, 70));
    EXPECT_GE(zoomed.width(), plain.width() * 17 / 10);
    EXPECT_GE(zoomed.height(), plain.height() * 17 / 10);
}

} // namespace
} // namespace kyr::test
