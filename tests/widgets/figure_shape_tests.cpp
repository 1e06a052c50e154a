#include "widgets/figure_shape.h"

#include <QImage>

#include <gtest/gtest.h>

namespace kyr {
namespace {

constexpr QRgb kBackdrop = 0xff00ff00;

// Renders the control over a green backdrop, so that unpainted pixels stand out.
QImage Render(TFigureShape &shape)
{
    QImage image(shape.size(), QImage::Format_ARGB32);
    image.fill(kBackdrop);
    shape.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class FigureShapeTest : public testing::Test
{
protected:
    TFigureShape m_shape;
};

TEST_F(FigureShapeTest, StartsAsAWhiteRectangleWithABlackOutline)
{
    EXPECT_EQ(m_shape.size(), QSize(65, 65));
    EXPECT_EQ(m_shape.Shape(), fkRectangle);
    const QImage image = Render(m_shape);
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64), QPoint(32, 0), QPoint(64, 32)})
        EXPECT_EQ(image.pixel(edge), qRgb(0, 0, 0)) << edge.x() << "," << edge.y();
    for (const QPoint inside : {QPoint(1, 1), QPoint(32, 32), QPoint(63, 63)})
        EXPECT_EQ(image.pixel(inside), qRgb(255, 255, 255)) << inside.x() << "," << inside.y();
}

TEST_F(FigureShapeTest, ThickOutlineStaysInsideTheControl)
{
    m_shape.SetPen(QPen(Qt::blue, 4));
    m_shape.SetBrush(QBrush(Qt::red));
    const QImage image = Render(m_shape);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image.pixel(i, 32), qRgb(0, 0, 255)) << "left band " << i;
        EXPECT_EQ(image.pixel(64 - i, 32), qRgb(0, 0, 255)) << "right band " << i;
        EXPECT_EQ(image.pixel(32, 64 - i), qRgb(0, 0, 255)) << "bottom band " << i;
    }
    EXPECT_EQ(image.pixel(4, 32), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(32, 32), qRgb(255, 0, 0));
}

TEST_F(FigureShapeTest, WithoutAPenTheFillLeavesTheLastRowAndColumn)
{
    m_shape.SetPen(Qt::NoPen);
    m_shape.SetBrush(QBrush(Qt::red));
    const QImage image = Render(m_shape);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(63, 63), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(64, 10), kBackdrop);
    EXPECT_EQ(image.pixel(10, 64), kBackdrop);
}

TEST_F(FigureShapeTest, SquareLeavesTheSidesOfAWideControlToTheParent)
{
    m_shape.resize(100, 60);
    m_shape.SetShape(fkSquare);
    const QImage image = Render(m_shape);
    EXPECT_EQ(image.pixel(19, 30), kBackdrop);
    EXPECT_EQ(image.pixel(20, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 30), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(79, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(80, 30), kBackdrop);
}

TEST_F(FigureShapeTest, ApplicationDataDoesNotChangeThePicture)
{
    const QImage before = Render(m_shape);
    m_shape.SetActive(true);
    m_shape.SetGradientColor(Qt::red);
    m_shape.SetFillDirection(fdRectIn);
    EXPECT_EQ(Render(m_shape), before);
}

} // namespace
} // namespace kyr
