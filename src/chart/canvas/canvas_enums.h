#pragma once

#include <QObject>

// The enumerations of the drawing surface and its style objects. They live in a namespace of their
// own because a namespace can carry only one meta-object, and are brought into kyr below.
namespace kyr::canvas_enums {
Q_NAMESPACE

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
Q_ENUM_NS(TPenStyle)

// Raster operations of a pen (and the fills drawn while it is selected) over the destination.
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
Q_ENUM_NS(TPenMode)

enum TPenEndStyle { esRound, esSquare, esFlat };
Q_ENUM_NS(TPenEndStyle)

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
Q_ENUM_NS(TBrushStyle)

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TGradientDirection {
    gdTopBottom,
    gdBottomTop,
    gdLeftRight,
    gdRightLeft,
    gdFromCenter,
    gdFromTopLeft,
    gdFromBottomLeft
};
Q_ENUM_NS(TGradientDirection)

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
Q_ENUM_NS(TBevelCut)

enum TChartObjectShapeStyle { fosRectangle, fosRoundRectangle };
Q_ENUM_NS(TChartObjectShapeStyle)

// Text alignment codes: one horizontal part plus one vertical part.
enum TTextAlign { taLeft = 0, taRight = 2, taCenter = 6, taTop = 0, taBottom = 8, taBaseline = 24 };

enum TBackgroundMode { bkTransparent = 1, bkOpaque = 2 };

} // namespace kyr::canvas_enums

Q_DECLARE_OPERATORS_FOR_FLAGS(kyr::canvas_enums::TFontStyles)

namespace kyr {
using namespace canvas_enums;
}
