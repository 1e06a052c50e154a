/*
 * Builds the gallery's small charts. PrepareMiniature strips a chart down to a compact look
 * without labels, and AddGallerySamples fills it with sample series for an entry. GalleryPicture
 * uses both on a local chart and renders it into an image. Each series is released from its
 * unique_ptr and attached to the chart through SetParentChart.
 */
#include "chart/editor/gallery_miniature.h"

#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/line_series.h"
#include "chart/types/series_registry.h"

#include <memory>

namespace kyr {

namespace {

constexpr int SamplePoints = 6;
constexpr int MiniatureFontSize = 7;

TChartSeries &Adopt(TChart &chart, std::unique_ptr<TChartSeries> series)
{
    TChartSeries &adopted = *series.release(); // the chart owns its series
    adopted.SetParentChart(&chart);
    return adopted;
}

} // namespace

void PrepareMiniature(TChart &chart, const QString &caption, bool view3D)
{
    chart.SetView3D(view3D);
    chart.SetBevelOuter(bvNone);
    chart.Legend()->SetVisible(false);
    // An empty caption gives an empty text list and a hidden title, rather than a blank title
    // line.
    chart.Title()->SetText(caption.isEmpty() ? QStringList() : QStringList{caption});
    chart.Title()->SetVisible(!caption.isEmpty());
    chart.Title()->Font()->SetSize(MiniatureFontSize);
    chart.Title()->Font()->SetColor(clBlack);
    for (TChartAxis *axis : {chart.LeftAxis(), chart.BottomAxis(), chart.RightAxis(), chart.TopAxis()}) {
        axis->SetLabels(false);
        axis->SetTickLength(0);
        axis->SetMinorTickCount(0);
    }
    chart.SetMarginLeft(2);
    chart.SetMarginRight(2);
    chart.SetMarginTop(2);
    chart.SetMarginBottom(2);
}

void AddGallerySamples(TChart &chart, const TSeriesGalleryEntry &entry, int style)
{
    // A function series needs input, so two sample lines become its data sources.
    if (entry.IsFunction()) {
        QList<TChartSeries *> lines;
        for (int i = 0; i < 2; ++i) {
            TChartSeries &line = Adopt(chart, std::make_unique<TLineSeries>());
            line.FillSampleValues(SamplePoints);
            line.PrepareGallerySample(false, true);
            lines << &line;
        }
        TChartSeries &result = Adopt(chart, TSeriesRegistry::Instance().Create(entry));
        result.PrepareGallerySample(true, true);
        result.SetDataSource(lines[0]);
        result.AddDataSource(lines[1]);
        return;
    }
    for (int i = 0; i < 2; ++i) {
        TChartSeries &series = Adopt(chart, entry.CreateSeries());
        series.FillSampleValues(SamplePoints);
        series.PrepareForGallery(style);
        // Only the first series gets true as the first flag.
        series.PrepareGallerySample(i == 0, true);
        // A second series is added only when the type uses axes.
        if (!series.NeedsAxes())
            break;
    }
}

QImage GalleryPicture(const TSeriesGalleryEntry &entry, int size)
{
    TChart chart;
    chart.resize(size, size);
    PrepareMiniature(chart, QString(), false);
    chart.SetAxisVisible(false);
    AddGallerySamples(chart, entry);
    // Rendered onto white, over the whole square.
    return chart.RenderToBitmap(clWhite, TRect{0, 0, size, size});
}

} // namespace kyr
