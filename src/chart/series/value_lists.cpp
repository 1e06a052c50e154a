/*
 * Stores each adopted list in a unique_ptr, so Clear and destruction delete every list.
 */
#include "chart/series/value_lists.h"

#include "chart/series/value_list.h"

namespace kyr {

TChartValueLists::~TChartValueLists() = default;

void TChartValueLists::Clear()
{
    m_lists.clear();
}

void TChartValueLists::Adopt(TChartValueList *list)
{
    m_lists.emplace_back(list);
}

} // namespace kyr
