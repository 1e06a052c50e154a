#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace kyr {

// Which step of a gradient pattern each pixel of the control ends up with. The steps of a
// pattern are painted in order, later over earlier, so a pixel shows the highest step that
// covers it; Raise keeps exactly that, whatever order the steps are entered in.
class GradientSteps
{
public:
    // Starts a pattern over a control of `size` with nothing painted. `lastStep` is the step that
    // has the end colour (n of GradientStepColour). The storage is kept from one pattern to the next.
    void Reset(QSize size, int lastStep);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int LastStep() const { return m_lastStep; }

    // The steps along a row, -1 where the pattern paints nothing.
    const int *Row(int y) const { return m_steps.data() + std::size_t(y) * m_width; }

    // Paints `step` over the columns [first, last) of `row`; parts outside the control are left out.
    void Raise(int row, int first, int last, int step);
    void Raise(const QRect &area, int step);

private:
    int m_width = 0;
    int m_height = 0;
    int m_lastStep = 0;
    std::vector<int> m_steps;
};

} // namespace kyr
