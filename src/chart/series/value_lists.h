#pragma once

#include <memory>
#include <vector>

namespace kyr {

class TChartValueList;

// The value lists of one series, in creation order: X, Y, then any extra lists.
// The container owns its lists; a list joins it when it is constructed.
class TChartValueLists
{
public:
    TChartValueLists() = default;
    TChartValueLists(const TChartValueLists &) = delete;
    TChartValueLists &operator=(const TChartValueLists &) = delete;
    ~TChartValueLists();

    int Count() const { return static_cast<int>(m_lists.size()); }
    TChartValueList *At(int index) const { return m_lists[static_cast<std::size_t>(index)].get(); }
    auto begin() const { return m_lists.begin(); }
    auto end() const { return m_lists.end(); }

    // Frees every list.
    void Clear();

private:
    friend class TChartValueList;
    void Adopt(TChartValueList *list);

    std::vector<std::unique_ptr<TChartValueList>> m_lists;
};

} // namespace kyr
