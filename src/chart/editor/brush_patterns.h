#pragma once

#include "chart/canvas/color.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kyr {

class TChartBrush;

// The fills the pattern editor offers, in its order: the eight styles of TBrushStyle ("Solid" to
// "Diagonal Cross"), then twelve dot and fine hatch patterns ("Fill 80%" to "Diag. Cross small")
// that a brush carries as a one-bit 8 x 8 picture in its Image.
inline constexpr int BrushPatternCount = 20;

QString BrushPatternName(int index);
// The picture of a pattern (8 to 19); null for the brush styles (0 to 7).
QImage BrushPatternImage(int index);
// The entry `brush` shows: its Style without an Image, the pattern its Image is, or -1 for any
// other picture.
int BrushPatternOf(const TChartBrush &brush);
// Sets `brush` to entry `index`: a style clears the Image, a pattern sets it (with a solid Style).
void ApplyBrushPattern(TChartBrush &brush, int index);
// A sample of entry `index` in `color` on white, framed, for the editor's list.
QImage BrushPatternSample(int index, TColor color, QSize size);

} // namespace kyr
