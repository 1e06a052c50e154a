/*
 * Maps each figure kind to the function that builds its drawing, and looks it up. The table pairs
 * every kind with a Builder; several kinds share one builder, either directly or wrapped in
 * MirroredX, MirroredY or Transposed, which build the base figure and then mirror or turn it
 * inside the same box. A compile-time check ties each entry's position to its kind's value, so
 * FigureGeometry can index the table by kind without searching. Boxes with no room and kinds
 * outside the table give an empty drawing.
 */
#include "widgets/figure_geometry.h"

#include "widgets/figure_builders.h"
#include "widgets/figure_paths.h"

#include <array>
#include <utility>

namespace kyr {

namespace {

using namespace figure;

// One row of the table. Lookup goes by position alone; `kind` is kept so the compile-time check
// can confirm that each row sits at its kind's index.
struct KindEntry
{
    TFigureKind kind;
    Builder build;
};

// Every kind with the figure it draws, in the order of TFigureKind.
constexpr std::array kKinds{
    KindEntry{fkRectangle, RectangleFigure},
    KindEntry{fkSquare, RectangleFigure},
    KindEntry{fkRoundRect, RoundRectFigure},
    KindEntry{fkRoundSquare, RoundRectFigure},
    KindEntry{fkEllipse, EllipseFigure},
    KindEntry{fkCircle, EllipseFigure},
    KindEntry{fkValve, Valve},
    KindEntry{fkValveUp, ValveUp},
    KindEntry{fkValveAuto, ValveAuto},
    KindEntry{fkValveAutoRight, ValveAutoRight},
    KindEntry{fkValveAutoLeft, MirroredX<ValveAutoRight>},
    KindEntry{fkValveMFC, ValveMFC},
    KindEntry{fkCooler, Cooler},
    KindEntry{fkCoolerSingle, CoolerSingle},
    KindEntry{fkLine, Line},
    KindEntry{fkLineUp, LineUp},
    KindEntry{fkPumpLeft, PumpLeft},
    KindEntry{fkPumpRight, MirroredX<PumpLeft>},
    KindEntry{fkHeaterLeft, HeaterLeft},
    KindEntry{fkHeaterRight, MirroredX<HeaterLeft>},
    KindEntry{fkHeaterUp, Transposed<HeaterLeft>},
    KindEntry{fkHeaterDown, MirroredY<Transposed<HeaterLeft>>},
    KindEntry{fkHalfCircleUp, HalfCircleUp},
    KindEntry{fkHalfCircleDown, MirroredY<HalfCircleUp>},
    KindEntry{fkHalfCircleLeft, Transposed<HalfCircleUp>},
    KindEntry{fkHalfCircleRight, MirroredX<Transposed<HalfCircleUp>>},
    KindEntry{fkHouse, House},
    KindEntry{fkTriangleRight, TriangleRight},
    KindEntry{fkTriangleUp, TriangleUp},
    KindEntry{fkTriangleLeft, TriangleLeft},
    KindEntry{fkTriangleDown, TriangleDown},
    KindEntry{fkArrowRight, ArrowRight},
    KindEntry{fkArrowUp, MirroredY<Transposed<ArrowRight>>},
    KindEntry{fkArrowLeft, MirroredX<ArrowRight>},
    KindEntry{fkArrowDown, Transposed<ArrowRight>},
    KindEntry{fkDiamond, Diamond},
    KindEntry{fkOctagon, Octagon},
    KindEntry{fkHexagon, Hexagon},
    KindEntry{fkHexagonFlat, HexagonFlat},
    KindEntry{fkUBarUp, UBarUp},
    KindEntry{fkUBarLeft, Transposed<UBarUp>},
    KindEntry{fkUBarDown, MirroredY<UBarUp>},
    KindEntry{fkUBarRight, MirroredX<Transposed<UBarUp>>},
    KindEntry{fkChairLeft, ChairLeft},
    KindEntry{fkChairRight, MirroredX<ChairLeft>},
    KindEntry{fkBowlLeft, Transposed<BowlUp>},
    KindEntry{fkBowlRight, MirroredX<Transposed<BowlUp>>},
    KindEntry{fkBowlDown, MirroredY<BowlUp>},
    KindEntry{fkBowlUp, BowlUp},
    KindEntry{fkIBar, IBar},
    KindEntry{fkHBar, Transposed<IBar>},
    KindEntry{fk4Point, FourPoint},
    KindEntry{fkWaggle, Waggle},
    KindEntry{fkCloudLeft, CloudLeft},
    KindEntry{fkCloudRight, MirroredX<CloudLeft>},
    KindEntry{fkDoubleOval, DoubleOval},
    KindEntry{fkDoubleOvalV, Transposed<DoubleOval>},
    KindEntry{fkTorus, Torus},
    KindEntry{fkFrame, Frame},
    KindEntry{fkFrameNarrow, FrameNarrow},
    KindEntry{fkLBarUpLeft, MirroredY<LBarLeft>},
    KindEntry{fkLBarUpRight, MirroredX<MirroredY<LBarLeft>>},
    KindEntry{fkLBarLeft, LBarLeft},
    KindEntry{fkLBarRight, MirroredX<LBarLeft>},
    KindEntry{fk2HoleHoriz, TwoHoles},
    KindEntry{fk2HoleVert, Transposed<TwoHoles>},
    KindEntry{fkCubeUpRight, CubeUpRight},
    KindEntry{fkCubeUpLeft, MirroredX<CubeUpRight>},
    KindEntry{fkCubeDownRight, MirroredY<CubeUpRight>},
    KindEntry{fkCubeDownLeft, MirroredX<MirroredY<CubeUpRight>>},
    KindEntry{fkCubeHalf, CubeHalf},
    KindEntry{fkRoofRight, RoofRight},
    KindEntry{fkRoofLeft, MirroredX<RoofRight>},
    KindEntry{fkRoofFront, RoofFront},
    KindEntry{fkRoofBack, MirroredX<RoofFront>},
    KindEntry{fkPyramid, Pyramid},
    KindEntry{fkMoret, Moret},
    KindEntry{fkZ, LetterZ},
    KindEntry{fkN, MirroredX<Transposed<LetterZ>>},
    KindEntry{fkMatta, Matta},
    KindEntry{fkPistacheTop, PistacheTop},
    KindEntry{fkPistacheBottom, MirroredY<PistacheTop>},
    KindEntry{fkPistacheLeft, Transposed<PistacheTop>},
    KindEntry{fkPistacheRight, MirroredX<Transposed<PistacheTop>>},
    KindEntry{fk1Hole, OneHole},
    KindEntry{fk1HoleBig, OneHoleBig},
    KindEntry{fkflower, Flower},
};

// Walks the table at compile time and fails at the first row whose kind differs from its index.
// For example, if the first two rows were swapped, row 0 would hold fkSquare, and the build would
// stop.
constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (kKinds[i].kind != TFigureKind(i))
            return false;
    }
    return true;
}
// The size must equal fkflower + 1 and every row must be in place. A missing, extra or misplaced
// row stops compilation instead of silently drawing the wrong figure for later kinds.
static_assert(kKinds.size() == fkflower + 1 && InKindOrder(), "one entry per figure kind, in order");

} // namespace

FigureDrawing FigureGeometry(TFigureKind kind, const FigureBox &box)
{
    // The cast to size_t makes any negative kind value wrap to a huge number, so one comparison
    // rejects kinds below and above the table. A width or height under 1 gives an empty drawing,
    // so no builder ever sees a box without pixels.
    if (box.W < 1 || box.H < 1 || std::size_t(kind) >= kKinds.size())
        return {};
    // Indexing directly is valid because the static_assert fixes row i to kind i.
    return kKinds[kind].build(box);
}

} // namespace kyr
