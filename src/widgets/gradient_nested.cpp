#include "widgets/gradient_nested.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kyr {

namespace {

struct Span
{
    int first = 0;
    int last = 0;

    bool IsEmpty() const { return first >= last; }
};

// The columns whose centres lie between `low` and `high`.
Span CentresBetween(double low, double high)
{
    return {int(std::ceil(low - 0.5)), int(std::floor(high - 0.5)) + 1};
}

// How far the edge of an ellipse with radii rx, ry lies inside its box, `dy` from its centre row.
double EllipseInset(double rx, double ry, double dy)
{
    const double t = dy / ry;
    return t >= 1 ? rx : rx - rx * std::sqrt(1 - t * t);
}

Span SpanOnRow(const StepFigure &figure, int row)
{
    const double y = row + 0.5;
    if (figure.right <= figure.left || y <= figure.top || y >= figure.bottom)
        return {};
    switch (figure.shape) {
    case StepFigure::Box:
        return {figure.left, figure.right};
    case StepFigure::Oval: {
        const double rx = (figure.right - figure.left) / 2.0;
        const double ry = (figure.bottom - figure.top) / 2.0;
        const double inset = EllipseInset(rx, ry, std::abs(y - (figure.top + ry)));
        return CentresBetween(figure.left + inset, figure.right - inset);
    }
    case StepFigure::RoundBox: {
        const double rx = (figure.right - figure.left) / 4 / 2.0;
        const double ry = (figure.bottom - figure.top) / 4 / 2.0;
        const double intoCorner = std::max(figure.top + ry - y, y - (figure.bottom - ry));
        const double inset = intoCorner > 0 && ry > 0 ? EllipseInset(rx, ry, intoCorner) : 0;
        return CentresBetween(figure.left + inset, figure.right - inset);
    }
    }
    return {};
}

} // namespace

void PaintNested(GradientSteps &steps, FigureOfStep figureOf)
{
    std::array<StepFigure, 256> figures;
    const QSize size(steps.Width(), steps.Height());
    for (int i = 0; i < int(figures.size()); ++i)
        figures[std::size_t(i)] = figureOf(i, size);
    for (int row = 0; row < steps.Height(); ++row) {
        Span covered;
        for (int step = int(figures.size()) - 1; step >= 0; --step) {
            if (step + 1 < int(figures.size()) && figures[std::size_t(step)] == figures[std::size_t(step) + 1])
                continue; // hidden under the same figure one step later
            const Span span = SpanOnRow(figures[std::size_t(step)], row);
            if (span.IsEmpty())
                continue;
            if (covered.IsEmpty() || span.last < covered.first || span.first > covered.last) {
                // Apart from the columns painted so far: painted whole, and the next figure
                // round both paints the gap between them.
                steps.Raise(row, span.first, span.last, step);
                if (covered.IsEmpty())
                    covered = span;
                continue;
            }
            steps.Raise(row, span.first, covered.first, step);
            steps.Raise(row, covered.last, span.last, step);
            covered = {std::min(covered.first, span.first), std::max(covered.last, span.last)};
        }
    }
}

} // namespace kyr
