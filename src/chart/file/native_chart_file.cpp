/*
 * Saves and loads a chart in the native file format. The file is a header, the component stream
 * signature, a TChart component whose children are its series, and optionally one point block per
 * series. Saving writes only properties that differ from new objects, plus the series-only
 * properties that no meta-property publishes. Loading reads the whole tree, then applies it and
 * any point blocks to a scratch chart so that the checks run first. Only after that is the same
 * tree applied to the caller's chart.
 */
#include "chart/file/native_chart_file.h"

#include "chart/file/binary_input.h"
#include "chart/file/binary_output.h"
#include "chart/file/chart_file_error.h"
#include "chart/file/component_apply.h"
#include "chart/file/component_reader.h"
#include "chart/file/component_writer.h"
#include "chart/file/file_output.h"
#include "chart/file/native_file_format.h"
#include "chart/file/point_blocks.h"
#include "chart/file/series_classes.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "platform/in_out_error.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <memory>

namespace kyr {
namespace {

// These are the names of the stream-only properties. WriteSeries writes them and the callback in
// ApplyComponents recognises them, so both must use these exact strings.
const QString IdentifierProperty = QStringLiteral("Identifier");
const QString StyleProperty = QStringLiteral("Style");
const QString DataSourcesProperty = QStringLiteral("DataSources");

void WriteSeries(TComponentWriter &writer, const TChartSeries &series)
{
    writer.Begin(series, series.objectName());
    // A new series of the same class is the reference, so only properties changed from its
    // defaults are written. If CreateSeriesOfClass gives null, every property is written.
    const std::unique_ptr<TChartSeries> reference(CreateSeriesOfClass(StreamClassName(series)));
    writer.Properties(series, reference.get());
    if (!series.Identifier().isEmpty())
        writer.StringProperty(IdentifierProperty, series.Identifier());
    // A style of 0 and an empty identifier are left out. On load the series keeps a new one's
    // value for them.
    if (series.StyleBits() != 0)
        writer.IntProperty(StyleProperty, series.StyleBits());
    if (!series.DataSources().isEmpty()) {
        QStringList names;
        // Sources are stored by object name and resolved after all series are read, so a source
        // may come later in the file.
        for (const TChartSeries *source : series.DataSources())
            names.append(source->objectName());
        writer.StringListProperty(DataSourcesProperty, names);
    }
    writer.EndProperties();
    // Series have no child components.
    writer.ChildCount(0);
}

// The chart's loading state for the scope: setters then take values in any order.
class LoadingScope
{
public:
    // Remembers the previous loading state and restores it when the scope ends, also on an
    // exception, so nested scopes leave an outer one's state intact.
    explicit LoadingScope(TChart &chart) : m_chart(chart), m_was(chart.IsLoading()) { m_chart.SetLoading(true); }
    ~LoadingScope() { m_chart.SetLoading(m_was); }
    LoadingScope(const LoadingScope &) = delete;
    LoadingScope &operator=(const LoadingScope &) = delete;

private:
    TChart &m_chart;
    bool m_was;
};

// The chart's series at `index` when it is of the class, brought back to a new series' values;
// else a new series of the class.
TChartSeries &SeriesFor(TChart &chart, int index, const TStreamComponent &component)
{
    // A fresh series is created even when an existing one is reused. It rejects unknown classes
    // and supplies the defaults copied onto the reused series.
    const std::unique_ptr<TChartSeries> fresh(CreateSeriesOfClass(component.className));
    if (!fresh)
        throw EChartFileError(QStringLiteral("Unknown series class %1").arg(component.className));
    const TChartSeriesList &list = chart.SeriesList();
    // The series at the same position is reused only if its class matches. It is reset in place,
    // so the same object stays in the list.
    if (index < list.Count() && StreamClassName(*list.At(index)) == component.className) {
        list.At(index)->CopyFrom(*fresh);
        return *list.At(index);
    }
    TChartSeries *series = CreateSeriesOfClass(component.className);
    // The new series is handed to the chart through SetParentChart.
    series->SetParentChart(&chart);
    return *series;
}

TChartSeries *SeriesNamed(const TChart &chart, const QString &name)
{
    // Returns the first series in the chart's list with that name, or nullptr if none has it.
    for (TChartSeries *series : chart.SeriesList())
        if (series->objectName() == name)
            return series;
    return nullptr;
}

// The chart's properties and series from the component stream; answers the series in file order.
// The file holds what differs from new objects, so the chart and its series start from a new one's
// values: a property the file leaves out is one that was at its default when it was written.
QList<TChartSeries *> ApplyComponents(TChart &chart, const TStreamComponent &root)
{
    LoadingScope loading(chart);
    // Resets the chart to a new one's values, since the file omits properties that were at their
    // defaults.
    chart.CopyFrom(TChart());
    ApplyProperties(chart, root.properties);
    QList<TChartSeries *> series;
    QList<QStringList> sourceNames;
    for (std::size_t i = 0; i < root.children.size(); ++i) {
        const TStreamComponent &component = root.children[i];
        TChartSeries &target = SeriesFor(chart, static_cast<int>(i), component);
        target.setObjectName(component.name);
        QStringList sources;
        // The callback claims the three stream-only properties, each only with its expected value
        // type. Any other unpublished name returns false, and ApplyProperties raises an error.
        ApplyProperties(target, component.properties, [&](const TStreamProperty &property) {
            if (property.name == IdentifierProperty && property.type == native_file::ValueType::String)
                target.SetIdentifier(property.value.toString());
            else if (property.name == StyleProperty && property.type == native_file::ValueType::Int)
                target.SetStyleBits(property.value.toInt());
            else if (property.name == DataSourcesProperty && property.type == native_file::ValueType::StringList)
                sources = property.value.toStringList();
            else
                return false;
            return true;
        });
        series.append(&target);
        // sourceNames[i] stays aligned with series[i]. Sources are resolved in a second pass, so
        // forward references work.
        sourceNames.append(sources);
    }
    for (qsizetype i = 0; i < series.size(); ++i)
        for (const QString &name : sourceNames[i]) {
            TChartSeries *source = SeriesNamed(chart, name);
            // A name no series has, or a series naming itself, fails the load.
            if (!source || source == series[i])
                throw EChartFileError(
                    QStringLiteral("Unknown data source %1 of series %2").arg(name, series[i]->objectName()));
            series[i]->AddDataSource(source);
        }
    return series;
}

TStreamComponent ReadChartComponent(TBinaryInput &input)
{
    // The size test comes first so a short file is reported as having a wrong header, not by Raw's
    // generic "ends too early" message.
    if (input.Remaining() < native_file::Header.size() || input.Raw(native_file::Header.size()) != native_file::Header)
        throw EChartFileError(QStringLiteral("Not a chart file: the header is wrong"));
    // Raw throws on its own if the signature is cut short.
    if (input.Raw(native_file::Signature.size()) != native_file::Signature)
        throw EChartFileError(QStringLiteral("Not a chart file: the component stream signature is missing"));
    TStreamComponent root = ReadComponent(input);
    // The root must be a chart. Any other class is refused before anything is applied.
    if (root.className != QLatin1String("TChart"))
        throw EChartFileError(QStringLiteral("The chart file holds a %1, not a chart").arg(root.className));
    return root;
}

} // namespace

QByteArray ChartFileBytes(const TChart &chart, TChartFileContent content)
{
    QByteArray bytes;
    TBinaryOutput output(bytes);
    output.Raw(native_file::Header);
    output.Raw(native_file::Signature);
    TComponentWriter writer(output);
    // A chart file does not carry the name of the window's chart.
    writer.Begin(chart, QString());
    // A default chart is the reference, so only the chart's changed properties are written.
    const TChart reference;
    writer.Properties(chart, &reference);
    writer.EndProperties();
    const TChartSeriesList &list = chart.SeriesList();
    // The child count comes before the series, as the reader expects.
    writer.ChildCount(list.Count());
    for (const TChartSeries *series : list)
        WriteSeries(writer, *series);
    // Point blocks follow the whole component tree, one per series in the same order. The reader
    // matches them by position.
    if (content == TChartFileContent::WithPoints)
        for (const TChartSeries *series : list)
            WritePointBlock(output, *series);
    return bytes;
}

void SaveChartToStream(const TChart &chart, QIODevice &stream, TChartFileContent content)
{
    const QByteArray bytes = ChartFileBytes(chart, content);
    // errno is cleared so that a short write reports its own error.
    errno = 0;
    if (stream.write(bytes) != bytes.size())
        ThrowInOutErrorFromErrno(errno);
}

void SaveChartToFile(const TChart &chart, const QString &fileName, TChartFileContent content)
{
    QString name = fileName;
    // An extension is added only when the name has none. For example, "report" gains the native
    // extension and "a.b" is kept as it is.
    if (QFileInfo(fileName).suffix().isEmpty())
        name += u'.' + QString::fromLatin1(native_file::Extension);
    WriteFileBytes(name, ChartFileBytes(chart, content));
}

void LoadChartFromBytes(TChart &chart, QByteArrayView bytes)
{
    TBinaryInput input(bytes);
    const TStreamComponent root = ReadChartComponent(input);

    // Every check that can fail runs on a scratch chart first, so that the real one is changed
    // only by a file that reads through.
    std::vector<TPointBlock> blocks;
    {
        // The scratch chart is discarded at the end of this block, whether or not a check threw.
        TChart scratch;
        const QList<TChartSeries *> series = ApplyComponents(scratch, root);
        // Point data is optional. A file that ends after the components loads with no blocks;
        // otherwise there is one block per series and nothing after them.
        if (!input.AtEnd()) {
            for (const TChartSeries *one : series)
                blocks.push_back(ReadPointBlock(input, one->ValueLists().Count() - 2));
            if (!input.AtEnd())
                throw EChartFileError(QStringLiteral("%1 bytes left over after the point data").arg(input.Remaining()));
        }
    }
    // The tree has already been applied once to the scratch chart. Now it goes onto the real one,
    // and the blocks read above are applied by position.
    const QList<TChartSeries *> series = ApplyComponents(chart, root);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        ApplyPointBlock(*series[static_cast<qsizetype>(i)], blocks[i]);
}

void LoadChartFromFile(TChart &chart, const QString &fileName)
{
    QFile file(fileName);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        ThrowInOutErrorFromErrno(errno);
    const QByteArray bytes = file.readAll();
    // readAll reports failure only through error(), so the error is checked after the read.
    if (file.error() != QFileDevice::NoError)
        ThrowInOutErrorFromErrno(errno);
    LoadChartFromBytes(chart, bytes);
}

} // namespace kyr
