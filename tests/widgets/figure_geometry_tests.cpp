// Every figure kind on two control sizes and two pen widths: nothing drawn outside the control,
// the figure's own landmarks where they belong, and mirrored or turned kinds that really are
// each other's mirror images.
#include "figure_image.h"

#include "widgets/figure_box.h"
#include "widgets/figure_geometry.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kyr::test {
namespace {

// A square control and a wide one, so square kinds are tested both filling the control and centred
// in it.
const QSize kSquareControl(65, 65);
const QSize kWideControl(120, 48);
// A 1-pixel pen leaves the box the size of the control, while a 4-pixel pen insets it by 2 on each
// side, as ShapeBox's own tests show.
constexpr int kThinPen = 1;
constexpr int kThickPen = 4;

struct Variant
{
    QSize size;
    int penWidth;
};

// The four size and pen combinations. Most tests loop over all of them, while Transposed pairs use
// only the two square ones.
const std::vector<Variant> kVariants{{kSquareControl, kThinPen},
                                     {kSquareControl, kThickPen},
                                     {kWideControl, kThinPen},
                                     {kWideControl, kThickPen}};

// Gives the enumerator's name as written in the source, through Qt's meta-enum for TFigureKind. It
// is used in test names and failure messages.
std::string KindName(TFigureKind kind)
{
    return QMetaEnum::fromType<TFigureKind>().valueToKey(kind);
}

// What a probe point must show: the brush, the backdrop (nothing drawn), the pen, or either of
// the pen and the brush.
enum class Look { Fill, Empty, Ink, Painted };

// A probe point as fractions of the figure's box: 0 is its first column or row, 1 its last.
struct Probe
{
    // Fractions may lie outside 0 to 1 to probe beside the box. For example, -0.15 on a square
    // kind looks left of the square, which on the wide control is still inside the control.
    double fx;
    double fy;
    // What the pixel under the probe must show, judged by Shows.
    Look look;
};

using L = Look;

// The landmarks of every figure, chosen to hold on both sizes and with both pens.
const std::map<TFigureKind, std::vector<Probe>> &KindProbes()
{
    // Built once, on the first call, and shared by every ShowsItsLandmarks instance. A kind
    // missing from the map fails that test instead of being skipped.
    static const std::map<TFigureKind, std::vector<Probe>> probes{
        {fkRectangle, {{0.5, 0.5, L::Fill}, {0, 0.5, L::Ink}, {1, 0.5, L::Ink}}},
        {fkSquare, {{0.5, 0.5, L::Fill}, {-0.15, 0.5, L::Empty}, {1.15, 0.5, L::Empty}}},
        {fkRoundRect, {{0.5, 0.5, L::Fill}, {-0.02, -0.05, L::Empty}, {1.02, 1.05, L::Empty}}},
        {fkRoundSquare, {{0.5, 0.5, L::Fill}, {-0.05, -0.05, L::Empty}, {-0.15, 0.5, L::Empty}}},
        {fkEllipse, {{0.5, 0.5, L::Fill}, {0.05, 0.05, L::Empty}, {0.95, 0.95, L::Empty}}},
        {fkCircle, {{0.5, 0.5, L::Fill}, {0.05, 0.05, L::Empty}, {-0.15, 0.5, L::Empty}}},
        // The bow-ties: the lobes filled, the gaps between them empty, the centre where they meet.
        {fkValve,
         {{0.2, 0.5, L::Fill},
          {0.8, 0.5, L::Fill},
          {0.5, 0.15, L::Empty},
          {0.5, 0.85, L::Empty},
          {0.46, 0.5, L::Painted},
          {0.54, 0.5, L::Painted}}},
        {fkValveUp,
         {{0.5, 0.2, L::Fill},
          {0.5, 0.8, L::Fill},
          {0.15, 0.5, L::Empty},
          {0.85, 0.5, L::Empty},
          {0.5, 0.46, L::Painted},
          {0.5, 0.54, L::Painted}}},
        {fkValveAuto, {{0.1, 0.75, L::Fill}, {0.5, 0.95, L::Empty}, {0.5, 0.1, L::Fill}, {0.05, 0.05, L::Empty}}},
        {fkValveAutoRight, {{0.31, 0.08, L::Fill}, {0.05, 0.5, L::Empty}, {0.95, 0.5, L::Fill}, {0.95, 0.1, L::Empty}}},
        {fkValveAutoLeft, {{0.69, 0.08, L::Fill}, {0.95, 0.5, L::Empty}, {0.05, 0.5, L::Fill}, {0.05, 0.1, L::Empty}}},
        {fkValveMFC, {{0.1, 0.75, L::Fill}, {0.9, 0.75, L::Fill}, {0.2, 0.2, L::Painted}, {0.02, 0.1, L::Empty}}},
        {fkCooler, {{0.1, 0.25, L::Fill}, {0.9, 0.75, L::Fill}, {0.3, 0.5, L::Ink}}},
        {fkCoolerSingle, {{0.1, 0.5, L::Fill}, {0.9, 0.5, L::Fill}}},
        {fkLine, {{0.5, 0.5, L::Ink}, {0.5, 0.2, L::Empty}, {0.5, 0.8, L::Empty}}},
        {fkLineUp, {{0.5, 0.5, L::Ink}, {0.2, 0.5, L::Empty}, {0.8, 0.5, L::Empty}}},
        {fkPumpLeft, {{0.5, 0.3, L::Fill}, {0, 0.5, L::Empty}, {0.5, 0.94, L::Fill}, {1, 0.05, L::Empty}}},
        {fkPumpRight, {{0.5, 0.3, L::Fill}, {1, 0.5, L::Empty}, {0.5, 0.94, L::Fill}, {0, 0.05, L::Empty}}},
        // The heaters' coils start and end on the side away from the one they point to.
        {fkHeaterLeft, {{1, 0, L::Ink}, {1, 1, L::Ink}}},
        {fkHeaterRight, {{0, 0, L::Ink}, {0, 1, L::Ink}}},
        {fkHeaterUp, {{0, 1, L::Ink}, {1, 1, L::Ink}}},
        {fkHeaterDown, {{0, 0, L::Ink}, {1, 0, L::Ink}}},
        // The arcs: the curve drawn, its inside left empty.
        {fkHalfCircleUp, {{0, 0, L::Ink}, {1, 0, L::Ink}, {0.5, 0.5, L::Empty}}},
        {fkHalfCircleDown, {{0, 1, L::Ink}, {1, 1, L::Ink}, {0.5, 0.5, L::Empty}}},
        {fkHalfCircleLeft, {{0, 0, L::Ink}, {0, 1, L::Ink}, {0.5, 0.5, L::Empty}}},
        {fkHalfCircleRight, {{1, 0, L::Ink}, {1, 1, L::Ink}, {0.5, 0.5, L::Empty}}},
        {fkHouse, {{0.5, 0.6, L::Fill}, {0.05, 0.1, L::Empty}, {0.95, 0.1, L::Empty}}},
        {fkTriangleRight, {{0.3, 0.5, L::Fill}, {0.9, 0.1, L::Empty}, {0.9, 0.9, L::Empty}}},
        {fkTriangleUp, {{0.5, 0.7, L::Fill}, {0.1, 0.1, L::Empty}, {0.9, 0.1, L::Empty}}},
        {fkTriangleLeft, {{0.7, 0.5, L::Fill}, {0.1, 0.1, L::Empty}, {0.1, 0.9, L::Empty}}},
        {fkTriangleDown, {{0.5, 0.3, L::Fill}, {0.1, 0.9, L::Empty}, {0.9, 0.9, L::Empty}}},
        {fkArrowRight, {{0.3, 0.5, L::Painted}, {0.3, 0.2, L::Empty}, {0.85, 0.5, L::Fill}, {0.97, 0.1, L::Empty}}},
        {fkArrowUp, {{0.5, 0.7, L::Painted}, {0.2, 0.7, L::Empty}, {0.5, 0.15, L::Fill}, {0.1, 0.03, L::Empty}}},
        {fkArrowLeft, {{0.7, 0.5, L::Painted}, {0.7, 0.2, L::Empty}, {0.15, 0.5, L::Fill}, {0.03, 0.1, L::Empty}}},
        {fkArrowDown, {{0.5, 0.3, L::Painted}, {0.2, 0.3, L::Empty}, {0.5, 0.85, L::Fill}, {0.1, 0.97, L::Empty}}},
        {fkDiamond, {{0.5, 0.5, L::Fill}, {0.1, 0.1, L::Empty}, {0.9, 0.9, L::Empty}}},
        {fkOctagon, {{0.5, 0.5, L::Fill}, {0.03, 0.03, L::Empty}, {0.97, 0.97, L::Empty}}},
        {fkHexagon, {{0.5, 0.5, L::Fill}, {0.05, 0.05, L::Empty}, {0.95, 0.95, L::Empty}}},
        {fkHexagonFlat, {{0.5, 0.5, L::Fill}, {0.05, 0.05, L::Empty}, {0.95, 0.95, L::Empty}}},
        {fkUBarUp, {{0.5, 0.3, L::Empty}, {0.1, 0.5, L::Fill}, {0.5, 0.9, L::Fill}}},
        {fkUBarLeft, {{0.3, 0.5, L::Empty}, {0.5, 0.1, L::Fill}, {0.9, 0.5, L::Fill}}},
        {fkUBarDown, {{0.5, 0.7, L::Empty}, {0.1, 0.5, L::Fill}, {0.5, 0.1, L::Fill}}},
        {fkUBarRight, {{0.7, 0.5, L::Empty}, {0.5, 0.1, L::Fill}, {0.1, 0.5, L::Fill}}},
        // A chair in profile: back, seat, the gap under the seat and a leg.
        {fkChairLeft,
         {{0.9, 0.2, L::Fill}, {0.3, 0.2, L::Empty}, {0.5, 0.6, L::Fill}, {0.5, 0.9, L::Empty}, {0.05, 0.9, L::Fill}}},
        {fkChairRight,
         {{0.1, 0.2, L::Fill}, {0.7, 0.2, L::Empty}, {0.5, 0.6, L::Fill}, {0.5, 0.9, L::Empty}, {0.95, 0.9, L::Fill}}},
        {fkBowlLeft, {{0.3, 0.5, L::Fill}, {0.9, 0.05, L::Empty}, {0.9, 0.95, L::Empty}}},
        {fkBowlRight, {{0.7, 0.5, L::Fill}, {0.1, 0.05, L::Empty}, {0.1, 0.95, L::Empty}}},
        {fkBowlDown, {{0.5, 0.7, L::Fill}, {0.05, 0.1, L::Empty}, {0.95, 0.1, L::Empty}}},
        {fkBowlUp, {{0.5, 0.3, L::Fill}, {0.05, 0.9, L::Empty}, {0.95, 0.9, L::Empty}}},
        {fkIBar, {{0.5, 0.1, L::Fill}, {0.5, 0.5, L::Fill}, {0.1, 0.5, L::Empty}, {0.9, 0.5, L::Empty}}},
        {fkHBar, {{0.1, 0.5, L::Fill}, {0.5, 0.5, L::Fill}, {0.5, 0.1, L::Empty}, {0.5, 0.9, L::Empty}}},
        {fk4Point, {{0.5, 0.5, L::Fill}, {0.5, 0.1, L::Empty}, {0.1, 0.5, L::Empty}}},
        {fkWaggle, {{0.5, 0.5, L::Fill}, {0.25, 0.03, L::Empty}, {0.03, 0.25, L::Empty}}},
        {fkCloudLeft, {{0.5, 0.6, L::Fill}, {0.05, 0.05, L::Empty}, {0.95, 0.05, L::Empty}}},
        {fkCloudRight, {{0.5, 0.6, L::Fill}, {0.05, 0.05, L::Empty}, {0.95, 0.05, L::Empty}}},
        // The ovals unite: their overlap is filled like the rest, the waist between them empty.
        {fkDoubleOval, {{0.25, 0.5, L::Fill}, {0.5, 0.5, L::Fill}, {0.75, 0.5, L::Fill}, {0.5, 0.03, L::Empty}}},
        {fkDoubleOvalV, {{0.5, 0.25, L::Fill}, {0.5, 0.5, L::Fill}, {0.5, 0.75, L::Fill}, {0.03, 0.5, L::Empty}}},
        // The holes are cut out.
        {fkTorus, {{0.5, 0.1, L::Fill}, {0.5, 0.5, L::Empty}, {0.03, 0.03, L::Empty}}},
        {fkFrame, {{0.5, 0.5, L::Empty}, {0.5, 0.05, L::Painted}, {0.05, 0.5, L::Painted}}},
        {fkFrameNarrow, {{0.5, 0.5, L::Empty}, {0.5, 0.1, L::Empty}, {0.5, 0.02, L::Painted}}},
        {fkLBarUpLeft, {{0.1, 0.7, L::Fill}, {0.7, 0.1, L::Fill}, {0.6, 0.6, L::Empty}}},
        {fkLBarUpRight, {{0.9, 0.7, L::Fill}, {0.3, 0.1, L::Fill}, {0.4, 0.6, L::Empty}}},
        {fkLBarLeft, {{0.1, 0.3, L::Fill}, {0.7, 0.9, L::Fill}, {0.6, 0.4, L::Empty}}},
        {fkLBarRight, {{0.9, 0.3, L::Fill}, {0.3, 0.9, L::Fill}, {0.4, 0.4, L::Empty}}},
        {fk2HoleHoriz, {{0.33, 0.5, L::Empty}, {0.67, 0.5, L::Empty}, {0.5, 0.5, L::Painted}, {0.5, 0.15, L::Fill}}},
        {fk2HoleVert, {{0.5, 0.33, L::Empty}, {0.5, 0.67, L::Empty}, {0.5, 0.5, L::Painted}, {0.15, 0.5, L::Fill}}},
        // The cubes: the front face, the depth towards the named corner, the two corners left out.
        {fkCubeUpRight,
         {{0.3, 0.7, L::Fill},
          {0.5, 0.15, L::Fill},
          {0.85, 0.5, L::Fill},
          {0.05, 0.05, L::Empty},
          {0.95, 0.95, L::Empty}}},
        {fkCubeUpLeft,
         {{0.7, 0.7, L::Fill},
          {0.5, 0.15, L::Fill},
          {0.15, 0.5, L::Fill},
          {0.95, 0.05, L::Empty},
          {0.05, 0.95, L::Empty}}},
        {fkCubeDownRight,
         {{0.3, 0.3, L::Fill},
          {0.5, 0.85, L::Fill},
          {0.85, 0.5, L::Fill},
          {0.05, 0.95, L::Empty},
          {0.95, 0.05, L::Empty}}},
        {fkCubeDownLeft,
         {{0.7, 0.3, L::Fill},
          {0.5, 0.85, L::Fill},
          {0.15, 0.5, L::Fill},
          {0.95, 0.95, L::Empty},
          {0.05, 0.05, L::Empty}}},
        {fkCubeHalf, {{0.5, 0.7, L::Fill}, {0.02, 0.05, L::Empty}, {0.98, 0.05, L::Empty}}},
        {fkRoofRight, {{0.4, 0.6, L::Fill}, {0.02, 0.05, L::Empty}, {0.98, 0.05, L::Empty}, {0.97, 0.97, L::Empty}}},
        {fkRoofLeft, {{0.6, 0.6, L::Fill}, {0.98, 0.05, L::Empty}, {0.02, 0.05, L::Empty}, {0.03, 0.97, L::Empty}}},
        {fkRoofFront, {{0.35, 0.7, L::Fill}, {0.05, 0.1, L::Empty}, {0.97, 0.97, L::Empty}}},
        {fkRoofBack, {{0.65, 0.7, L::Fill}, {0.95, 0.1, L::Empty}, {0.03, 0.97, L::Empty}}},
        {fkPyramid, {{0.5, 0.6, L::Fill}, {0.1, 0.1, L::Empty}, {0.9, 0.1, L::Empty}, {0.97, 0.97, L::Empty}}},
        {fkMoret, {{0.5, 0.5, L::Fill}, {0.03, 0.03, L::Empty}, {0.5, 0.03, L::Painted}, {0.03, 0.5, L::Painted}}},
        {fkZ, {{0.5, 0.1, L::Painted}, {0.5, 0.5, L::Fill}, {0.15, 0.4, L::Empty}, {0.85, 0.6, L::Empty}}},
        {fkN,
         {{0.1, 0.5, L::Painted},
          {0.9, 0.5, L::Painted},
          {0.5, 0.5, L::Fill},
          {0.6, 0.2, L::Empty},
          {0.4, 0.8, L::Empty}}},
        {fkMatta, {{0.5, 0.5, L::Fill}, {0.1, 0.1, L::Fill}, {0.5, 0.03, L::Empty}, {0.03, 0.5, L::Empty}}},
        {fkPistacheTop, {{0.5, 0.6, L::Fill}, {0.03, 0.03, L::Empty}, {0.97, 0.03, L::Empty}, {0, 1, L::Ink}}},
        {fkPistacheBottom, {{0.5, 0.4, L::Fill}, {0.03, 0.97, L::Empty}, {0.97, 0.97, L::Empty}, {0, 0, L::Ink}}},
        {fkPistacheLeft, {{0.6, 0.5, L::Fill}, {0.03, 0.03, L::Empty}, {0.03, 0.97, L::Empty}, {1, 0, L::Ink}}},
        {fkPistacheRight, {{0.4, 0.5, L::Fill}, {0.97, 0.03, L::Empty}, {0.97, 0.97, L::Empty}, {0, 0, L::Ink}}},
        {fk1Hole, {{0.5, 0.5, L::Empty}, {0.5, 0.15, L::Fill}, {0.05, 0.05, L::Fill}}},
        {fk1HoleBig, {{0.5, 0.5, L::Empty}, {0.5, 0.2, L::Empty}, {0.05, 0.05, L::Fill}}},
        {fkflower, {{0.5, 0.5, L::Fill}, {0.5, 0.1, L::Fill}, {0.05, 0.05, L::Empty}, {0.95, 0.95, L::Empty}}},
    };
    // Returns a reference to the static map, so the iterator a caller gets from find stays valid
    // for the whole run.
    return probes;
}

// Compares exact colours, so a pixel blended from two colours matches no Look. Painted accepts
// either the pen or the brush, for points where the test takes either.
bool Shows(QRgb pixel, Look look)
{
    switch (look) {
    case Look::Fill:
        return pixel == kFillColour;
    case Look::Empty:
        return pixel == kBackdrop;
    case Look::Ink:
        return pixel == kPenColour;
    case Look::Painted:
        return pixel == kFillColour || pixel == kPenColour;
    }
    // Reached only for a value outside the four enumerators, which an enum class can hold after a
    // cast. It also gives the function a return on every path.
    return false;
}

// Wording for the expected look in ShowsItsLandmarks' failure message.
std::string LookName(Look look)
{
    switch (look) {
    case Look::Fill:
        return "the brush";
    case Look::Empty:
        return "the backdrop";
    case Look::Ink:
        return "the pen";
    case Look::Painted:
        return "the pen or the brush";
    }
    return {};
}

// Parameterised over every kind from AllKinds, with each instance named by KindName.
class FigureKindTest : public testing::TestWithParam<TFigureKind>
{};

TEST_P(FigureKindTest, DrawsOnlyInsideTheControl)
{
    // The scoped trace adds the size and pen to any failure raised inside this iteration.
    for (const Variant &variant : kVariants) {
        SCOPED_TRACE(testing::Message() << variant.size.width() << "x" << variant.size.height() << " pen "
                                        << variant.penWidth);
        const FigureImage picture = RenderFigure(TestStyle(GetParam(), variant.penWidth), variant.size, 8);
        // No pixel may be painted outside the control, and some must be painted inside, so a
        // figure that draws nothing also fails.
        EXPECT_EQ(picture.PaintedOutside(), 0);
        EXPECT_GT(picture.PaintedInside(), 0);
    }
}

TEST_P(FigureKindTest, ShowsItsLandmarks)
{
    // ASSERT stops the test here when the kind has no probes, before any variant is drawn.
    const auto found = KindProbes().find(GetParam());
    ASSERT_NE(found, KindProbes().end()) << "no probes for " << KindName(GetParam());
    for (const Variant &variant : kVariants) {
        const FigureImage picture = RenderFigure(TestStyle(GetParam(), variant.penWidth), variant.size);
        const FigureBox box = ShapeBox(variant.size, variant.penWidth, GetParam());
        for (const Probe &probe : found->second) {
            // The first and last columns are the box width minus one steps apart, so fractions 0
            // and 1 land on the edge pixels, and lround rounds halves away from zero. On the wide
            // control with pen 1, a rectangle's box starts at 0 and is 120 wide, so fx = 0.5 gives
            // lround(59.5) = 60; with pen 4 the box starts at 2 and is 117 wide, giving 2 +
            // lround(58) = 60.
            const QPoint p(box.X + int(std::lround(probe.fx * (box.W - 1))),
                           box.Y + int(std::lround(probe.fy * (box.H - 1))));
            // Probes that map outside the control are skipped. For a square on the 65-pixel
            // control, fx = -0.15 gives lround(-9.6) = -10, which is skipped. On the 120x48
            // control the square's box starts at 36 and is 48 wide, giving 36 + lround(-7.05) =
            // 29, which is checked.
            if (!QRect(QPoint(), variant.size).contains(p))
                continue;
            // On failure the message gives the variant, the probe's fractions, the pixel, its
            // colour in hex and the expected look.
            EXPECT_TRUE(Shows(picture.At(p.x(), p.y()), probe.look))
                << variant.size.width() << "x" << variant.size.height() << " pen " << variant.penWidth << ": ("
                << probe.fx << ", " << probe.fy << ") = pixel " << p.x() << "," << p.y() << " shows " << std::hex
                << picture.At(p.x(), p.y()) << ", expected " << LookName(probe.look);
        }
    }
}

// Every path of the figure lies within its box: a thick pen then stays inside the control.
TEST_P(FigureKindTest, StaysInsideItsBox)
{
    for (const Variant &variant : kVariants) {
        const FigureBox box = ShapeBox(variant.size, variant.penWidth, GetParam());
        const FigureDrawing drawing = FigureGeometry(GetParam(), box);
        // The box runs from its first to its last column and row, widened by 0.01 so that points
        // sitting on an edge after floating-point arithmetic still count. QRectF::contains counts
        // points on the edge as inside.
        const QRectF limits = QRectF(box.X, box.Y, box.W - 1, box.H - 1).adjusted(-0.01, -0.01, 0.01, 0.01);
        for (const QPainterPath *path : {&drawing.Body, &drawing.Coil, &drawing.Lines}) {
            // An empty path's bounding rectangle is the null rectangle at the origin, which lies
            // outside any box that does not start at (0, 0), so empty paths are skipped.
            if (!path->isEmpty()) {
                const QRectF bounds = path->boundingRect();
                // The bounding rectangle holds the whole path, so its two corners being inside the
                // limits puts every point of the path inside.
                EXPECT_TRUE(limits.contains(bounds.topLeft()) && limits.contains(bounds.bottomRight()))
                    << variant.size.width() << "x" << variant.size.height() << " pen " << variant.penWidth;
            }
        }
    }
}

// Controls too small for their figure, or for their pen, draw what fits and nothing outside.
TEST_P(FigureKindTest, TinyControlsDrawOnlyWhatFits)
{
    // Degenerate controls: zero size, one pixel, a zero pen, and a 9-pixel pen on a 3-pixel
    // control, where ShapeBox gives a negative width. Only the pixels are checked here, not the
    // paths.
    for (const Variant &variant : {Variant{{0, 0}, 1}, Variant{{1, 1}, 1}, Variant{{2, 3}, 0}, Variant{{3, 3}, 9}}) {
        // With the gradient on, tries each integer value from fdUp to fdLeftRight as the fill
        // direction on every tiny control.
        for (int direction = fdUp; direction <= fdLeftRight; ++direction) {
            FigureStyle style = TestStyle(GetParam(), variant.penWidth);
            style.Gradient = true;
            style.FillDirection = TFillDirection(direction);
            EXPECT_EQ(RenderFigure(style, variant.size, 4).PaintedOutside(), 0)
                << variant.size.width() << "x" << variant.size.height() << " pen " << variant.penWidth << " pattern "
                << direction;
        }
    }
}

// Lines, arcs and heater coils are strokes only: no fill, and a gradient does not apply to them.
TEST(OpenFigures, AreDrawnWithThePenAlone)
{
    // Ten stroke-only kinds, each drawn with and without a gradient in the fdRectOut direction on
    // the wide control.
    for (const TFigureKind kind : {fkLine, fkLineUp, fkHeaterLeft, fkHeaterRight, fkHeaterUp, fkHeaterDown,
                                   fkHalfCircleUp, fkHalfCircleDown, fkHalfCircleLeft, fkHalfCircleRight}) {
        for (const bool gradient : {false, true}) {
            FigureStyle style = TestStyle(kind);
            style.Gradient = gradient;
            style.FillDirection = fdRectOut;
            const FigureImage picture = RenderFigure(style, kWideControl);
            int pen = 0;
            for (int y = 0; y < kWideControl.height(); ++y) {
                for (int x = 0; x < kWideControl.width(); ++x) {
                    const QRgb pixel = picture.At(x, y);
                    // ASSERT ends the test at the first stray pixel instead of reporting every
                    // one. Any colour other than the backdrop or the pen, including the brush or a
                    // gradient shade, fails.
                    ASSERT_TRUE(pixel == kBackdrop || pixel == kPenColour)
                        << KindName(kind) << (gradient ? " with" : " without") << " a gradient at " << x << "," << y;
                    // Counting pen pixels lets the check below fail a figure that draws nothing at
                    // all.
                    pen += pixel == kPenColour;
                }
            }
            EXPECT_GT(pen, 0) << KindName(kind);
        }
    }
}

std::vector<TFigureKind> AllKinds()
{
    // Every value from fkRectangle to fkflower inclusive becomes a test instance, so each kind in
    // that range needs an entry in KindProbes.
    std::vector<TFigureKind> kinds;
    for (int kind = fkRectangle; kind <= fkflower; ++kind)
        kinds.push_back(TFigureKind(kind));
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, FigureKindTest, testing::ValuesIn(AllKinds()),
                         [](const testing::TestParamInfo<TFigureKind> &info) { return KindName(info.param); });

} // namespace
} // namespace kyr::test

namespace kyr::test {
namespace {

// How one kind's picture is made from another's.
enum class Relation { MirrorLeftRight, MirrorTopBottom, TurnedHalfway, Transposed };

struct Partners
{
    TFigureKind kind;
    TFigureKind partner;
    Relation relation;
};

// The point as the partner's picture would have it, in a control of `size`.
QPointF Related(QPointF p, Relation relation, const FigureBox &box)
{
    // Reflects a point about the middle of the box. With pen 1 on the 65-pixel control the box
    // spans columns 0 to 64, so x = 10 becomes 0 + 64 - 10 = 54; with pen 4 it spans 2 to 63, so x
    // = 10 becomes 55. Transposed swaps x and y without using the box, which only works where the
    // box starts at the same column and row, as on the square controls.
    const qreal mirroredX = box.X + box.R() - p.x();
    const qreal mirroredY = box.Y + box.B() - p.y();
    switch (relation) {
    case Relation::MirrorLeftRight:
        return {mirroredX, p.y()};
    case Relation::MirrorTopBottom:
        return {p.x(), mirroredY};
    case Relation::TurnedHalfway:
        return {mirroredX, mirroredY};
    case Relation::Transposed:
        return {p.y(), p.x()};
    }
    return p;
}

// The corners of every path of a figure: its outline, coil and lines, curves flattened.
std::vector<QPointF> Corners(const FigureDrawing &drawing)
{
    // toSubpathPolygons turns curves into straight segments, so arcs add many points. Duplicates
    // are kept, which does not change the nearness test.
    std::vector<QPointF> corners;
    for (const QPainterPath *path : {&drawing.Body, &drawing.Coil, &drawing.Lines}) {
        for (const QPolygonF &polygon : path->toSubpathPolygons()) {
            for (const QPointF &corner : polygon)
                corners.push_back(corner);
        }
    }
    return corners;
}

// Whether every corner of `a` has a corner of `b` within a pixel. Integer halves of an even
// width put a mirrored middle one pixel over; a wrong figure is off by far more.
bool EachCornerNear(const std::vector<QPointF> &a, const std::vector<QPointF> &b)
{
    // For each point of a, looks for any point of b within 1.01 on both axes; the cost is the
    // product of the two sizes.
    return std::all_of(a.begin(), a.end(), [&](QPointF p) {
        return std::any_of(b.begin(), b.end(), [&](QPointF q) {
            return std::abs(p.x() - q.x()) <= 1.01 && std::abs(p.y() - q.y()) <= 1.01;
        });
    });
}

// Parameterised over Partners rows, with each instance named by PartnersName.
class FigurePartnersTest : public testing::TestWithParam<Partners>
{};

TEST_P(FigurePartnersTest, AreEachOthersMirrorImage)
{
    const Partners &pair = GetParam();
    // A quarter turn swaps the sides, so it is only an image of the figure on a square control.
    const std::vector<Variant> variants = pair.relation == Relation::Transposed
        ? std::vector<Variant>{{kSquareControl, kThinPen}, {kSquareControl, kThickPen}}
        : kVariants;
    for (const Variant &variant : variants) {
        // Both kinds are drawn in the box ShapeBox gives for pair.kind, so the partner's corners
        // are mapped with that same box before they are compared.
        const FigureBox box = ShapeBox(variant.size, variant.penWidth, pair.kind);
        const std::vector<QPointF> corners = Corners(FigureGeometry(pair.kind, box));
        std::vector<QPointF> partnerCorners;
        for (const QPointF &corner : Corners(FigureGeometry(pair.partner, box)))
            partnerCorners.push_back(Related(corner, pair.relation, box));
        // When both corner lists are empty, both nearness checks pass with nothing to compare, so
        // an empty figure is made to fail here.
        EXPECT_FALSE(corners.empty());
        EXPECT_TRUE(EachCornerNear(corners, partnerCorners) && EachCornerNear(partnerCorners, corners))
            << variant.size.width() << "x" << variant.size.height() << " pen " << variant.penWidth;
    }
}

std::string PartnersName(const testing::TestParamInfo<Partners> &info)
{
    // The names are indexed by the Relation value, so they must stay in the enum's declaration
    // order. Kind, relation and partner together must make each instance's name unique.
    static const char *const relations[] = {"MirroredLeftRight", "MirroredTopBottom", "TurnedHalfway", "Transposed"};
    return KindName(info.param.kind) + "_" + relations[int(info.param.relation)] + "_" + KindName(info.param.partner);
}

using R = Relation;

// Rows chain kinds together. For example, fkTriangleDown transposed gives fkTriangleRight, which
// mirrors fkTriangleLeft, and fkTriangleUp mirrors fkTriangleDown, so all four triangles are tied
// to one another. The self rows check a figure against its own reflection or half turn.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FigurePartnersTest,
    testing::Values(
        Partners{fkTriangleLeft, fkTriangleRight, R::MirrorLeftRight},
        Partners{fkTriangleUp, fkTriangleDown, R::MirrorTopBottom},
        Partners{fkTriangleDown, fkTriangleRight, R::Transposed},
        Partners{fkArrowLeft, fkArrowRight, R::MirrorLeftRight}, Partners{fkArrowUp, fkArrowDown, R::MirrorTopBottom},
        Partners{fkArrowDown, fkArrowRight, R::Transposed}, Partners{fkValveUp, fkValve, R::Transposed},
        Partners{fkValveAutoLeft, fkValveAutoRight, R::MirrorLeftRight},
        Partners{fkPumpRight, fkPumpLeft, R::MirrorLeftRight},
        Partners{fkHeaterRight, fkHeaterLeft, R::MirrorLeftRight},
        Partners{fkHeaterDown, fkHeaterUp, R::MirrorTopBottom}, Partners{fkHeaterUp, fkHeaterLeft, R::Transposed},
        Partners{fkHalfCircleDown, fkHalfCircleUp, R::MirrorTopBottom},
        Partners{fkHalfCircleRight, fkHalfCircleLeft, R::MirrorLeftRight},
        Partners{fkHalfCircleLeft, fkHalfCircleUp, R::Transposed}, Partners{fkUBarDown, fkUBarUp, R::MirrorTopBottom},
        Partners{fkUBarRight, fkUBarLeft, R::MirrorLeftRight}, Partners{fkUBarLeft, fkUBarUp, R::Transposed},
        Partners{fkChairRight, fkChairLeft, R::MirrorLeftRight}, Partners{fkBowlRight, fkBowlLeft, R::MirrorLeftRight},
        Partners{fkBowlDown, fkBowlUp, R::MirrorTopBottom}, Partners{fkBowlLeft, fkBowlUp, R::Transposed},
        Partners{fkHBar, fkIBar, R::Transposed}, Partners{fkCloudRight, fkCloudLeft, R::MirrorLeftRight},
        Partners{fkDoubleOvalV, fkDoubleOval, R::Transposed}, Partners{fkLBarRight, fkLBarLeft, R::MirrorLeftRight},
        Partners{fkLBarUpLeft, fkLBarLeft, R::MirrorTopBottom},
        Partners{fkLBarUpRight, fkLBarUpLeft, R::MirrorLeftRight}, Partners{fk2HoleVert, fk2HoleHoriz, R::Transposed},
        Partners{fkCubeUpLeft, fkCubeUpRight, R::MirrorLeftRight},
        Partners{fkCubeDownRight, fkCubeUpRight, R::MirrorTopBottom},
        Partners{fkCubeDownLeft, fkCubeUpRight, R::TurnedHalfway},
        Partners{fkRoofLeft, fkRoofRight, R::MirrorLeftRight}, Partners{fkRoofBack, fkRoofFront, R::MirrorLeftRight},
        Partners{fkPistacheBottom, fkPistacheTop, R::MirrorTopBottom},
        Partners{fkPistacheRight, fkPistacheLeft, R::MirrorLeftRight},
        Partners{fkPistacheLeft, fkPistacheTop, R::Transposed},
        // Figures whose names say they are symmetric are their own mirror images.
        Partners{fkValve, fkValve, R::MirrorLeftRight}, Partners{fkValve, fkValve, R::MirrorTopBottom},
        Partners{fkHouse, fkHouse, R::MirrorLeftRight}, Partners{fkOctagon, fkOctagon, R::TurnedHalfway},
        Partners{fkHexagon, fkHexagon, R::TurnedHalfway}, Partners{fkHexagonFlat, fkHexagonFlat, R::TurnedHalfway},
        Partners{fk4Point, fk4Point, R::TurnedHalfway}, Partners{fkWaggle, fkWaggle, R::TurnedHalfway},
        Partners{fkWaggle, fkWaggle, R::MirrorLeftRight}, Partners{fkMoret, fkMoret, R::TurnedHalfway},
        Partners{fkMoret, fkMoret, R::MirrorLeftRight}, Partners{fkMatta, fkMatta, R::TurnedHalfway},
        Partners{fkMatta, fkMatta, R::MirrorTopBottom}, Partners{fkZ, fkZ, R::TurnedHalfway},
        Partners{fkTorus, fkTorus, R::TurnedHalfway}, Partners{fkFrame, fkFrame, R::TurnedHalfway},
        Partners{fk1Hole, fk1Hole, R::TurnedHalfway}, Partners{fkflower, fkflower, R::TurnedHalfway},
        Partners{fkflower, fkflower, R::MirrorLeftRight}, Partners{fkIBar, fkIBar, R::TurnedHalfway}),
    PartnersName);

} // namespace
} // namespace kyr::test
