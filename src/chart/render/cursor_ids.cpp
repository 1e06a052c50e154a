/*
 * Turns a chart cursor id into a Qt cursor by a linear search through a fixed table of id and
 * shape pairs.
 */
#include "chart/render/cursor_ids.h"

#include <array>
#include <utility>

namespace kyr {

QCursor CursorOf(int cursorId)
{
    // Several ids share one Qt shape: both drag ids, both wait ids and both forbidden ids.
    // crDefault has no entry.
    static constexpr std::array<std::pair<int, Qt::CursorShape>, 21> Shapes{{
        {crNone, Qt::BlankCursor},         {crArrow, Qt::ArrowCursor},
        {crCross, Qt::CrossCursor},        {crIBeam, Qt::IBeamCursor},
        {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},
        {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeWE, Qt::SizeHorCursor},
        {crUpArrow, Qt::UpArrowCursor},    {crHourGlass, Qt::WaitCursor},
        {crDrag, Qt::DragCopyCursor},      {crNoDrop, Qt::ForbiddenCursor},
        {crHSplit, Qt::SplitHCursor},      {crVSplit, Qt::SplitVCursor},
        {crMultiDrag, Qt::DragCopyCursor}, {crSQLWait, Qt::WaitCursor},
        {crNo, Qt::ForbiddenCursor},       {crAppStart, Qt::BusyCursor},
        {crHelp, Qt::WhatsThisCursor},     {crHandPoint, Qt::PointingHandCursor},
        {crSizeAll, Qt::SizeAllCursor},
    }};
    // Each id appears once in the table, so at most one entry can match.
    for (const auto &[id, shape] : Shapes)
        if (id == cursorId)
            return QCursor(shape);
    // crDefault, and any id outside the table such as -5, falls back to the arrow.
    return QCursor(Qt::ArrowCursor);
}

} // namespace kyr
