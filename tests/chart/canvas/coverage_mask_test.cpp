// The coverage mask hands back exactly the pixels of a span that no span before covered, across
// the words its bits are kept in, and opens everything again on the next drawing.
#include "chart/canvas/coverage_mask.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace kyr::test {
namespace {

using Span = std::pair<int, int>;

struct Cover
{
    int row;
    Span columns;
    // The runs still open, as Cover hands them over.
    std::vector<Span> open;
};

struct CoverageCase
{
    const char *name;
    std::vector<Cover> covers;
};

std::ostream &operator<<(std::ostream &out, const CoverageCase &c)
{
    return out << c.name;
}

// Columns 5..204 in rows 10..12: the bits of a row take four words, the first from column 5.
const QRect Area{5, 10, 200, 3};

class CoverageMaskTest : public testing::TestWithParam<CoverageCase>
{
protected:
    void CoverAll(TCoverageMask &mask)
    {
        for (const Cover &cover : GetParam().covers) {
            std::vector<Span> open;
            mask.Cover(cover.row, cover.columns.first, cover.columns.second,
                       [&open](int from, int to) { open.emplace_back(from, to); });
            EXPECT_EQ(open, cover.open) << "row " << cover.row << ", " << cover.columns.first << ".."
                                        << cover.columns.second;
        }
    }
};

TEST_P(CoverageMaskTest, HandsBackThePixelsStillOpen)
{
    TCoverageMask mask;
    mask.Reset(Area);
    CoverAll(mask);
    mask.Reset(Area);
    CoverAll(mask);
}

INSTANTIATE_TEST_SUITE_P(
    Spans, CoverageMaskTest,
    testing::Values(CoverageCase{"oneColumn", {{10, {5, 5}, {{5, 5}}}, {10, {5, 5}, {}}, {11, {5, 5}, {{5, 5}}}}},
                    CoverageCase{"aHoleInTheMiddle",
                                 {{11, {20, 22}, {{20, 22}}}, {11, {15, 30}, {{15, 19}, {23, 30}}}}},
                    // Columns 68 and 69 are the last bit of the first word and the first of the second.
                    CoverageCase{"acrossWords",
                                 {{12, {60, 75}, {{60, 68}, {69, 75}}},
                                  {12, {50, 80}, {{50, 59}, {76, 80}}},
                                  {12, {5, 204}, {{5, 49}, {81, 132}, {133, 196}, {197, 204}}},
                                  {12, {5, 204}, {}}}},
                    CoverageCase{"theWholeRowAtOnce", {{10, {5, 204}, {{5, 68}, {69, 132}, {133, 196}, {197, 204}}}}},
                    CoverageCase{"rowsApart", {{10, {100, 110}, {{100, 110}}}, {12, {100, 110}, {{100, 110}}}}}),
    [](const testing::TestParamInfo<CoverageCase> &info) { return info.param.name; });

} // namespace
} // namespace kyr::test
