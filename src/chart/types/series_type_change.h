#pragma once

struct QMetaObject;

namespace kyr {

class TChartSeries;
class TCustomAxisPanel;
struct TSeriesGalleryEntry;

// What the chart editor's gallery, "C&lone" and "&Change..." do to a chart's series. The chart
// owns every series these make; a pointer to a replaced series is dangling afterwards.

// A new series of the gallery entry (with its function, for a function entry), named as a new
// series of the chart, attached to it and prepared as the entry's sub-style `subStyle` (none
// when negative). Returns the series.
TChartSeries &AddGallerySeries(TCustomAxisPanel &chart, const TSeriesGalleryEntry &entry, int subStyle = -1);

// Replaces the series by one of the registered class `seriesClass`: the new series takes the
// published properties, the event handlers, the points (or the data sources and function),
// the dependent series, the place in the chart's list and the name; the old one is deleted.
// The series' own class without a sub-style changes nothing. Returns the series now in the
// place. Throws ChartException for a series in no chart or a class that is not registered.
TChartSeries &ChangeSeriesType(TChartSeries &series, const QMetaObject &seriesClass, int subStyle = -1);

// A series of the same class, named as a new series of the chart and added to its end, with
// the published properties and either the same data sources and kind of function or, without
// a data source, a copy of the points. Throws like ChangeSeriesType.
TChartSeries &CloneSeries(const TChartSeries &series);

} // namespace kyr
