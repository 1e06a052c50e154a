// Titles and legend taking their room from the plot area, and those drawn over the series.
#include "chart/render/custom_chart.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/chart_series.h"

#include <array>

namespace kyr {
namespace {

// Draws flat until it goes out of scope, also when drawing fails.
class FlatScope
{
public:
    explicit FlatScope(TChartCanvas3D &canvas) : m_canvas(canvas) { m_canvas.SuspendProjection(); }
    ~FlatScope() { m_canvas.ResumeProjection(); }
    FlatScope(const FlatScope &) = delete;
    FlatScope &operator=(const FlatScope &) = delete;

private:
    TChartCanvas3D &m_canvas;
};

} // namespace

void TCustomChart::PlaceTitlesAndLegend(bool beforeSeries)
{
    if (!beforeSeries)
        PaintWallsInFront();
    FlatScope flat(Canvas());
    TChartLegend &legend = *m_legend;
    if (beforeSeries)
        legend.ForgetLayout();
    legend.UpdateEffectiveStyle();
    const bool legendShown = legend.Visible() && (legend.CheckBoxesShown() || SeriesList().ActiveCount() > 0);
    // In this pass: the legend and titles that take room before the series, or the
    // custom-positioned ones after them.
    const bool legendHere = legendShown && legend.CustomPosition() != beforeSeries;
    const bool legendBeside = legend.Alignment() == laLeft || legend.Alignment() == laRight;
    const bool legendFirst = legendBeside || !beforeSeries;

    if (legendHere && legendFirst)
        legend.DrawLegend();
    const std::array<TChartTitle *, 4> titles{m_title.get(), m_subTitle.get(), m_foot.get(), m_subFoot.get()};
    for (TChartTitle *title : titles)
        if (title->CustomPosition() != beforeSeries)
            title->DrawTitle();
    if (legendHere && !legendFirst)
        legend.DrawLegend();
}

} // namespace kyr
