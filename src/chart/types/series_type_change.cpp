/*
 * Adds, replaces and clones series in an axis panel through the registry. ChangeSeriesType builds
 * a series of the new class and copies the settings, and the points when the series has no data
 * sources. It puts the new series in the old one's place in the chart's order, moves the function,
 * sources, dependents and handlers across, deletes the old series and passes its name on.
 * CloneSeries copies in the same way but keeps the original, gives the clone a new name and a new
 * function of the same registered type. Both throw ChartException when the series is not in an
 * axis panel or its class is not registered.
 */
#include "chart/types/series_type_change.h"

#include "chart/render/custom_axis_panel.h"
#include "chart/series/chart_exception.h"
#include "chart/series/chart_series.h"
#include "chart/series/value_list.h"
#include "chart/types/series_naming.h"
#include "chart/types/series_registry.h"

#include <QMetaObject>

#include <memory>

namespace kyr {
namespace {

TCustomAxisPanel &ChartOf(const TChartSeries &series)
{
    auto *chart = dynamic_cast<TCustomAxisPanel *>(series.ParentChart());
    if (!chart)
        throw ChartException(QStringLiteral("%1: series is in no chart").arg(series.DisplayTitle()));
    return *chart;
}

std::unique_ptr<TChartSeries> CreateRegistered(const QMetaObject &seriesClass)
{
    std::unique_ptr<TChartSeries> series = TSeriesRegistry::Instance().CreateSeries(seriesClass);
    if (!series)
        throw ChartException(QStringLiteral("%1: series type is not registered").arg(seriesClass.className()));
    return series;
}

// The published properties and the settings that go with them. Lists that swap roles (a
// series positioned by X becoming one positioned by Y) take each other's settings. What only
// one of the two types publishes (ColorEachPoint, say) stays as the new type has it.
void CopySettings(const TChartSeries &from, TChartSeries &to)
{
    to.CopyFrom(from);
    // Example: turning a series whose main list is Y into a horizontal one hands the old Y list's
    // settings to the new X list, and the X list's to the new Y list.
    if (from.YIsMain() != to.YIsMain()) {
        to.XValues()->CopySettings(*from.YValues());
        to.YValues()->CopySettings(*from.XValues());
    }
    // From index 2 on, each list of the new series takes the settings of the old list with the
    // same name; a list with no such match keeps its defaults.
    for (int i = 2; i < to.ValueLists().Count(); ++i) {
        TChartValueList &extra = *to.ValueLists().At(i);
        if (const TChartValueList *same = from.ExtraValueList(extra.Name()))
            extra.CopySettings(*same);
    }
    if (from.HorizAxis() == aCustomHorizAxis)
        to.SetCustomHorizAxis(from.CustomHorizAxis());
    if (from.VertAxis() == aCustomVertAxis)
        to.SetCustomVertAxis(from.CustomVertAxis());
    to.SetStyleBits(from.StyleBits());
    to.SetIdentifier(from.Identifier());
    to.SetDependentRecalc(from.DependentRecalc());
    to.SetZPlacement(from.ZPlacement());
}

void CopyPoints(const TChartSeries &from, TChartSeries &to)
{
    // Batching lets dependents refresh once after all points are copied, instead of once per
    // point.
    to.BeginBatch();
    for (int i = 0; i < from.PointCount(); ++i)
        to.CopyPoint(from, i);
    to.EndBatch();
}

void CopyEvents(const TChartSeries &from, TChartSeries &to)
{
    to.AfterDrawValues = from.AfterDrawValues;
    to.BeforeDrawValues = from.BeforeDrawValues;
    to.OnAfterAdd = from.OnAfterAdd;
    to.OnBeforeAdd = from.OnBeforeAdd;
    to.OnClearValues = from.OnClearValues;
    to.OnClick = from.OnClick;
    to.OnDblClick = from.OnDblClick;
    to.OnGetMarkText = from.OnGetMarkText;
}

} // namespace

TChartSeries &AddGallerySeries(TCustomAxisPanel &chart, const TSeriesGalleryEntry &entry, int subStyle)
{
    std::unique_ptr<TChartSeries> series = TSeriesRegistry::Instance().Create(entry);
    series->setObjectName(NewSeriesName(chart));
    // The series is parented to the chart before the unique_ptr gives it up, so it always has a
    // parent when it is returned.
    series->SetParentChart(&chart);
    if (subStyle >= 0)
        series->PrepareForGallery(subStyle);
    return *series.release();
}

TChartSeries &ChangeSeriesType(TChartSeries &series, const QMetaObject &seriesClass, int subStyle)
{
    // The same class with no sub-style asked for changes nothing, and the same object comes back.
    if (series.metaObject() == &seriesClass && subStyle < 0)
        return series;
    TCustomAxisPanel &chart = ChartOf(series);
    std::unique_ptr<TChartSeries> replacement = CreateRegistered(seriesClass);
    CopySettings(series, *replacement);
    // A series fed by sources gets its points back from RefreshFromDataSource at the end, so they
    // are not copied here.
    if (series.DataSources().isEmpty())
        CopyPoints(series, *replacement);
    replacement->SetParentChart(&chart);
    // The two positions are swapped so that the replacement takes the old series' place in the
    // drawing and legend order.
    chart.SwapSeriesOrder(chart.SeriesList().IndexOf(series), chart.SeriesList().IndexOf(*replacement));

    // The function moves across; the old series is left without one before it is deleted.
    replacement->SetSeriesFunction(series.TakeSeriesFunction());
    for (TChartSeries *source : series.DataSources())
        replacement->AddDataSource(source);
    // The dependents are iterated over a copy, since ReplaceDataSource changes the old series'
    // list of dependents along the way.
    for (TChartSeries *dependent : QList<TChartSeries *>(series.DependentSeries()))
        dependent->ReplaceDataSource(series, *replacement);
    CopyEvents(series, *replacement);

    const QString name = series.objectName();
    // References to the old series dangle from here on, so callers must switch to the returned
    // one.
    delete &series;
    TChartSeries &result = *replacement.release();
    result.setObjectName(name);
    if (subStyle >= 0)
        result.PrepareForGallery(subStyle);
    chart.BroadcastSeriesEvent(result, seTitleChanged);
    // Series fed by sources recalculate their points in the new type.
    result.RefreshFromDataSource();
    return result;
}

TChartSeries &CloneSeries(const TChartSeries &series)
{
    TCustomAxisPanel &chart = ChartOf(series);
    std::unique_ptr<TChartSeries> clone = CreateRegistered(*series.metaObject());
    CopySettings(series, *clone);
    clone->setObjectName(NewSeriesName(chart));
    if (series.DataSources().isEmpty())
        CopyPoints(series, *clone);
    clone->SetParentChart(&chart);
    const TSeriesRegistry &registry = TSeriesRegistry::Instance();
    // The function is copied by finding its registered name and creating a new instance; an
    // unregistered function gives an empty name, so the clone gets no function.
    const QString function = registry.FunctionName(series.SeriesFunction());
    if (!function.isEmpty())
        clone->SetSeriesFunction(registry.Find(TGalleryTab::Functions, function)->CreateFunction());
    for (TChartSeries *source : series.DataSources())
        clone->AddDataSource(source);
    return *clone.release();
}

} // namespace kyr
