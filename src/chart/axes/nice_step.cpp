#include "chart/axes/nice_step.h"

#include <cmath>

namespace kyr {

double NextNiceStep(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return x;
    // The decade is scaled by multiplying with 0.1 rather than dividing by 10, on the way in
    // and on the way out, so the steps come out exactly as the label values are stepped.
    if (x >= 10)
        return 10 * NextNiceStep(x * 0.1);
    if (x < 1)
        return NextNiceStep(x * 10) * 0.1;
    if (x < 2)
        return 2;
    if (x < 5)
        return 5;
    return 10;
}

} // namespace kyr
