// Random mixes of list operations, checked against a plain vector and a full statistics
// pass after every step: the list keeps its statistics up to date incrementally and must
// always agree with the full pass.
#include "fake_value_list_owner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace kyr::test {
namespace {

using Order = TChartListOrder;

// Zero in every figure is what the full pass gives for an empty list, and what the list must
// report then too.
struct Figures
{
    double lowest = 0, highest = 0, sum = 0, absSum = 0;
};

// The reference pass: the first item starts every figure; in index order each further
// item may lower the lowest or else raise the highest.
Figures FullPass(const std::vector<double> &items)
{
    Figures f;
    if (items.empty())
        return f;
    f.lowest = f.highest = f.sum = items[0];
    f.absSum = std::fabs(items[0]);
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Comparisons with NaN are false, so a NaN after the first item never becomes an extreme,
        // a NaN first item keeps both extremes NaN, and any NaN makes both sums NaN; the list must
        // match each of these.
        if (items[i] < f.lowest)
            f.lowest = items[i];
        else if (items[i] > f.highest)
            f.highest = items[i];
        f.sum += items[i];
        f.absSum += std::fabs(items[i]);
    }
    return f;
}

bool Same(double a, double b)
{
    // Two NaNs count as equal, since NaN == NaN is false; every other pair must match exactly,
    // with no tolerance.
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

class ValueListModelTest : public testing::TestWithParam<std::tuple<Order, bool>>
{
protected:
    void Check(const char *step)
    {
        // ASSERT, so that Check returns on a count mismatch before the loop reads past the end of
        // the model.
        ASSERT_EQ(list->Count(), static_cast<int>(model.size())) << step;
        for (int i = 0; i < list->Count(); ++i)
            ASSERT_TRUE(Same(list->Value(i), model[static_cast<std::size_t>(i)])) << step << " item " << i;
        const Figures f = FullPass(model);
        EXPECT_TRUE(Same(list->Lowest(), f.lowest)) << step << ": " << list->Lowest() << " vs " << f.lowest;
        EXPECT_TRUE(Same(list->Highest(), f.highest)) << step << ": " << list->Highest() << " vs " << f.highest;
        // Sums only round the same way when added in the same order, which the list
        // guarantees: it either adds at the end or recomputes.
        EXPECT_TRUE(Same(list->Sum(), f.sum)) << step;
        EXPECT_TRUE(Same(list->AbsSum(), f.absSum)) << step;
    }

    double RandomValue()
    {
        // Roughly one draw in fifty is a NaN when the case asks for them.
        if (withNaN && pick(rng) % 50 == 0)
            return std::numeric_limits<double>::quiet_NaN();
        // Few distinct values, so ties and repeated extremes are common; a fraction so
        // that sums round.
        return static_cast<int>(pick(rng) % 13) - 6 + 0.1;
    }

    int RandomIndex(int bound) { return bound == 0 ? 0 : static_cast<int>(pick(rng) % static_cast<unsigned>(bound)); }

    FakeValueListOwner owner;
    TChartValueList *list = new TChartValueList(&owner, "Y");
    std::vector<double> model;
    // A fixed seed makes every run take the same 4000 steps, so a reported step number can be
    // replayed.
    std::mt19937 rng{12345};
    std::uniform_int_distribution<unsigned> pick{0, 1u << 30};
    bool withNaN = false;
};

TEST_P(ValueListModelTest, StatisticsAlwaysMatchAFullPass)
{
    const auto [order, nan] = GetParam();
    withNaN = nan;
    list->SetOrder(order);

    for (int step = 0; step < 4000; ++step) {
        // Kinds split as 30 in 100 ordered inserts, 15 appends, 10 inserts at a random index, 20
        // removals from the front, 18 random removals, 3 swaps, 2 sorts, 1 renumber and 1 reset.
        const unsigned kind = pick(rng) % 100;
        const int count = list->Count();
        if (kind < 30) {
            const double value = RandomValue();
            const int index = list->InsertOrdered(value);
            // The model takes the index the list reports, so a wrong index from InsertOrdered
            // shows up in Check as an item mismatch.
            model.insert(model.begin() + index, value);
        } else if (kind < 45) {
            const double value = RandomValue();
            list->InsertAt(count, value);
            model.push_back(value);
        } else if (kind < 55) {
            const double value = RandomValue();
            const int index = RandomIndex(count + 1);
            list->InsertAt(index, value);
            model.insert(model.begin() + index, value);
        } else if (kind < 75 && count > 0) {
            list->RemoveAt(0);
            model.erase(model.begin());
        } else if (kind < 93 && count > 0) {
            const int index = RandomIndex(count);
            list->RemoveAt(index);
            model.erase(model.begin() + index);
        } else if (kind < 96 && count > 1) {
            const int a = RandomIndex(count);
            const int b = RandomIndex(count);
            list->SwapItems(a, b);
            std::swap(model[static_cast<std::size_t>(a)], model[static_cast<std::size_t>(b)]);
        } else if (kind < 98) {
            // The sort is not mirrored: the model is copied back from the list, so this step
            // checks only the statistics after a sort, and LeavesOrderedListsSorted checks the
            // order.
            list->SortItems();
            model.clear();
            for (int i = 0; i < list->Count(); ++i)
                model.push_back(list->Value(i));
        } else if (kind < 99) {
            // Renumber rewrites item i as i, so three items become 0, 1, 2.
            list->Renumber();
            for (std::size_t i = 0; i < model.size(); ++i)
                model[i] = static_cast<double>(i);
        } else if (count > 40) {
            list->Reset();
            model.clear();
        }
        Check("after step");
        // Stops at the first failing step and names the step and its kind, instead of piling up
        // failures from every later step.
        if (HasFatalFailure() || HasFailure())
            FAIL() << "step " << step << " kind " << kind;
    }
}

TEST(ValueListSort, LeavesOrderedListsSorted)
{
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> value(-500, 500);
    for (Order order : {Order::loAscending, Order::loDescending}) {
        TChartValueList list(nullptr, "X");
        list.SetOrder(order);
        for (int i = 0; i < 3000; ++i)
            list.InsertAt(list.Count(), value(rng));
        list.SortItems();
        for (int i = 1; i < list.Count(); ++i)
            ASSERT_LE(list.CompareItems(i - 1, i), 0) << "order " << order << " index " << i;
    }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Order, bool>> &info)
{
    static const char *const orderNames[] = {"None", "Ascending", "Descending"};
    // Gives names such as None, AscendingWithNaN or Descending.
    return std::string(orderNames[std::get<0>(info.param)]) + (std::get<1>(info.param) ? "WithNaN" : "");
}

INSTANTIATE_TEST_SUITE_P(Orders, ValueListModelTest,
                         testing::Combine(testing::Values(Order::loNone, Order::loAscending, Order::loDescending),
                                          testing::Bool()),
                         CaseName);

} // namespace
} // namespace kyr::test
