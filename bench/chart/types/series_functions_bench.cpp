// A function series over two sources that hold 1,000 or a day of points: the time one new point
// at the end of both sources takes, the result gaining its point. It stays the same whatever
// the sources hold.
#include "support/fake_series_chart.h"

#include "chart/types/series_registry.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace kyr {
namespace {

void BM_FunctionSourcePoint(benchmark::State &state, const TSeriesGalleryEntry *entry)
{
    test::FakeSeriesChart chart;
    TChartSeries first;
    TChartSeries second;
    const int count = int(state.range(0));
    for (TChartSeries *source : {&first, &second}) {
        source->SetParentChart(&chart);
        source->BeginBatch();
        for (int i = 0; i < count; ++i)
            source->AddPoint(i, 1 + i % 7);
        source->EndBatch();
    }
    std::unique_ptr<TChartSeries> result = TSeriesRegistry::Instance().Create(*entry);
    result->SetParentChart(&chart);
    result->AddDataSource(&first);
    result->AddDataSource(&second);

    double x = count;
    for (auto _ : state) {
        first.AddPoint(x, 3);
        second.AddPoint(x, 5);
        x += 1;
    }
    if (result->PointCount() != first.PointCount())
        state.SkipWithError("the result missed points");
    result->SetParentChart(nullptr);
}

const bool Registered = [] {
    for (const TSeriesGalleryEntry &entry : TSeriesRegistry::Instance().Entries()) {
        if (entry.IsFunction())
            benchmark::RegisterBenchmark(("BM_FunctionSourcePoint/" + entry.GalleryName).toStdString().c_str(),
                                         BM_FunctionSourcePoint, &entry)
                ->Arg(1000)
                ->Arg(86400);
    }
    return true;
}();

} // namespace
} // namespace kyr
