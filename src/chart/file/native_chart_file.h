#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

namespace kyr {

class TChart;

// What a native chart file holds besides the chart's look.
enum class TChartFileContent { LookOnly, WithPoints };

// Writes the native chart file (docs/chart-file.md): the header, the component stream of the
// chart and its series (every published property that differs from a new object's), then, with
// points, a point block per series.
QByteArray ChartFileBytes(const TChart &chart, TChartFileContent content);
void SaveChartToStream(const TChart &chart, QIODevice &stream, TChartFileContent content);
// Appends ".plw" to a name without extension; replaces an old file. File errors propagate.
void SaveChartToFile(const TChart &chart, const QString &fileName, TChartFileContent content);

// Reads a native chart file over a chart: its properties, its series (the chart's own series are
// reused in order where the class matches, others are made) and their points when stored; what
// the file leaves out takes a new object's value, so the chart looks as the one written. Points
// are kept when the file holds none. The whole file is checked before the chart is touched: a
// damaged file raises EChartFileError and leaves the chart as it was.
void LoadChartFromBytes(TChart &chart, QByteArrayView bytes);
// The same from a file; a file that cannot be read raises the input/output error.
void LoadChartFromFile(TChart &chart, const QString &fileName);

} // namespace kyr
