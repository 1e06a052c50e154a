#include "widgets/gradient_nested.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kyr {

namespace {

struct Span
{
    int first = 0;
    int last = 0;

    bool IsEmpty() const { return first >= last; }
};

// A figure's span on each row. Every shape is a box whose left and right edges curve in above
// `upperCentre` and below `lowerCentre` along ellipses with radii rx, ry: an oval's curves meet in
// its middle row, a rounded box's corners are a quarter of its size, a plain box has none.
class RowSpans
{
public:
    explicit RowSpans(const StepFigure &figure)
        : m_left(figure.left)
        , m_right(figure.right)
        , m_top(figure.top)
        , m_bottom(figure.bottom)
    {
        const int width = figure.right - figure.left;
        const int height = figure.bottom - figure.top;
        switch (figure.shape) {
        case StepFigure::Box:
            SetCurves(0, 0);
            break;
        case StepFigure::RoundBox:
            SetCurves(width / 4 / 2.0, height / 4 / 2.0);
            break;
        case StepFigure::Oval:
            SetCurves(width / 2.0, height / 2.0);
            break;
        }
    }

    Span On(int row) const
    {
        const double y = row + 0.5;
        if (m_right <= m_left || y <= m_top || y >= m_bottom)
            return {};
        const double intoCurve = std::max({m_upperCentre - y, y - m_lowerCentre, 0.0}) * m_inverseRy;
        const double inset = intoCurve > 0 ? m_rx - m_rx * std::sqrt(std::max(1 - intoCurve * intoCurve, 0.0)) : 0;
        // The columns whose centres lie inside.
        return {int(std::ceil(m_left + inset - 0.5)), int(std::floor(m_right - inset - 0.5)) + 1};
    }

private:
    void SetCurves(double rx, double ry)
    {
        m_rx = rx;
        m_inverseRy = ry > 0 ? 1 / ry : 0;
        m_upperCentre = m_top + ry;
        m_lowerCentre = m_bottom - ry;
    }

    double m_left;
    double m_right;
    double m_top;
    double m_bottom;
    double m_rx = 0;
    double m_inverseRy = 0;
    double m_upperCentre = 0;
    double m_lowerCentre = 0;
};

struct VisibleFigure
{
    int step;
    RowSpans spans;
};

// The figures from the last to the first, leaving out those hidden under the same figure one
// step later.
std::vector<VisibleFigure> LastToFirst(FigureOfStep figureOf, QSize size)
{
    std::array<StepFigure, 256> figures;
    for (int i = 0; i < int(figures.size()); ++i)
        figures[std::size_t(i)] = figureOf(i, size);
    std::vector<VisibleFigure> visible;
    for (int step = int(figures.size()) - 1; step >= 0; --step) {
        const std::size_t i = std::size_t(step);
        if (i + 1 == figures.size() || !(figures[i] == figures[i + 1]))
            visible.push_back({step, RowSpans(figures[i])});
    }
    return visible;
}

} // namespace

void PaintNested(GradientSteps &steps, FigureOfStep figureOf)
{
    const std::vector<VisibleFigure> figures = LastToFirst(figureOf, QSize(steps.Width(), steps.Height()));
    for (int row = 0; row < steps.Height(); ++row) {
        Span covered;
        for (const VisibleFigure &figure : figures) {
            const Span span = figure.spans.On(row);
            if (span.IsEmpty())
                continue;
            if (covered.IsEmpty() || span.last < covered.first || span.first > covered.last) {
                // Apart from the columns painted so far: painted whole, and the next figure
                // round both paints the gap between them.
                steps.Raise(row, span.first, span.last, figure.step);
                if (covered.IsEmpty())
                    covered = span;
                continue;
            }
            steps.Raise(row, span.first, covered.first, figure.step);
            steps.Raise(row, covered.last, span.last, figure.step);
            covered = {std::min(covered.first, span.first), std::max(covered.last, span.last)};
        }
    }
}

} // namespace kyr
