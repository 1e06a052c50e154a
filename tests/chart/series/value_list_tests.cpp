/*
 * Unit tests of TChartValueList, each building a list, changing it and reading items and figures
 * back. A list made with nullptr has no owner, while the OwnedListsTest fixture attaches two lists
 * to a FakeValueListOwner whose counters (swaps, repaints, refreshes, modified) show what the list
 * told its owner. Fill appends through InsertAt at the end, which keeps the given order even in an
 * ordered list, and ItemsOf copies the items out so that whole contents compare in one
 * expectation. The cases cover ordered insertion and its ties, block storage, incremental
 * statistics, search, sorting of an owner's lists together, change notifications and meta-object
 * properties.
 */
#include "fake_value_list_owner.h"

#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QVariant>
#include <gtest/gtest.h>

#include <vector>

namespace kyr::test {
namespace {

using Order = TChartListOrder;

// Copies the items by index, so the whole contents compare in one expectation.
std::vector<double> ItemsOf(const TChartValueList &list)
{
    std::vector<double> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list.Value(i));
    return items;
}

// InsertAt at Count() always appends, so the items keep this order whatever the list's order
// setting.
void Fill(TChartValueList &list, const std::vector<double> &values)
{
    for (double value : values)
        list.InsertAt(list.Count(), value);
}

// expectedIndex is both what InsertOrdered must return and where the value must sit in the before
// items.
struct InsertCase
{
    const char *name;
    Order order;
    std::vector<double> before;
    double value;
    int expectedIndex;
};

class InsertOrderedTest : public testing::TestWithParam<InsertCase>
{};

TEST_P(InsertOrderedTest, PlacesValueWhereOrderRequires)
{
    const InsertCase &c = GetParam();
    TChartValueList list(nullptr, "X");
    list.SetOrder(c.order);
    Fill(list, c.before);

    EXPECT_EQ(list.InsertOrdered(c.value), c.expectedIndex);

    std::vector<double> expected = c.before;
    // Building the expected contents this way also checks that no other item moved.
    expected.insert(expected.begin() + c.expectedIndex, c.value);
    EXPECT_EQ(ItemsOf(list), expected);
}

// Ties go after equal values: 2 into 1, 2, 2, 3 lands at index 3; without an order a value always
// appends, even -100 into 5, 1, 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertOrderedTest,
    testing::Values(InsertCase{"AscendingTieGoesAfterEqualValues", Order::loAscending, {1, 2, 2, 3}, 2, 3},
                    InsertCase{"AscendingSmallestGoesFirst", Order::loAscending, {1, 2, 2, 3}, 0, 0},
                    InsertCase{"AscendingLargestAppends", Order::loAscending, {1, 2, 2, 3}, 5, 4},
                    InsertCase{"AscendingEqualToLastAppends", Order::loAscending, {1, 2, 3}, 3, 3},
                    InsertCase{"AscendingIntoEmpty", Order::loAscending, {}, 7, 0},
                    InsertCase{"DescendingTieGoesAfterEqualValues", Order::loDescending, {3, 2, 2, 1}, 2, 3},
                    InsertCase{"DescendingLargestGoesFirst", Order::loDescending, {3, 2, 2, 1}, 4, 0},
                    InsertCase{"DescendingSmallestAppends", Order::loDescending, {3, 2, 2, 1}, 1, 4},
                    InsertCase{"NoneKeepsArrivalOrder", Order::loNone, {5, 1, 9}, 3, 3},
                    InsertCase{"NoneKeepsArrivalOrderForSmallValue", Order::loNone, {5, 1, 9}, -100, 3}),
    [](const testing::TestParamInfo<InsertCase> &info) { return std::string(info.param.name); });

// SetOrder does not reorder the items already held, yet the extremes are still the true ones.
TEST(ValueListOrder, SettingOrderKeepsItemsAndAppliesToLaterInsertions)
{
    TChartValueList list(nullptr, "X");
    Fill(list, {3, 1, 2});
    list.SetOrder(Order::loAscending);

    EXPECT_EQ(ItemsOf(list), (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(list.Lowest(), 1);
    EXPECT_EQ(list.Highest(), 3);

    // The search from the end stops at the first item not above the value.
    EXPECT_EQ(list.InsertOrdered(2.5), 3);
    // After the first insert the items are 3, 1, 2, 2.5; the search for 1.5 passes 2.5 and 2 and
    // stops at 1, so 1.5 goes in at index 2.
    EXPECT_EQ(list.InsertOrdered(1.5), 2);
    EXPECT_EQ(ItemsOf(list), (std::vector<double>{3, 1, 1.5, 2, 2.5}));
    EXPECT_EQ(list.Lowest(), 1);
    // Highest stays 3 although 3 is the first item, not the last.
    EXPECT_EQ(list.Highest(), 3);
}

// InsertAt ignores the order: 10 at index 1 gives 1, 10, 2, 3, whose last item 3 is not the
// highest, so the list must report 10.
TEST(ValueListOrder, OutOfOrderInsertAtStopsUsingTheEndsAsExtremes)
{
    TChartValueList list(nullptr, "X");
    list.SetOrder(Order::loAscending);
    Fill(list, {1, 2, 3});
    list.InsertAt(1, 10);
    EXPECT_EQ(list.Highest(), 10);
    EXPECT_EQ(list.Lowest(), 1);
    // Index 4 is the end, so -4 is appended after 3 and becomes the lowest although it is the last
    // item.
    list.InsertAt(4, -4);
    EXPECT_EQ(list.Lowest(), -4);
}

// No storage before the first item; then blocks of 1000, so the 1001st item raises capacity to
// 2000, and Reset frees everything.
TEST(ValueListStorage, GrowsInStepsOfOneThousandAndResetReleases)
{
    TChartValueList list(nullptr, "Y");
    EXPECT_EQ(list.Capacity(), 0);
    list.InsertOrdered(0);
    EXPECT_EQ(list.Capacity(), 1000);
    for (int i = 1; i < 1000; ++i)
        list.InsertOrdered(i);
    EXPECT_EQ(list.Capacity(), 1000);
    list.InsertOrdered(1000);
    EXPECT_EQ(list.Capacity(), 2000);
    EXPECT_EQ(list.Count(), 1001);

    list.Reset();
    EXPECT_EQ(list.Capacity(), 0);
    EXPECT_EQ(list.Count(), 0);
}

// 999 items, then 4001 rounds of appending one and dropping the first: the final items run 4001 to
// 4999 and capacity must stay at one block.
TEST(ValueListStorage, RollingWindowReusesTheStorage)
{
    TChartValueList list(nullptr, "X");
    list.SetOrder(Order::loAscending);
    for (int i = 0; i < 999; ++i)
        list.InsertOrdered(i);

    // Append one, drop the oldest, many times over: the block never grows.
    for (int i = 999; i < 5000; ++i) {
        list.InsertOrdered(i);
        list.RemoveAt(0);
        ASSERT_EQ(list.Capacity(), 1000);
    }
    ASSERT_EQ(list.Count(), 999);
    for (int i = 0; i < 999; ++i)
        ASSERT_EQ(list.Value(i), 4001 + i);
    EXPECT_EQ(list.Lowest(), 4001);
    EXPECT_EQ(list.Highest(), 4999);
}

TEST(ValueListStorage, InsertAndRemoveInTheMiddleKeepTheOtherItems)
{
    TChartValueList list(nullptr, "Y");
    Fill(list, {0, 1, 2, 3, 4, 5, 6, 7});
    list.RemoveAt(0); // leaves room at the front
    list.InsertAt(2, 20); // front half: moves towards the free room
    list.InsertAt(6, 60); // back half
    // Traced: 1..7, then 1, 2, 20, 3..7, then 60 before 6, then 2 and 60 removed.
    list.RemoveAt(1);
    list.RemoveAt(5);
    EXPECT_EQ(ItemsOf(list), (std::vector<double>{1, 20, 3, 4, 5, 6, 7}));
}

// spread is highest minus lowest in every case: 1 - (-2) = 3, and 0 when all items are equal.
struct StatsCase
{
    const char *name;
    std::vector<double> items;
    double lowest, highest, sum, absSum, spread;
};

class ValueListStatsTest : public testing::TestWithParam<StatsCase>
{};

TEST_P(ValueListStatsTest, ReportsFigures)
{
    const StatsCase &c = GetParam();
    TChartValueList list(nullptr, "Y");
    Fill(list, c.items);
    EXPECT_EQ(list.Lowest(), c.lowest);
    EXPECT_EQ(list.Highest(), c.highest);
    EXPECT_EQ(list.Sum(), c.sum);
    EXPECT_EQ(list.AbsSum(), c.absSum);
    EXPECT_EQ(list.Spread(), c.spread);
}

// An empty list reports zero for every figure.
INSTANTIATE_TEST_SUITE_P(Cases, ValueListStatsTest,
                         testing::Values(StatsCase{"Empty", {}, 0, 0, 0, 0, 0},
                                         StatsCase{"MixedSigns", {-2, 1}, -2, 1, -1, 3, 3},
                                         StatsCase{"Single", {4.5}, 4.5, 4.5, 4.5, 4.5, 0},
                                         StatsCase{"AllEqual", {7, 7, 7}, 7, 7, 21, 21, 0}),
                         [](const testing::TestParamInfo<StatsCase> &info) { return std::string(info.param.name); });

// Traced: 5, 6, 7 loses 5, leaving lowest 6 and sum 13; -1 inserted gives 6, -1, 7 with absSum 6 +
// 1 + 7 = 14; removing 7 makes 6 the highest.
TEST(ValueListStats, FollowInsertRemoveAndReset)
{
    TChartValueList list(nullptr, "Y");
    Fill(list, {5, 6, 7});
    EXPECT_EQ(list.Lowest(), 5);
    list.RemoveAt(0);
    EXPECT_EQ(ItemsOf(list), (std::vector<double>{6, 7}));
    EXPECT_EQ(list.Lowest(), 6);
    EXPECT_EQ(list.Sum(), 13);

    list.InsertAt(1, -1);
    EXPECT_EQ(list.Lowest(), -1);
    EXPECT_EQ(list.AbsSum(), 14);
    list.RemoveAt(2);
    EXPECT_EQ(list.Highest(), 6);

    list.Reset();
    EXPECT_EQ(list.Lowest(), 0);
    EXPECT_EQ(list.Highest(), 0);
    EXPECT_EQ(list.Sum(), 0);
    EXPECT_EQ(list.AbsSum(), 0);
}

// From 0, 3, 0, 3, 1 each removal drops one copy of an extreme while another copy remains, until
// only 3, 1 and then 1 are left.
TEST(ValueListStats, RemovingOneOfSeveralEqualExtremesKeepsIt)
{
    TChartValueList list(nullptr, "Y");
    Fill(list, {0, 3, 0, 3, 1});
    list.RemoveAt(0);
    list.RemoveAt(0);
    EXPECT_EQ(list.Lowest(), 0);
    EXPECT_EQ(list.Highest(), 3);
    list.RemoveAt(0);
    EXPECT_EQ(list.Lowest(), 1);
    list.RemoveAt(0);
    EXPECT_EQ(list.Highest(), 1);
}

// Matching is exact: 0.1 + 0.2 is not the double 0.3, so searching for 0.3 gives -1, and of the
// two 2s the first, at index 1, is found.
TEST(ValueListSearch, IndexOfValueFindsTheFirstExactMatch)
{
    TChartValueList list(nullptr, "Y");
    Fill(list, {4, 2, 2, 0.1 + 0.2});
    EXPECT_EQ(list.IndexOfValue(2), 1);
    EXPECT_EQ(list.IndexOfValue(4), 0);
    EXPECT_EQ(list.IndexOfValue(0.3), -1);
    EXPECT_EQ(list.IndexOfValue(9), -1);
    EXPECT_EQ(list.FirstItem(), 4);
    EXPECT_EQ(list.LastItem(), 0.1 + 0.2);
}

// Both lists register with the owner on construction; the fixture does not delete them, and
// owner.lists.Clear frees them as the first test shows.
class OwnedListsTest : public testing::Test
{
protected:
    FakeValueListOwner owner;
    TChartValueList *x = new TChartValueList(&owner, "X");
    TChartValueList *y = new TChartValueList(&owner, "Y");
};

TEST_F(OwnedListsTest, ListsJoinTheirOwnerInCreationOrderAndClearFreesThem)
{
    ASSERT_EQ(owner.lists.Count(), 2);
    EXPECT_EQ(owner.lists.At(0), x);
    EXPECT_EQ(owner.lists.At(1), y);
    EXPECT_EQ(x->Owner(), &owner);

    // QPointer turns null when the QObject it watches is destroyed, so deletion is seen without
    // touching freed memory.
    QPointer<TChartValueList> watchX(x);
    QPointer<TChartValueList> watchY(y);
    owner.lists.Clear();
    EXPECT_EQ(owner.lists.Count(), 0);
    EXPECT_TRUE(watchX.isNull());
    EXPECT_TRUE(watchY.isNull());
}

// Sorting x swaps y in step; the tied 3s carry 30 and 31, either may come first, hence the
// tolerance of 1; y's sum stays 50 + 30 + 90 + 10 + 31 + 70 + 0 = 281.
TEST_F(OwnedListsTest, SortMovesEveryListOfTheOwner)
{
    x->SetOrder(Order::loAscending);
    Fill(*x, {5, 3, 9, 1, 3, 7, 0});
    Fill(*y, {50, 30, 90, 10, 31, 70, 0});

    x->SortItems();

    EXPECT_EQ(ItemsOf(*x), (std::vector<double>{0, 1, 3, 3, 5, 7, 9}));
    for (int i = 0; i < x->Count(); ++i)
        EXPECT_NEAR(y->Value(i), x->Value(i) * 10, 1.0) << i;
    EXPECT_GT(owner.swaps, 0);
    EXPECT_EQ(x->Lowest(), 0);
    EXPECT_EQ(x->Highest(), 9);
    EXPECT_EQ(y->Sum(), 281);
}

TEST_F(OwnedListsTest, DescendingSortAndUnorderedSort)
{
    x->SetOrder(Order::loDescending);
    Fill(*x, {2, 8, 4, 6});
    Fill(*y, {2, 8, 4, 6});
    x->SortItems();
    EXPECT_EQ(ItemsOf(*x), (std::vector<double>{8, 6, 4, 2}));
    EXPECT_EQ(ItemsOf(*y), ItemsOf(*x));

    const int swaps = owner.swaps;
    y->SortItems(); // loNone: nothing happens
    EXPECT_EQ(owner.swaps, swaps);
}

TEST_F(OwnedListsTest, CompareItemsFollowsOrder)
{
    Fill(*x, {1, 2, 2});
    // CompareItems gives -1, 0 or 1, and a descending order flips its sign.
    EXPECT_EQ(x->CompareItems(0, 1), -1);
    EXPECT_EQ(x->CompareItems(1, 2), 0);
    EXPECT_EQ(x->CompareItems(2, 0), 1);
    x->SetOrder(Order::loDescending);
    EXPECT_EQ(x->CompareItems(0, 1), 1);
    EXPECT_EQ(x->CompareItems(2, 0), -1);
}

// A repeated value must not notify again; SetOrder notifies neither way; CopySettings takes
// DateTime, Order and ValueSource but keeps the name and items.
TEST_F(OwnedListsTest, SettersNotifyTheOwnerOnlyOnRealChanges)
{
    x->SetDateTime(true);
    x->SetDateTime(true);
    EXPECT_EQ(owner.repaints, 1);

    x->SetValueSource("Time");
    x->SetValueSource("Time");
    EXPECT_EQ(owner.refreshes, 1);

    x->SetOrder(Order::loDescending);
    EXPECT_EQ(owner.repaints, 1);
    EXPECT_EQ(owner.refreshes, 1);

    Fill(*y, {1, 2});
    y->CopySettings(*x);
    EXPECT_TRUE(y->DateTime());
    EXPECT_EQ(y->Order(), Order::loDescending);
    EXPECT_EQ(y->ValueSource(), "Time");
    EXPECT_EQ(y->Name(), "Y");
    EXPECT_EQ(ItemsOf(*y), (std::vector<double>{1, 2}));
}

// Renumber and SwapItems each count once in owner.modified, and the statistics follow the new
// items.
TEST_F(OwnedListsTest, RenumberAndSwapRewriteItemsAndTellTheOwner)
{
    Fill(*y, {9, -3, 4});
    y->Renumber();
    EXPECT_EQ(ItemsOf(*y), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(y->Lowest(), 0);
    EXPECT_EQ(y->Sum(), 3);
    EXPECT_EQ(owner.modified, 1);

    y->SwapItems(0, 2);
    EXPECT_EQ(ItemsOf(*y), (std::vector<double>{2, 1, 0}));
    EXPECT_EQ(owner.modified, 2);
    EXPECT_EQ(y->Highest(), 2);
}

// Order is an enum property, so the meta-object can turn its values into names.
TEST(ValueListProperties, ArePublishedThroughTheMetaObject)
{
    TChartValueList list(nullptr, "X");
    EXPECT_TRUE(list.setProperty("Order", QVariant::fromValue(Order::loAscending)));
    EXPECT_TRUE(list.setProperty("DateTime", true));
    EXPECT_EQ(list.Order(), Order::loAscending);
    EXPECT_TRUE(list.DateTime());
    EXPECT_EQ(list.property("Name").toString(), "X");
    const QMetaProperty order = list.metaObject()->property(list.metaObject()->indexOfProperty("Order"));
    ASSERT_TRUE(order.isEnumType());
    EXPECT_STREQ(order.enumerator().valueToKey(Order::loDescending), "loDescending");
}

} // namespace
} // namespace kyr::test
