/*
 * Builds the XML text of the written series. WriteText emits the declaration and then either a
 * chart element wrapping one series block per series, or, when not all series are written, only
 * the first written series' block. AppendSeriesBlock writes the title and gallery name, then one
 * empty point element per point with index, label and value attributes. Encode overrides the base
 * class so the bytes are UTF-8.
 */
#include "chart/export/series_data_xml.h"

#include "chart/export/markup_escape.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"
#include "chart/types/series_registry.h"

namespace kyr {
namespace {

// Characters of a point line with its index, a short label and two values.
constexpr int PointLineSize = 80;

QString Attribute(const QString &name, const QString &value)
{
    // Only the value is escaped. The names passed here are fixed literals.
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + EscapeMarkup(value) + u'"';
}

} // namespace

QString TSeriesDataXML::WriteText()
{
    QString text = QStringLiteral("<?xml version=\"1.0\"?>") + LineEnd;
    // Reserves the estimated size up front, at 80 characters per point line, so the appends below
    // seldom reallocate.
    text.reserve(EstimatedSize(PointLineSize));
    if (!WritesAllSeries()) {
        // With a single series written, its series element is the document's root and no chart
        // element wraps it.
        AppendSeriesBlock(text, *WrittenSeries().first());
        return text;
    }
    text += QStringLiteral("<chart>") + LineEnd;
    for (const TChartSeries *series : WrittenSeries())
        AppendSeriesBlock(text, *series);
    // The closing chart tag gets no line end after it.
    return text + QStringLiteral("</chart>");
}

QByteArray TSeriesDataXML::Encode(const QString &text) const
{
    return text.toUtf8();
}

void TSeriesDataXML::AppendSeriesBlock(QString &block, const TChartSeries &series) const
{
    block += QStringLiteral("<series") + Attribute(QStringLiteral("title"), series.DisplayTitle())
        + Attribute(QStringLiteral("type"), TSeriesRegistry::Instance().GalleryName(series)) + u'>' + LineEnd;
    block += QStringLiteral("<points") + Attribute(QStringLiteral("count"), QString::number(series.PointCount())) + u'>'
        + LineEnd;
    // The attribute names once per series: " X=\"" and so on.
    const TChartValueLists &lists = series.ValueLists();
    const int firstList = WritesX() ? 0 : 1;
    QStringList names;
    for (int i = firstList; i < lists.Count(); ++i)
        names.append(u' ' + EscapeMarkup(lists.At(i)->Name()) + QStringLiteral("=\""));
    for (int index = 0; index < series.PointCount(); ++index) {
        block += QStringLiteral("<point");
        if (IncludeIndex())
            block += QStringLiteral(" index=\"") + QString::number(index) + u'"';
        if (WritesLabels())
            block += Attribute(QStringLiteral("text"), series.PointLabel(index));
        for (int i = firstList; i < lists.Count(); ++i)
            block += names.at(i - firstList) + ValueText(lists.At(i)->Value(index)) + u'"';
        block += QStringLiteral("/>") + LineEnd;
    }
    // The extra line end leaves an empty line between series blocks.
    block += QStringLiteral("</points>") + LineEnd + QStringLiteral("</series>") + LineEnd + LineEnd;
}

} // namespace kyr
