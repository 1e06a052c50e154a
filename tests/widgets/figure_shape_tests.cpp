/*
 * Tests the figure control through its rendered pixels, its published properties, its paint events
 * and its mouse handlers. Render paints a control over a green-filled image, so pixel checks can
 * tell outline, fill and untouched area apart. The repaint suite runs once per setter and counts
 * Paint events through an event filter, first after a new value is set and then after the same
 * value is set again. The mouse tests send QTest events and record which handlers run.
 */
#include "widgets/figure_shape.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace kyr {
namespace {

// Opaque green; pixels that still hold this colour after Render are the ones the tests expect the
// control to leave unpainted.
constexpr QRgb kBackdrop = 0xff00ff00;

// Renders the control over a green backdrop, so that unpainted pixels stand out.
QImage Render(TFigureShape &shape)
{
    QImage image(shape.size(), QImage::Format_ARGB32);
    image.fill(kBackdrop);
    // Without QWidget::DrawWindowBackground in the flags the widget's background is not filled, so
    // only what the control paints itself covers the green.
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
    // A 65-pixel square's outline runs along columns and rows 0 and 64, so the corners and two
    // edge midpoints must be black and the points just inside them white.
    EXPECT_EQ(m_shape.size(), QSize(65, 65));
    EXPECT_EQ(m_shape.Shape(), fkRectangle);
    const QImage image = Render(m_shape);
    for (const QPoint edge :
         {QPoint(0, 0), QPoint(64, 0), QPoint(0, 64), QPoint(64, 64), QPoint(32, 0), QPoint(64, 32)})
        EXPECT_EQ(image.pixel(edge), qRgb(0, 0, 0)) << edge.x() << "," << edge.y();
    for (const QPoint inside : {QPoint(1, 1), QPoint(32, 32), QPoint(63, 63)})
        EXPECT_EQ(image.pixel(inside), qRgb(255, 255, 255)) << inside.x() << "," << inside.y();
}

// The published properties under their own names, with the values of a new control.
TEST_F(FigureShapeTest, PublishesItsPropertiesWithTheirInitialValues)
{
    const std::vector<std::pair<const char *, QVariant>> initial{
        {"Shape", QVariant::fromValue(fkRectangle)},
        {"Pen", QPen(Qt::black, 1, Qt::SolidLine)},
        {"Brush", QBrush(Qt::white, Qt::SolidPattern)},
        {"Gradient", false},
        {"GradientColor", QColor(Qt::black)},
        {"FillDirection", QVariant::fromValue(fdUp)},
        {"Caption", QString()},
        {"CaptionAngle", 0},
        {"CaptionX", 0},
        {"CaptionY", 0},
        {"CaptionCentered", true},
        {"byUser", false},
        {"DaqName", QString()},
        {"ElementName", QString()},
        {"Active", false},
        {"ActList", QStringList()},
    };
    // property() looks each name up through the meta-object, so a renamed or unpublished property
    // returns an invalid QVariant and fails here.
    for (const auto &[name, value] : initial)
        EXPECT_EQ(m_shape.property(name), value) << name;
}

TEST_F(FigureShapeTest, ThickOutlineStaysInsideTheControl)
{
    m_shape.SetPen(QPen(Qt::blue, 4));
    m_shape.SetBrush(QBrush(Qt::red));
    const QImage image = Render(m_shape);
    // A 4-pixel pen sits wholly inside the 65-pixel control: columns 0 to 3 and 61 to 64 and rows
    // 61 to 64 are blue, and column 4 is already the red fill.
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
    // With no pen the fill covers columns and rows 0 to 63 only, so column 64 and row 64 keep the
    // backdrop.
    m_shape.SetPen(Qt::NoPen);
    m_shape.SetBrush(QBrush(Qt::red));
    const QImage image = Render(m_shape);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(63, 63), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(64, 10), kBackdrop);
    EXPECT_EQ(image.pixel(10, 64), kBackdrop);
}

TEST_F(FigureShapeTest, PenOfWidthZeroStillOutlinesTheWholeControl)
{
    // Width 0 is Qt's cosmetic one-pixel pen; it must still reach column 64 and row 64, the far
    // edges.
    m_shape.SetPen(QPen(Qt::blue, 0));
    const QImage image = Render(m_shape);
    EXPECT_EQ(image.pixel(0, 32), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(64, 32), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(32, 64), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(32, 32), qRgb(255, 255, 255));
}

TEST_F(FigureShapeTest, SquareLeavesTheSidesOfAWideControlToTheParent)
{
    // A square in a 100 x 60 control takes the smaller side, 60, centred: (100 - 60) / 2 = 20, so
    // columns 20 to 79 are drawn while 19 and 80 stay backdrop.
    m_shape.resize(100, 60);
    m_shape.SetShape(fkSquare);
    const QImage image = Render(m_shape);
    EXPECT_EQ(image.pixel(19, 30), kBackdrop);
    EXPECT_EQ(image.pixel(20, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 30), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(79, 30), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(80, 30), kBackdrop);
}

TEST_F(FigureShapeTest, ApplicationDataAndUnusedGradientSettingsDoNotChangeThePicture)
{
    const QImage before = Render(m_shape);
    m_shape.SetActive(true);
    m_shape.SetDaqName(QStringLiteral("DAQ 7"));
    m_shape.SetElementName(QStringLiteral("V-101"));
    m_shape.SetActList({QStringLiteral("open"), QStringLiteral("close")});
    m_shape.SetGradientColor(Qt::red);
    m_shape.SetFillDirection(fdRectIn);
    // QImage equality compares size, format and every pixel, so any drawn difference caused by
    // these settings fails.
    EXPECT_EQ(Render(m_shape), before);
}

TEST_F(FigureShapeTest, ActListKeepsItsOwnCopyOfTheLines)
{
    QStringList lines{QStringLiteral("open")};
    m_shape.SetActList(lines);
    lines.append(QStringLiteral("close"));
    EXPECT_EQ(m_shape.ActList(), QStringList{QStringLiteral("open")});
}

// ---- Repaints ----------------------------------------------------------------------------------

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Counts Paint events and returns false, so each event still reaches the control and is
        // drawn normally.
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;
};

// A property set twice to the same new value.
struct Setter
{
    const char *name;
    std::function<void(TFigureShape &)> set;
    bool drawn; // false for the application's data, which the drawing ignores
};

class FigureShapeRepaintTest : public testing::TestWithParam<Setter>
{};

// A real change of a drawing property brings a repaint; the same value again, or data the
// drawing ignores, does not.
TEST_P(FigureShapeRepaintTest, RepaintsWhenThePictureChanges)
{
    TFigureShape shape;
    // Paint events are delivered only to a shown, exposed window; without this every count would
    // be 0 and each drawn property would fail.
    shape.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shape));
    PaintCounter counter;
    shape.installEventFilter(&counter);
    const auto paintsAfterSetting = [&] {
        // Flushes paints still pending from showing or from the previous set before zeroing the
        // counter, so only paints caused by this set are counted.
        QCoreApplication::processEvents();
        counter.paints = 0;
        GetParam().set(shape);
        QCoreApplication::processEvents();
        return counter.paints;
    };
    // The first set moves away from the initial value, so a drawn property must repaint and
    // application data must not; the second set repeats the same value and must bring no repaint.
    EXPECT_EQ(paintsAfterSetting() > 0, GetParam().drawn);
    EXPECT_EQ(paintsAfterSetting(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, FigureShapeRepaintTest,
    testing::Values(Setter{"Shape", [](TFigureShape &s) { s.SetShape(fkTorus); }, true},
                    Setter{"Pen", [](TFigureShape &s) { s.SetPen(QPen(Qt::red, 3)); }, true},
                    Setter{"Brush", [](TFigureShape &s) { s.SetBrush(QBrush(Qt::green)); }, true},
                    Setter{"Gradient", [](TFigureShape &s) { s.SetGradient(true); }, true},
                    Setter{"GradientColor", [](TFigureShape &s) { s.SetGradientColor(Qt::red); }, true},
                    Setter{"FillDirection", [](TFigureShape &s) { s.SetFillDirection(fdCircIn); }, true},
                    Setter{"Caption", [](TFigureShape &s) { s.SetCaption(QStringLiteral("P1")); }, true},
                    Setter{"CaptionAngle", [](TFigureShape &s) { s.SetCaptionAngle(90); }, true},
                    Setter{"CaptionX", [](TFigureShape &s) { s.SetCaptionX(4); }, true},
                    Setter{"CaptionY", [](TFigureShape &s) { s.SetCaptionY(4); }, true},
                    Setter{"CaptionCentered", [](TFigureShape &s) { s.SetCaptionCentered(false); }, true},
                    Setter{"byUser", [](TFigureShape &s) { s.SetbyUser(true); }, true},
                    Setter{"Active", [](TFigureShape &s) { s.SetActive(true); }, false},
                    Setter{"DaqName", [](TFigureShape &s) { s.SetDaqName(QStringLiteral("DAQ 7")); }, false},
                    Setter{"ElementName", [](TFigureShape &s) { s.SetElementName(QStringLiteral("V-101")); }, false},
                    Setter{"ActList", [](TFigureShape &s) { s.SetActList({QStringLiteral("open")}); }, false}),
    [](const testing::TestParamInfo<Setter> &info) { return info.param.name; });

// ---- Mouse ------------------------------------------------------------------------------------

TEST_F(FigureShapeTest, ReportsMouseButtonsAndClicksToItsHandlers)
{
    std::vector<std::string> calls;
    // Checks that the handler receives the control itself, the button and the press position in
    // the control's coordinates.
    m_shape.OnMouseDown = [&](TFigureShape &sender, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
        EXPECT_EQ(&sender, &m_shape);
        EXPECT_EQ(button, Qt::LeftButton);
        EXPECT_EQ(at, QPoint(10, 12));
        calls.push_back("down");
    };
    m_shape.OnMouseUp = [&](TFigureShape &, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { calls.push_back("up"); };
    m_shape.OnClick = [&](TFigureShape &) { calls.push_back("click"); };
    m_shape.OnDblClick = [&](TFigureShape &) { calls.push_back("double"); };
    // mouseClick sends a press and a release, which must give exactly down, up, click in that
    // order, without the double-click handler.
    QTest::mouseClick(&m_shape, Qt::LeftButton, {}, QPoint(10, 12));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "click"}));

    calls.clear();
    QTest::mouseDClick(&m_shape, Qt::LeftButton, {}, QPoint(10, 12));
    // The events around a double click are not pinned down here; the check is only that the
    // double-click handler ran.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "double"), calls.end());
}

TEST(FigureShapeMouse, WithoutHandlersLeavesTheMouseToItsParent)
{
    class Parent : public QWidget
    {
    public:
        void mousePressEvent(QMouseEvent *) override { ++presses; }
        int presses = 0;
    } parent;
    auto *shape = new TFigureShape(&parent);
    // With OnMouseDown unset the control leaves the press unhandled and Qt passes it on to the
    // parent, whose count becomes 1.
    QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(parent.presses, 1);
    shape->OnMouseDown = [](TFigureShape &, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {};
    // Once a handler is set the control keeps the press, so the parent's count stays at 1.
    QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(parent.presses, 1);
}

} // namespace
} // namespace kyr
