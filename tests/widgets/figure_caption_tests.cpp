// Captions over the figure: where they go, straight and turned, their background, and the
// application's own drawing in their place.
#include "figure_image.h"

#include "widgets/figure_caption.h"
#include "widgets/figure_shape.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// Paints the control into an image first filled with kBackdrop. Passing only DrawChildren leaves
// out the window background, so any pixel the control does not draw keeps the backdrop colour the
// tests compare against.
QImage Render(TFigureShape &shape)
{
    QImage image(shape.size(), QImage::Format_RGB32);
    image.fill(kBackdrop);
    shape.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The smallest rectangle holding every pixel of `colour`; empty when there is none.
QRect PixelsOf(const QImage &image, QRgb colour)
{
    // Starts from a null rectangle and unites it with each matching 1x1 pixel rectangle. Uniting
    // with a null QRect yields the other rectangle, so the first match starts the result.
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// ---- The centred position ---------------------------------------------------------------------

struct PlaceCase
{
    // One row gives the text size, the control size and the kind whose box, at pen 1, decides the
    // expected top-left corner.
    const char *name;
    QSize text;
    QSize control;
    TFigureKind kind;
    QPoint expected;
};

class CentredCaptionTest : public testing::TestWithParam<PlaceCase>
{};

TEST_P(CentredCaptionTest, CentresTextThatFitsTheBox)
{
    const PlaceCase &c = GetParam();
    // 40x12 text in a 200x60 rectangle lands at ((200 - 40) / 2, (60 - 12) / 2) = (80, 24). Text
    // 199 wide still centres, at 0, because the box's last column is 199, while text 200 wide
    // falls back to x = 5. A square's box on this control spans columns 70 to 129, so text 100
    // wide centres at 50 but text 140 wide falls back.
    EXPECT_EQ(CentredCaptionPosition(c.text, c.control, ShapeBox(c.control, 1, c.kind)), c.expected);
}

// The box's last column and row (R and B) decide; the square kinds have a narrower box.
INSTANTIATE_TEST_SUITE_P(Places, CentredCaptionTest,
                         testing::Values(PlaceCase{"FitsBothWays", {40, 12}, {200, 60}, fkRectangle, {80, 24}},
                                         PlaceCase{"AsWideAsTheLastColumn", {199, 12}, {200, 60}, fkRectangle, {0, 24}},
                                         PlaceCase{"WiderThanTheBox", {200, 12}, {200, 60}, fkRectangle, {5, 24}},
                                         PlaceCase{"TallerThanTheBox", {40, 61}, {200, 60}, fkRectangle, {80, 5}},
                                         PlaceCase{"WiderThanASquaresBox", {140, 12}, {200, 60}, fkSquare, {5, 24}},
                                         PlaceCase{"FitsASquaresBox", {100, 12}, {200, 60}, fkSquare, {50, 24}}),
                         [](const testing::TestParamInfo<PlaceCase> &info) { return info.param.name; });

// ---- Drawing through the control --------------------------------------------------------------

class FigureCaptionTest : public testing::Test
{
protected:
    // The control is 160x80, with pen, brush and text each in a separate test colour, so PixelsOf
    // can tell text, fill and outline pixels apart. The caption "Kyr 1" is set last.
    FigureCaptionTest()
    {
        m_shape.resize(160, 80);
        m_shape.SetPen(QPen(QColor(kPenColour)));
        m_shape.SetBrush(QBrush(QColor(kFillColour)));
        QPalette palette = m_shape.palette();
        palette.setColor(QPalette::WindowText, kTextColour);
        m_shape.setPalette(palette);
        m_shape.SetCaption(QStringLiteral("Kyr 1"));
    }

    // Where the centred caption's text lies.
    QRect CentredTextBox() const
    {
        // Recomputes the expected caption rectangle from the control's font metrics, using
        // CentredCaptionPosition and a box built for pen width 1 and the control's current kind.
        const QFontMetrics metrics(m_shape.font());
        const QSize text(metrics.horizontalAdvance(m_shape.Caption()), metrics.height());
        return {CentredCaptionPosition(text, m_shape.size(), ShapeBox(m_shape.size(), 1, m_shape.Shape())), text};
    }

    static constexpr QRgb kTextColour = 0xff0000c0;
    TFigureShape m_shape;
};

TEST_F(FigureCaptionTest, StraightCaptionIsCentredWhatever_CaptionCentered_Says)
{
    // Turning centring off and moving the caption to (3, 3) must have no effect on straight text;
    // every text pixel must still fall inside the centred box.
    m_shape.SetCaptionCentered(false);
    m_shape.SetCaptionX(3);
    m_shape.SetCaptionY(3);
    const QRect text = PixelsOf(Render(m_shape), kTextColour);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(CentredTextBox().contains(text));
}

TEST_F(FigureCaptionTest, StraightCaptionStandsOnABoxOfTheBrushColour)
{
    m_shape.SetShape(fkLine); // no fill behind the text, so its box shows
    const QImage image = Render(m_shape);
    const QRect box = CentredTextBox();
    // Both corners of the text rectangle take the brush colour, and the pixel just left of it is
    // backdrop, so the box covers the text rectangle and no more.
    EXPECT_EQ(image.pixel(box.topLeft()), kFillColour);
    EXPECT_EQ(image.pixel(box.bottomRight()), kFillColour);
    EXPECT_EQ(image.pixel(box.left() - 1, box.top()), kBackdrop);

    m_shape.SetBrush(Qt::NoBrush);
    EXPECT_EQ(PixelsOf(Render(m_shape), kFillColour), QRect()) << "a clear brush leaves no box";
}

TEST_F(FigureCaptionTest, StraightCaptionAfterAGradientHasNoBox)
{
    // The brush is white, so a leftover box would show as pure white pixels along the text's top
    // row, against the white-to-black pattern.
    m_shape.SetGradient(true);
    m_shape.SetGradientColor(Qt::black);
    m_shape.SetBrush(QBrush(Qt::white));
    m_shape.SetFillDirection(fdLeft);
    const QImage image = Render(m_shape);
    // The pattern runs on behind the text: no pixel of the box keeps the plain brush colour.
    const QRect box = CentredTextBox();
    for (int x = box.left(); x <= box.right(); ++x)
        EXPECT_NE(image.pixel(x, box.top()), qRgb(255, 255, 255)) << x;
}

TEST_F(FigureCaptionTest, TurnedCaptionGoesToItsPlaceWhenNotCentred)
{
    // With an angle of 90 and centring off, the text's top-left corner is at (20, 70). The bounds
    // allow one line height to the right and the text's advance upward, plus one pixel.
    m_shape.SetCaptionAngle(90);
    m_shape.SetCaptionCentered(false);
    m_shape.SetCaptionX(20);
    m_shape.SetCaptionY(70);
    const QRect text = PixelsOf(Render(m_shape), kTextColour);
    ASSERT_FALSE(text.isEmpty());
    // Turned a quarter counter-clockwise about its top-left corner, the text runs up from the
    // point with its lines to the right of it.
    const QFontMetrics metrics(m_shape.font());
    EXPECT_GE(text.left(), 20);
    EXPECT_LE(text.right(), 20 + metrics.height());
    EXPECT_LE(text.bottom(), 70);
    EXPECT_GE(text.top(), 70 - metrics.horizontalAdvance(m_shape.Caption()) - 1);
}

TEST_F(FigureCaptionTest, TurnedCaptionInWhiteDoesNotShow)
{
    // The reference picture is taken with an empty caption, and the turned white caption must then
    // match it pixel for pixel.
    m_shape.SetCaption(QString());
    const QImage withoutCaption = Render(m_shape);
    m_shape.SetCaption(QStringLiteral("Kyr 1"));
    m_shape.SetCaptionAngle(45);
    QPalette palette = m_shape.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_shape.setPalette(palette);
    EXPECT_EQ(Render(m_shape), withoutCaption);
}

TEST_F(FigureCaptionTest, UserDrawingWithoutAHandlerDrawsNothingOverTheShape)
{
    // The reference again has no caption; with byUser on and no onUserDraw handler, the picture
    // must match it, so nothing is drawn in the caption's place.
    m_shape.SetCaption(QString());
    const QImage withoutCaption = Render(m_shape);
    m_shape.SetCaption(QStringLiteral("Kyr 1"));
    m_shape.SetbyUser(true);
    EXPECT_EQ(Render(m_shape), withoutCaption);
}

TEST_F(FigureCaptionTest, UserDrawingTakesTheCaptionsPlace)
{
    TFigureShape *sender = nullptr;
    // The handler records which control called it and paints a red 3x3 square at (2, 2) through
    // Canvas(). Pixel (3, 3) lies inside that square, which shows the handler's drawing reaches
    // the image.
    m_shape.onUserDraw = [&](TFigureShape &shape) {
        sender = &shape;
        shape.Canvas()->fillRect(QRect(2, 2, 3, 3), Qt::red);
    };
    m_shape.SetbyUser(true);
    const QImage image = Render(m_shape);
    EXPECT_EQ(sender, &m_shape);
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(PixelsOf(image, kTextColour), QRect()) << "no caption";
    EXPECT_EQ(m_shape.Canvas(), nullptr) << "the painter is gone after the paint";
}

TEST_F(FigureCaptionTest, MassFlowValveWritesMFWithoutACaption)
{
    // fkValveMFC draws a label in the text colour even with an empty caption. The test expects it
    // below the box's first row, in the upper part of the box, and centred across the box within 2
    // pixels.
    m_shape.SetCaption(QString());
    m_shape.SetShape(fkValveMFC);
    const QRect label = PixelsOf(Render(m_shape), kTextColour);
    ASSERT_FALSE(label.isEmpty());
    const FigureBox box = ShapeBox(m_shape.size(), 1, fkValveMFC);
    EXPECT_GE(label.top(), box.Y + 1);
    EXPECT_LE(label.bottom(), box.Y + box.W4 + box.W8);
    EXPECT_NEAR(label.center().x(), box.X + box.W2, 2);
}

} // namespace
} // namespace kyr::test
