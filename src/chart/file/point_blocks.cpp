/*
 * Writes, reads and applies the block of points that follows the component stream for each series
 * in a native chart file. WritePointBlock takes the content flags from SeriesContentFlags and
 * writes, for each point, only the fields those flags select. ReadPointBlock reads the same fields
 * back into a TPointBlock and does not touch any series, so a whole file can be checked before
 * anything changes. ApplyPointBlock then rebuilds a series from that block. The writer and the
 * reader must keep the same order within a point: X, Y, colour, label, extra values, mark
 * position.
 */
#include "chart/file/point_blocks.h"

#include "chart/file/binary_input.h"
#include "chart/file/binary_output.h"
#include "chart/file/chart_file_error.h"
#include "chart/file/native_file_format.h"
#include "chart/file/series_content.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {
namespace {

// Any bit outside these four in a stored flags byte makes ReadPointBlock refuse the block.
// MarkPositionSize adds up to 34 bytes.
constexpr std::uint8_t KnownFlags = scXValues | scColors | scLabels | scMarkPositions;
// Arrow from, fixed flag, arrow to, custom flag, height, left-top, width.
constexpr qsizetype MarkPositionSize = 8 + 1 + 8 + 1 + 4 + 8 + 4;

// The label's UTF-8, cut to the most whole characters that fit the length byte.
QByteArray LabelBytes(const QString &label)
{
    QByteArray bytes = label.toUtf8();
    if (bytes.size() <= native_file::MaxLabelBytes)
        return bytes;
    // Starts at byte 255, the first one that does not fit, and steps back over UTF-8 continuation
    // bytes (10xxxxxx), so the cut falls before a lead byte and no character is split. Example:
    // 128 two-byte characters make 256 bytes; byte 255 is a continuation byte, so end moves to
    // 254, which is a lead byte, and 127 characters are kept.
    qsizetype end = native_file::MaxLabelBytes;
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

void WritePoint(TBinaryOutput &output, const QPoint &point)
{
    output.Int32(point.x());
    output.Int32(point.y());
}

// A null position is written as a default-constructed one, so with the flag set every point takes
// the same 34 bytes. The byte after ArrowFrom is always 0, and ReadMarkPosition discards it.
void WriteMarkPosition(TBinaryOutput &output, const TSeriesMarkPosition *position)
{
    const TSeriesMarkPosition none;
    const TSeriesMarkPosition &mark = position ? *position : none;
    WritePoint(output, mark.ArrowFrom);
    output.Byte(0);
    WritePoint(output, mark.ArrowTo);
    output.Byte(mark.Custom ? 1 : 0);
    output.Int32(mark.Height);
    WritePoint(output, mark.LeftTop);
    output.Int32(mark.Width);
}

QPoint ReadPoint(TBinaryInput &input)
{
    // X is read into a local first because the evaluation order of constructor arguments is
    // unspecified, and reading both values inside the call could swap them.
    const int x = input.Int32();
    return QPoint(x, input.Int32());
}

TSeriesMarkPosition ReadMarkPosition(TBinaryInput &input)
{
    TSeriesMarkPosition mark;
    mark.ArrowFrom = ReadPoint(input);
    input.Byte();
    mark.ArrowTo = ReadPoint(input);
    mark.Custom = input.Byte() != 0;
    mark.Height = input.Int32();
    mark.LeftTop = ReadPoint(input);
    mark.Width = input.Int32();
    return mark;
}

// Gives the fewest bytes one point can take with these flags. input.Count uses it to refuse a
// count that the remaining bytes cannot hold. A label counts only its length byte, which is all an
// empty label takes. Example: X and labels with one extra list take 8 (Y) + 8 (extra) + 8 (X) + 1
// = 25 bytes.
qsizetype MinPointSize(std::uint8_t flags, int extraLists)
{
    return 8 + 8 * extraLists + ((flags & scXValues) ? 8 : 0) + ((flags & scColors) ? 4 : 0)
        + ((flags & scLabels) ? 1 : 0) + ((flags & scMarkPositions) ? MarkPositionSize : 0);
}

} // namespace

void WritePointBlock(TBinaryOutput &output, const TChartSeries &series)
{
    const std::uint8_t flags = SeriesContentFlags(series);
    const int count = series.PointCount();
    output.Byte(flags);
    output.Int32(count);
    // The extra values are the value lists from index 2 onward. Their count is not written, so
    // ReadPointBlock must be given it by whoever reads the block.
    const TChartValueList &position = *series.PositionValues();
    const TChartValueList &main = *series.MainValues();
    const TChartValueLists &lists = series.ValueLists();
    for (int i = 0; i < count; ++i) {
        if (flags & scXValues)
            output.Double(position.Value(i));
        output.Double(main.Value(i));
        if (flags & scColors)
            output.Int32(static_cast<std::int32_t>(series.PointColor(i)));
        if (flags & scLabels) {
            const QByteArray label = LabelBytes(series.PointLabel(i));
            output.Byte(static_cast<std::uint8_t>(label.size()));
            output.Raw(label);
        }
        // The extras go out in list order after the label. The reader fills extras[list - 2] in
        // the same order.
        for (int list = 2; list < lists.Count(); ++list)
            output.Double(lists.At(list)->Value(i));
        if (flags & scMarkPositions)
            WriteMarkPosition(output, series.Marks()->Position(i));
    }
}

TPointBlock ReadPointBlock(TBinaryInput &input, int extraLists)
{
    TPointBlock block;
    // The block's starting offset is kept only for the error message.
    const qsizetype at = input.Position();
    block.flags = input.Byte();
    if (block.flags & ~KnownFlags)
        throw EChartFileError(QStringLiteral("Unknown point content flags %1 at byte %2").arg(block.flags).arg(at));
    // The count is checked before the vectors below are reserved, so a damaged count cannot
    // reserve more than the remaining bytes could fill.
    block.count = input.Count(MinPointSize(block.flags, extraLists), "points");
    const auto size = static_cast<std::size_t>(block.count);
    if (block.flags & scXValues)
        block.x.reserve(size);
    block.y.reserve(size);
    block.extras.resize(static_cast<std::size_t>(extraLists));
    for (std::vector<double> &extra : block.extras)
        extra.reserve(size);
    for (int i = 0; i < block.count; ++i) {
        if (block.flags & scXValues)
            block.x.push_back(input.Double());
        block.y.push_back(input.Double());
        if (block.flags & scColors)
            block.colors.push_back(input.Int32());
        if (block.flags & scLabels) {
            const std::uint8_t length = input.Byte();
            // The length byte limits a label to 255 bytes, which matches LabelBytes on the writing
            // side.
            block.labels.append(QString::fromUtf8(input.Raw(length)));
        }
        for (std::vector<double> &extra : block.extras)
            extra.push_back(input.Double());
        if (block.flags & scMarkPositions)
            block.marks.push_back(ReadMarkPosition(input));
    }
    return block;
}

// Requires a block read with extraLists equal to the series' value list count minus 2. Otherwise
// extras[list - 2] goes out of range.
void ApplyPointBlock(TChartSeries &series, const TPointBlock &block)
{
    series.BeginBatch();
    series.ClearPoints();
    const TChartValueLists &lists = series.ValueLists();
    for (int i = 0; i < block.count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Each extra value is set as pending on its list before AddPoint adds the point.
        for (int list = 2; list < lists.Count(); ++list)
            lists.At(list)->SetPendingValue(block.extras[static_cast<std::size_t>(list - 2)][at]);
        // Without stored X values the position is the point's index, so 0, 1, 2 … come back as
        // HasOwnXValues treats them.
        const double position = (block.flags & scXValues) ? block.x[at] : i;
        const QString label = (block.flags & scLabels) ? block.labels.at(i) : QString();
        const TColor color = (block.flags & scColors) ? TColor(block.colors[at]) : clDefault;
        // block.y holds what was written from MainValues and block.x what came from
        // PositionValues. When Y is not the main value, the main value goes first in AddPoint.
        if (series.YIsMain())
            series.AddPoint(position, block.y[at], label, color);
        else
            series.AddPoint(block.y[at], position, label, color);
    }
    // Mark positions are set only after every point exists, and only the custom ones.
    if (block.flags & scMarkPositions)
        for (int i = 0; i < block.count; ++i)
            if (block.marks[static_cast<std::size_t>(i)].Custom)
                series.Marks()->SetPosition(i, block.marks[static_cast<std::size_t>(i)]);
    series.EndBatch();
}

} // namespace kyr
