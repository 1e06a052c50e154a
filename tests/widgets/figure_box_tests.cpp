/*
 * Checks ShapeBox, which turns a control size, a pen width and a figure kind into the FigureBox a
 * figure is drawn in: insets that grow with the pen, square kinds centred on the longer side, and
 * size fractions cut toward zero.
 */
#include "widgets/figure_box.h"

#include <gtest/gtest.h>

#include <array>

namespace kyr {
namespace {

struct BoxCase
{
    const char *name;
    QSize size;
    int penWidth;
    TFigureKind kind;
    int x, y, w, h;
};

class ShapeBoxTest : public testing::TestWithParam<BoxCase>
{};

TEST_P(ShapeBoxTest, PlacesTheBoxInsideTheControl)
{
    const BoxCase &c = GetParam();
    const FigureBox box = ShapeBox(c.size, c.penWidth, c.kind);
    EXPECT_EQ(box.X, c.x);
    EXPECT_EQ(box.Y, c.y);
    EXPECT_EQ(box.W, c.w);
    EXPECT_EQ(box.H, c.h);
    EXPECT_EQ(box.R(), c.x + c.w - 1);
    EXPECT_EQ(box.B(), c.y + c.h - 1);
}

// Traced rows: pen 4 on 65 insets by 2 and leaves 65 - 4 + 1 = 62, and pen 0 keeps the full size.
// A square on 100x60 has side 60 at (100 - 60) / 2 = 20; with pen 4 the box is 97x57, giving side
// 57 at 2 + (97 - 57) / 2 = 22.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ShapeBoxTest,
    testing::Values(BoxCase{"DefaultPenCoversTheControl", {65, 65}, 1, fkRectangle, 0, 0, 65, 65},
                    BoxCase{"ThickPenInsetsByHalfItsWidth", {65, 65}, 4, fkRectangle, 2, 2, 62, 62},
                    BoxCase{"OddPenWidthRoundsTheInsetDown", {65, 40}, 3, fkRectangle, 1, 1, 63, 38},
                    BoxCase{"ZeroPenKeepsTheBoxToTheControl", {65, 40}, 0, fkRectangle, 0, 0, 65, 40},
                    BoxCase{"SquareIsCentredAcrossAWideControl", {100, 60}, 1, fkSquare, 20, 0, 60, 60},
                    BoxCase{"CircleIsCentredDownATallControl", {60, 101}, 1, fkCircle, 0, 20, 60, 60},
                    BoxCase{"RoundSquareUsesTheInsetBox", {100, 60}, 4, fkRoundSquare, 22, 2, 57, 57},
                    BoxCase{"RectangleKeepsItsShape", {100, 60}, 1, fkRectangle, 0, 0, 100, 60}),
    [](const testing::TestParamInfo<BoxCase> &info) { return info.param.name; });

TEST(ShapeBox, FractionsCutTowardZero)
{
    // 369 / 4 = 92.25 gives 92 and 161 / 3 = 53.67 gives 53, so fractions are cut, not rounded.
    const FigureBox box = ShapeBox({369, 161}, 1, fkRectangle);
    EXPECT_EQ(box.S, 161);
    EXPECT_EQ((std::array{box.W2, box.W3, box.W4, box.W8, box.W16}), (std::array{184, 123, 92, 46, 23}));
    EXPECT_EQ((std::array{box.H2, box.H3, box.H4, box.H8, box.H16}), (std::array{80, 53, 40, 20, 10}));
}

TEST(ShapeBox, PenWiderThanTheControlCutsTowardZero)
{
    // The width is 3 - 9 + 1 = -5, and halving gives -2, not -3.
    const FigureBox box = ShapeBox({3, 3}, 9, fkRectangle);
    EXPECT_EQ(box.W, -5);
    EXPECT_EQ(box.W2, -2);
    EXPECT_EQ(box.W4, -1);
}

} // namespace
} // namespace kyr
