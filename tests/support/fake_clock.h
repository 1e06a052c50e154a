#pragma once

#include "platform/date_time.h"

namespace kyr::test {

// A clock that shows whatever time the test sets.
class FakeClock : public Clock
{
public:
    TDateTime Now() const override { return now; }

    void Set(int year, int month, int day, int hour, int minute, int second)
    {
        now = CombineDateTime(EncodeDate(year, month, day), EncodeTime(hour, minute, second, 0));
    }

    TDateTime now = 0;
};

} // namespace kyr::test
