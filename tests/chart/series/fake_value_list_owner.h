#pragma once

#include "chart/series/value_list.h"
#include "chart/series/value_list_owner.h"
#include "chart/series/value_lists.h"

namespace kyr::test {

// Records what its value lists ask of it; swapping points swaps every list.
class FakeValueListOwner : public TValueListOwner
{
public:
    TChartValueLists &ValueLists() override { return lists; }
    void SwapPoints(int a, int b) override
    {
        ++swaps;
        for (const auto &list : lists)
            list->SwapItems(a, b);
    }
    void ValuesModified() override { ++modified; }
    void RequestRepaint() override { ++repaints; }
    void RefreshFromDataSource() override { ++refreshes; }

    TChartValueLists lists;
    int swaps = 0;
    int modified = 0;
    int repaints = 0;
    int refreshes = 0;
};

} // namespace kyr::test
