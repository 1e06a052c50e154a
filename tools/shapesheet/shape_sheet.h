#pragma once

#include <QImage>

namespace kyr::tools {

// One sheet showing the shape control's every figure, every gradient pattern on a rectangle and
// on an ellipse, and its kinds of caption, each control on a grey patch as large as the control,
// so that anything drawn outside its bounds would show.
QImage ShapeSheet();

} // namespace kyr::tools
