/*
 * Computes gradient step colours. GradientEndsFor chooses which colour is step 0, and
 * GradientStepColour interpolates each channel from there towards the other end.
 */
#include "widgets/gradient_colour.h"

#include <cstdint>
#include <cstdlib>

namespace kyr {

namespace {

int RoundedQuotient(std::int64_t numerator, std::int64_t denominator)
{
    // Rounds the magnitude and then restores the sign, so halves go away from zero; the
    // denominator must be positive. For example, -7/2 gives (7 + 1) / 2 = 4, returned as -4.
    const std::int64_t magnitude = (std::llabs(numerator) + denominator / 2) / denominator;
    return int(numerator < 0 ? -magnitude : magnitude);
}

int StepChannel(int start, int end, int i, int n)
{
    // For example, start 0, end 255, i 1, n 2 gives 255/2 rounded to 128.
    return (start + RoundedQuotient(std::int64_t(end - start) * i, n)) & 0xFF;
}

} // namespace

GradientEnds GradientEndsFor(TFillDirection direction, QRgb brushColour, QRgb gradientColour)
{
    const bool fromGradientColour
        = direction == fdDown || direction == fdRight || direction == fdRectOut || direction == fdCircOut;
    return fromGradientColour ? GradientEnds{gradientColour, brushColour} : GradientEnds{brushColour, gradientColour};
}

QRgb GradientStepColour(const GradientEnds &ends, int i, int n)
{
    if (n == 0)
        return ends.Start;
    return qRgb(StepChannel(qRed(ends.Start), qRed(ends.End), i, n),
                StepChannel(qGreen(ends.Start), qGreen(ends.End), i, n),
                StepChannel(qBlue(ends.Start), qBlue(ends.End), i, n));
}

} // namespace kyr
