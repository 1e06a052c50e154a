#pragma once

namespace kyr {

class TChartValueLists;

// What a value list needs from the series that owns it.
class TValueListOwner
{
public:
    virtual TChartValueLists &ValueLists() = 0;
    // Exchanges point a and point b in every list of the owner (and their colours and labels).
    virtual void SwapPoints(int a, int b) = 0;
    // The items of a list were rewritten in place (swap, renumber).
    virtual void ValuesModified() = 0;
    virtual void RequestRepaint() = 0;
    // A list's ValueSource changed: fill the owner again from its data source.
    virtual void RefreshFromDataSource() = 0;

protected:
    ~TValueListOwner() = default;
};

} // namespace kyr
