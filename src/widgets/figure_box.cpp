/*
 * Computes the box a figure is drawn in from the control size, pen width and figure kind, with its
 * fractions precomputed; Transposed swaps every horizontal member with its vertical one.
 */
#include "widgets/figure_box.h"

#include <algorithm>

namespace kyr {

namespace {

bool IsSquareKind(TFigureKind kind)
{
    return kind == fkSquare || kind == fkRoundSquare || kind == fkCircle;
}

} // namespace

FigureBox ShapeBox(QSize controlSize, int penWidth, TFigureKind kind)
{
    FigureBox box;
    box.X = penWidth / 2;
    box.Y = penWidth / 2;
    // A pen of width 0 still draws a one-pixel outline: the box must not grow past the control.
    const int shrink = penWidth == 0 ? 1 : 0;
    // Control 100x60 with pen 4: X = Y = 2, W = 97, H = 57; a square kind then moves X to 22 and
    // makes W 57.
    box.W = controlSize.width() - penWidth + 1 - shrink;
    box.H = controlSize.height() - penWidth + 1 - shrink;
    box.S = std::min(box.W, box.H);
    if (IsSquareKind(kind)) {
        box.X += (box.W - box.S) / 2;
        box.Y += (box.H - box.S) / 2;
        box.W = box.S;
        box.H = box.S;
    }
    box.W2 = box.W / 2;
    box.W3 = box.W / 3;
    box.W4 = box.W / 4;
    box.W8 = box.W / 8;
    box.W16 = box.W / 16;
    box.H2 = box.H / 2;
    box.H3 = box.H / 3;
    box.H4 = box.H / 4;
    box.H8 = box.H / 8;
    box.H16 = box.H / 16;
    return box;
}

FigureBox FigureBox::Transposed() const
{
    return {Y, X, H, W, S, H2, H3, H4, H8, H16, W2, W3, W4, W8, W16};
}

} // namespace kyr
