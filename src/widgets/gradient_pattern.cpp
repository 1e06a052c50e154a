#include "widgets/gradient_pattern.h"

#include "widgets/gradient_nested.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kyr {

namespace {

// Most patterns run through 256 steps, 0 to 255.
constexpr int kLastStep = 255;

// a * b / c cut toward zero, and rounded to the nearest integer; all three are not negative.
int Share(int a, int b, int c)
{
    return int(std::int64_t(a) * b / c);
}

int RoundedShare(int a, int b, int c)
{
    return int((std::int64_t(a) * b + c / 2) / c);
}

QRect Edges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

// fdUp to fdRight: 256 bands across the control, band i from i * length / 256 to
// (i + 1) * length / 256, rounded.
void Bands(QSize size, Qt::Orientation bands, GradientSteps &steps)
{
    steps.Reset(size, kLastStep);
    const int length = bands == Qt::Horizontal ? size.height() : size.width();
    for (int i = 0; i <= kLastStep; ++i) {
        const int from = RoundedShare(i, length, kLastStep + 1);
        const int to = RoundedShare(i + 1, length, kLastStep + 1);
        steps.Raise(bands == Qt::Horizontal ? Edges(0, from, size.width(), to) : Edges(from, 0, to, size.height()), i);
    }
}

// fdHorizCenter, fdVertCenter: one-pixel lines from both edges in towards the centre line, step
// i on line i from either edge; the centre line has the end colour.
void CentreLines(QSize size, Qt::Orientation lines, GradientSteps &steps)
{
    const int length = lines == Qt::Vertical ? size.width() : size.height();
    steps.Reset(size, length / 2);
    for (int i = 0; i <= length / 2; ++i) {
        for (const int line : {i, length - 1 - i}) {
            steps.Raise(lines == Qt::Vertical ? Edges(line, 0, line + 1, size.height())
                                              : Edges(0, line, size.width(), line + 1),
                        i);
        }
    }
}

enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };

// fdNWSE to fdSWNE: 255 diagonal bands from the `start` corner, band i covering the pixels
// whose distance x + y from that corner lies from i * (W + H) / 255 up to (i + 1) * (W + H) / 255.
// The bands tile the whole control, its corners included.
void Diagonals(QSize size, Corner start, GradientSteps &steps)
{
    const int w = size.width();
    const int h = size.height();
    steps.Reset(size, kLastStep);
    std::vector<int> bandAt(std::size_t(std::max(w + h - 1, 0)));
    int band = 0;
    for (int distance = 0; distance < int(bandAt.size()); ++distance) {
        while (band < kLastStep - 1 && Share(band + 1, w + h, kLastStep) <= distance)
            ++band;
        bandAt[std::size_t(distance)] = band;
    }
    const bool fromRight = start == Corner::TopRight || start == Corner::BottomRight;
    const bool fromBottom = start == Corner::BottomLeft || start == Corner::BottomRight;
    for (int y = 0; y < h; ++y) {
        const int down = fromBottom ? h - 1 - y : y;
        for (int x = 0; x < w; ++x)
            steps.Raise(y, x, x + 1, bandAt[std::size_t((fromRight ? w - 1 - x : x) + down)]);
    }
}

// fdUpDown, fdLeftRight: one half banded from one end, the other half from the other end; each
// of the 256 bands is 1/255 of the length, so the last one falls outside the control.
void HalfBands(QSize size, Qt::Orientation bands, GradientSteps &steps)
{
    const int w = size.width();
    const int h = size.height();
    steps.Reset(size, kLastStep);
    for (int i = 0; i <= kLastStep; ++i) {
        if (bands == Qt::Horizontal) {
            const int from = Share(i, h, kLastStep);
            const int to = Share(i + 1, h, kLastStep);
            steps.Raise(Edges(0, from, w / 2 + 1, to), i);
            steps.Raise(Edges(w / 2, h - to, w, h - from), i);
        } else {
            const int from = Share(i, w, kLastStep);
            const int to = Share(i + 1, w, kLastStep);
            steps.Raise(Edges(from, 0, to, h / 2 + 1), i);
            steps.Raise(Edges(w - to, h / 2, w - from, h), i);
        }
    }
}

// The patterns of shrinking figures, figure i painted as step i.

// fdRectOut, fdRectIn, fdCircOut, fdCircIn: in by (i + 1) / 510 of the size on every side,
// reaching two pixels past the right and bottom edges.
template <StepFigure::Shape shape>
StepFigure Shrinking(int i, QSize s)
{
    const int dx = Share(i + 1, s.width(), 510);
    const int dy = Share(i + 1, s.height(), 510);
    return {shape, dx, dy, s.width() + 2 - dx, s.height() + 2 - dy};
}

// fdRCMix, fdRCModulo: in by i / 510 of the size on every side; step 0 has square corners. (The
// bottom edge is exclusive like the right one, so the last row is painted like the last column.)
StepFigure Rounded(StepFigure::Shape shape, int i, QSize s)
{
    const int dx = Share(i, s.width(), 510);
    const int dy = Share(i, s.height(), 510);
    return {i == 0 ? StepFigure::Box : shape, dx, dy, s.width() - dx, s.height() - dy};
}

StepFigure RoundedThenOval(int i, QSize s)
{
    return Rounded(i < 63 ? StepFigure::RoundBox : StepFigure::Oval, i, s);
}

StepFigure RoundedOvalByTens(int i, QSize s)
{
    return Rounded(i / 10 % 2 ? StepFigure::Oval : StepFigure::RoundBox, i, s);
}

// fdQuatro, fdDuo: boxes shrinking inside each part, by i / 1020 of the width and of the height
// (i / 510 of the height in a half, which runs the full height). The left parts reach to
// W div 2 + 1 and the right ones start at W div 2 - 1, the top and bottom parts likewise.
enum class Part { Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

template <Part part>
StepFigure InPart(int i, QSize s)
{
    const int w = s.width();
    const int h = s.height();
    const bool half = part == Part::Left || part == Part::Right;
    const bool right = part == Part::Right || part == Part::TopRight || part == Part::BottomRight;
    const bool bottom = part == Part::BottomLeft || part == Part::BottomRight;
    const int dx = Share(i, w, 1020);
    const int dy = Share(i, h, half ? 510 : 1020);
    const int left = right ? w / 2 - 1 : 0;
    const int top = bottom ? h / 2 - 1 : 0;
    const int partRight = right ? w : w / 2 + 1;
    const int partBottom = half || bottom ? h : h / 2 + 1;
    return {StepFigure::Box, left + dx, top + dy, partRight - dx, partBottom - dy};
}

// The U and L bands: box i keeps the control's open sides and is cut in by i steps from the
// others, so band i is the U or L between box i and box i + 1. A U's base is one 255th of the
// length thick at each step, its arms one 510th; an L's arms one 255th.
StepFigure URight(int i, QSize s)
{
    const int arm = Share(i, s.height(), 510);
    return {StepFigure::Box, Share(i, s.width(), 255), arm, s.width(), s.height() - arm};
}

StepFigure ULeft(int i, QSize s)
{
    const int arm = Share(i, s.height(), 510);
    return {StepFigure::Box, 0, arm, s.width() - Share(i, s.width(), 255), s.height() - arm};
}

StepFigure UUp(int i, QSize s)
{
    const int arm = Share(i, s.width(), 510);
    return {StepFigure::Box, arm, 0, s.width() - arm, s.height() - Share(i, s.height(), 255)};
}

StepFigure UDown(int i, QSize s)
{
    const int arm = Share(i, s.width(), 510);
    return {StepFigure::Box, arm, Share(i, s.height(), 255), s.width() - arm, s.height()};
}

StepFigure LNorthEast(int i, QSize s)
{
    return {StepFigure::Box, Share(i, s.width(), 255), 0, s.width(), s.height() - Share(i, s.height(), 255)};
}

StepFigure LNorthWest(int i, QSize s)
{
    return {StepFigure::Box, 0, 0, s.width() - Share(i, s.width(), 255), s.height() - Share(i, s.height(), 255)};
}

void Nested(QSize size, std::initializer_list<FigureOfStep> parts, GradientSteps &steps)
{
    steps.Reset(size, kLastStep);
    for (const FigureOfStep part : parts)
        PaintNested(steps, part);
}

} // namespace

void PaintGradientPattern(TFillDirection direction, QSize size, GradientSteps &steps)
{
    switch (direction) {
    case fdUp:
    case fdDown:
        return Bands(size, Qt::Horizontal, steps);
    case fdLeft:
    case fdRight:
        return Bands(size, Qt::Vertical, steps);
    case fdRectOut:
    case fdRectIn:
        return Nested(size, {Shrinking<StepFigure::Box>}, steps);
    case fdHorizCenter:
        return CentreLines(size, Qt::Vertical, steps);
    case fdVertCenter:
        return CentreLines(size, Qt::Horizontal, steps);
    case fdCircOut:
    case fdCircIn:
        return Nested(size, {Shrinking<StepFigure::Oval>}, steps);
    case fdNWSE:
        return Diagonals(size, Corner::TopLeft, steps);
    case fdNESW:
        return Diagonals(size, Corner::TopRight, steps);
    case fdSENW:
        return Diagonals(size, Corner::BottomRight, steps);
    case fdSWNE:
        return Diagonals(size, Corner::BottomLeft, steps);
    case fdUright:
        return Nested(size, {URight}, steps);
    case fdULeft:
        return Nested(size, {ULeft}, steps);
    case fdUUp:
        return Nested(size, {UUp}, steps);
    case fdUDown:
        return Nested(size, {UDown}, steps);
    case fdRCMix:
        return Nested(size, {RoundedThenOval}, steps);
    case fdRCModulo:
        return Nested(size, {RoundedOvalByTens}, steps);
    case fdQuatro:
        return Nested(
            size, {InPart<Part::TopLeft>, InPart<Part::TopRight>, InPart<Part::BottomLeft>, InPart<Part::BottomRight>},
            steps);
    case fdDuo:
        return Nested(size, {InPart<Part::Left>, InPart<Part::Right>}, steps);
    case fdLNE:
        return Nested(size, {LNorthEast}, steps);
    case fdLNW:
        return Nested(size, {LNorthWest}, steps);
    case fdUpDown:
        return HalfBands(size, Qt::Horizontal, steps);
    case fdLeftRight:
        return HalfBands(size, Qt::Vertical, steps);
    }
    steps.Reset(size, kLastStep);
}

} // namespace kyr
