// The set of places seen answers the same whether a place sits in the column walked, in the
// columns left behind or in its hash: a kind comes back to a pixel, another kind shares the pixel,
// places come back to a column left behind, a place lies off the area, and the next drawing starts
// empty.
#include "chart/canvas/placement_set.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kyr::test {
namespace {

// One Insert call and the answer expected from it.
struct Placement
{
    QPoint pixel;
    // Kinds are kept apart: one pixel can hold several kinds, and each is new only once.
    int kind;
    // What Insert answers: whether the place was new.
    bool added;
};

// A named list of inserts, run in order against one set.
struct PlacementCase
{
    // Also used as the test name.
    const char *name;
    std::vector<Placement> placements;
};

// Lets gtest print a case by its name.
std::ostream &operator<<(std::ostream &out, const PlacementCase &c)
{
    return out << c.name;
}

// QRect(x, y, width, height) covers pixels x 10 to 39 and y 20 to 59, so (39, 59) is the last
// pixel inside, and (40, 20), (9, 20) and (10, 60) lie just outside.
const QRect Area{10, 20, 30, 40};

class PlacementSetTest : public testing::TestWithParam<PlacementCase>
{
protected:
    // Runs the case's inserts in order, because only the first insert of a place answers true; the
    // message names the place that failed.
    void InsertAll(TPlacementSet &set)
    {
        for (const Placement &placement : GetParam().placements)
            EXPECT_EQ(set.Insert(placement.pixel, placement.kind), placement.added)
                << placement.pixel.x() << ", " << placement.pixel.y() << " kind " << placement.kind;
    }
};

TEST_P(PlacementSetTest, FindsEachPlaceSeenBefore)
{
    TPlacementSet set;
    // Reset with an area comes before any Insert.
    set.Reset(Area, 16);
    InsertAll(set);
}

// Each Reset must empty the set, so the same list gives the same answers again, including after
// shrinking the area and after an empty QRect that leaves every place off the area.
TEST_P(PlacementSetTest, ForgetsThePlacesOfTheDrawingBefore)
{
    TPlacementSet set;
    set.Reset(Area, 16);
    InsertAll(set);
    set.Reset(Area, 16);
    InsertAll(set);
    // A smaller area after a larger one, and no table at all.
    set.Reset(QRect(10, 20, 5, 5), 16);
    InsertAll(set);
    set.Reset(QRect(), 16);
    InsertAll(set);
}

// The cases are: one kind returning to a pixel, including the area's last pixel; kinds 0, 1, 2 and
// then 15, 16, 300, 0 sharing (15, 25), each new once, with kind 16 new again on the neighbouring
// pixel; places revisiting column 12 after 13 and 14 were reached; places off every side of the
// area and far off, still remembered per kind; and (40000, 20), answered new both times, so a
// place that far out is never reported as seen.
INSTANTIATE_TEST_SUITE_P(Places, PlacementSetTest,
                         testing::Values(PlacementCase{"oneKindComingBack",
                                                       {{{10, 20}, 0, true},
                                                        {{11, 20}, 0, true},
                                                        {{10, 21}, 0, true},
                                                        {{10, 20}, 0, false},
                                                        {{39, 59}, 0, true},
                                                        {{39, 59}, 0, false}}},
                                         PlacementCase{"kindsSharingAPixel",
                                                       {{{15, 25}, 0, true},
                                                        {{15, 25}, 1, true},
                                                        {{15, 25}, 2, true},
                                                        {{15, 25}, 1, false},
                                                        {{15, 25}, 0, false},
                                                        {{15, 25}, 2, false}}},
                                         PlacementCase{"manyKindsSharingAPixel",
                                                       {{{15, 25}, 15, true},
                                                        {{15, 25}, 16, true},
                                                        {{15, 25}, 300, true},
                                                        {{15, 25}, 0, true},
                                                        {{15, 25}, 16, false},
                                                        {{15, 25}, 300, false},
                                                        {{15, 25}, 15, false},
                                                        {{15, 26}, 16, true}}},
                                         PlacementCase{"columnsComingBack",
                                                       {{{12, 30}, 0, true},
                                                        {{12, 31}, 1, true},
                                                        {{12, 30}, 2, true},
                                                        {{13, 30}, 0, true},
                                                        {{12, 30}, 2, false},
                                                        {{12, 30}, 0, false},
                                                        {{12, 31}, 0, true},
                                                        {{14, 22}, 0, true},
                                                        {{13, 30}, 0, false},
                                                        {{12, 31}, 1, false},
                                                        {{12, 31}, 0, false},
                                                        {{14, 22}, 0, false}}},
                                         PlacementCase{"offTheArea",
                                                       {{{9, 20}, 0, true},
                                                        {{40, 20}, 0, true},
                                                        {{10, 60}, 3, true},
                                                        {{-500, -7}, 3, true},
                                                        {{9, 20}, 0, false},
                                                        {{9, 20}, 1, true},
                                                        {{10, 60}, 3, false},
                                                        {{-500, -7}, 3, false}}},
                                         PlacementCase{"beyondTheCoordinateRange",
                                                       {{{40000, 20}, 0, true}, {{40000, 20}, 0, true}}}),
                         [](const testing::TestParamInfo<PlacementCase> &info) { return info.param.name; });

} // namespace
} // namespace kyr::test
