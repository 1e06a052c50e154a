#include "chart/export/series_data_xml.h"

#include "chart/export/component_writer.h"
#include "chart/export/markup_escape.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"

namespace kyr {
namespace {

QString Attribute(const QString &name, const QString &value)
{
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + EscapeMarkup(value) + u'"';
}

} // namespace

QString TSeriesDataXML::WriteText()
{
    QString text = QStringLiteral("<?xml version=\"1.0\"?>") + LineEnd;
    if (!WritesAllSeries())
        return text + SeriesBlock(*WrittenSeries().first());
    text += QStringLiteral("<chart>") + LineEnd;
    for (const TChartSeries *series : WrittenSeries())
        text += SeriesBlock(*series);
    return text + QStringLiteral("</chart>");
}

QByteArray TSeriesDataXML::Encode(const QString &text) const
{
    return text.toUtf8();
}

QString TSeriesDataXML::SeriesBlock(const TChartSeries &series) const
{
    QString block = QStringLiteral("<series") + Attribute(QStringLiteral("title"), series.DisplayTitle())
        + Attribute(QStringLiteral("type"), StreamClassName(series)) + u'>' + LineEnd;
    block += QStringLiteral("<points") + Attribute(QStringLiteral("count"), QString::number(series.PointCount())) + u'>'
        + LineEnd;
    for (int i = 0; i < series.PointCount(); ++i)
        block += PointLine(series, i) + LineEnd;
    return block + QStringLiteral("</points>") + LineEnd + QStringLiteral("</series>") + LineEnd + LineEnd;
}

QString TSeriesDataXML::PointLine(const TChartSeries &series, int index) const
{
    QString line = QStringLiteral("<point");
    if (IncludeIndex())
        line += Attribute(QStringLiteral("index"), QString::number(index));
    if (WritesLabels())
        line += Attribute(QStringLiteral("text"), series.PointLabel(index));
    const TChartValueLists &lists = series.ValueLists();
    for (int i = WritesX() ? 0 : 1; i < lists.Count(); ++i)
        line += Attribute(lists.At(i)->Name(), ValueText(lists.At(i)->Value(index)));
    return line + QStringLiteral("/>");
}

} // namespace kyr
