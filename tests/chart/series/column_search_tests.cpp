// Finding where a pixel column's points end without converting every point.
#include "chart/series/column_search.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kyr::test {
namespace {

// Pixels rising in columns of the given lengths: column c holds lengths[c] indexes.
std::vector<int> Columns(const std::vector<int> &lengths, int direction)
{
    std::vector<int> pixels;
    // Each index of column c gets the pixel c times direction, so direction -1 makes the pixels
    // fall instead of rise; lengths {2, 1} with direction -1 give {0, 0, -1}.
    for (std::size_t c = 0; c < lengths.size(); ++c)
        pixels.insert(pixels.end(), std::size_t(lengths[c]), direction * int(c));
    return pixels;
}

// Every layout is walked column by column in both directions, with guesses below, on and far above
// the real lengths. ColumnEnd must return the column's last index each time.
TEST(ColumnSearch, FindsEveryColumnsEndWhateverTheGuess)
{
    const std::vector<std::vector<int>> layouts{{1}, {5}, {1, 1, 1}, {3, 77, 76, 77, 1, 200, 2}, {40, 1, 40}};
    for (const auto &lengths : layouts) {
        for (const int direction : {1, -1}) {
            const std::vector<int> pixels = Columns(lengths, direction);
            const int last = int(pixels.size()) - 1;
            for (const int guess : {1, 2, 5, 76, 77, 78, 500}) {
                int first = 0;
                for (const int length : lengths) {
                    SCOPED_TRACE(testing::Message()
                                 << "column of " << length << " at " << first << ", guess " << guess);
                    // ColumnEnd is given the column's first index, the last index it may reach,
                    // the pixel at first, a length guess and a converter from index to pixel.
                    const int end = ColumnEnd(first, last, pixels[std::size_t(first)], guess,
                                              [&](int i) { return pixels.at(std::size_t(i)); });
                    EXPECT_EQ(end, first + length - 1);
                    first += length;
                }
            }
        }
    }
}

TEST(ColumnSearch, GuessWithinOneCostsTwoConversions)
{
    const std::vector<int> pixels = Columns({77, 77, 76, 3}, 1);
    // Columns of 77, 77, 76 and 3 put index 77 at the start of a 77-long column and index 154 at
    // the start of a 76-long one, so the guesses are either exact or one over.
    for (const auto &[first, guess] : std::vector<std::pair<int, int>>{{77, 77}, {154, 77}, {154, 76}}) {
        int conversions = 0;
        const int end = ColumnEnd(first, int(pixels.size()) - 1, pixels[std::size_t(first)], guess, [&](int i) {
            ++conversions;
            return pixels.at(std::size_t(i));
        });
        // Only the pixel at the returned end is checked here, so the test counts conversions
        // rather than checking the exact end.
        EXPECT_EQ(pixels[std::size_t(end)], pixels[std::size_t(first)]);
        EXPECT_LE(conversions, 2) << "first " << first << " guess " << guess;
    }
}

} // namespace
} // namespace kyr::test
