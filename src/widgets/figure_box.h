#pragma once

#include "widgets/figure_enums.h"

#include <QSize>

namespace kyr {

// The box a figure is drawn in, in the control's coordinates: inset by half the pen width so
// that a thick outline stays inside the control, and made square for the square kinds. The
// fractions are the steps the figures are built from; all divisions cut toward zero.
struct FigureBox
{
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int S = 0; // the smaller of W and H
    int W2 = 0, W3 = 0, W4 = 0, W8 = 0, W16 = 0;
    int H2 = 0, H3 = 0, H4 = 0, H8 = 0, H16 = 0;

    // The last column and row of the box.
    int R() const { return X + W - 1; }
    int B() const { return Y + H - 1; }

    // The same box with columns and rows swapped, for building a figure turned by a quarter.
    FigureBox Transposed() const;
};

FigureBox ShapeBox(QSize controlSize, int penWidth, TFigureKind kind);

} // namespace kyr
