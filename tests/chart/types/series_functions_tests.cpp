// The seven functions against plain arithmetic on random sources, as they are set up and as
// their sources gain, lose and change points.
#include "support/fake_series_chart.h"

#include "chart/types/series_functions.h"
#include "chart/types/series_registry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace kyr::test {
namespace {

struct FunctionCase
{
    QString name;
    // The expected Y of a point from the sources' Y values in order; NaN for a null point.
    std::function<double(const std::vector<double> &)> expected;
};

std::ostream &operator<<(std::ostream &out, const FunctionCase &c)
{
    return out << c.name.toStdString();
}

double Quotient(const std::vector<double> &v)
{
    double result = v[0];
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i] == 0)
            return NAN;
        result /= v[i];
    }
    return result;
}

const std::vector<FunctionCase> &FunctionCases()
{
    static const std::vector<FunctionCase> cases{
        {"Add", [](const std::vector<double> &v) { return v[0] + v[1] + v[2]; }},
        {"Subtract", [](const std::vector<double> &v) { return v[0] - v[1] - v[2]; }},
        {"Multiply", [](const std::vector<double> &v) { return v[0] * v[1] * v[2]; }},
        {"Divide", Quotient},
        {"High",
         [](const std::vector<double> &v) {
             return std::max({v[0], v[1], v[2]});
         }},
        {"Low",
         [](const std::vector<double> &v) {
             return std::min({v[0], v[1], v[2]});
         }},
        {"Average", [](const std::vector<double> &v) { return (v[0] + v[1] + v[2]) / 3; }},
    };
    return cases;
}

class SeriesFunctionTest : public testing::TestWithParam<FunctionCase>
{
protected:
    SeriesFunctionTest()
    {
        // Three sources of different lengths, one with a zero among its values.
        const int counts[] = {40, 35, 38};
        for (int s = 0; s < 3; ++s) {
            sources[s].SetParentChart(&chart);
            for (int i = 0; i < counts[s]; ++i)
                sources[s].AddPoint(100 + i, Random());
        }
        sources[2].SetPointValue(*sources[2].YValues(), 7, 0);

        const TSeriesGalleryEntry &entry = *TSeriesRegistry::Instance().Find(TGalleryTab::Functions, GetParam().name);
        result = TSeriesRegistry::Instance().Create(entry);
        result->SetParentChart(&chart);
        for (TChartSeries &source : sources)
            result->AddDataSource(&source);
    }
    ~SeriesFunctionTest() override { result->SetParentChart(nullptr); }

    double Random() { return std::round(std::uniform_real_distribution<double>(-50, 50)(random) * 4) / 4; }

    // Every point of the result against the arithmetic of the sources' points at its index.
    void ExpectPlainArithmetic()
    {
        int complete = sources[0].PointCount();
        for (const TChartSeries &source : sources)
            complete = std::min(complete, source.PointCount());
        ASSERT_EQ(result->PointCount(), complete);
        for (int i = 0; i < complete; ++i) {
            SCOPED_TRACE(i);
            const std::vector<double> values{sources[0].YValue(i), sources[1].YValue(i), sources[2].YValue(i)};
            const double expected = GetParam().expected(values);
            EXPECT_EQ(result->XValue(i), sources[0].XValue(i));
            if (std::isnan(expected)) {
                EXPECT_TRUE(result->IsNullPoint(i));
            } else {
                EXPECT_FALSE(result->IsNullPoint(i));
                EXPECT_DOUBLE_EQ(result->YValue(i), expected);
            }
        }
    }

    std::mt19937 random{12};
    FakeSeriesChart chart;
    TChartSeries sources[3];
    std::unique_ptr<TChartSeries> result;
};

TEST_P(SeriesFunctionTest, ComputesEachPointFromThePointsOfItsSources)
{
    EXPECT_EQ(TSeriesRegistry::Instance().FunctionName(result->SeriesFunction()), GetParam().name);
    ExpectPlainArithmetic();
}

TEST_P(SeriesFunctionTest, FollowsSourcesGainingLosingAndChangingPoints)
{
    // The shortest source gains a point at its end: the result gains one.
    sources[1].AddPoint(135, Random());
    ExpectPlainArithmetic();
    // A longer source gaining one changes nothing yet.
    sources[0].AddPoint(140, Random());
    ExpectPlainArithmetic();
    // A point in the middle, a point gone, a value changed.
    sources[1].AddPoint(100.5, Random());
    ExpectPlainArithmetic();
    sources[2].DeletePoint(0);
    ExpectPlainArithmetic();
    sources[0].SetPointValue(*sources[0].YValues(), 3, 1234);
    ExpectPlainArithmetic();
    sources[0].ClearPoints();
    ExpectPlainArithmetic();
}

INSTANTIATE_TEST_SUITE_P(Functions, SeriesFunctionTest, testing::ValuesIn(FunctionCases()),
                         [](const testing::TestParamInfo<FunctionCase> &info) {
                             return info.param.name.toStdString();
                         });

TEST(SeriesFunctionGrowthTest, ANewSourcePointAddsOnePointWithoutCalculatingAnew)
{
    FakeSeriesChart chart;
    TChartSeries source;
    TChartSeries sum;
    source.SetParentChart(&chart);
    sum.SetParentChart(&chart);
    sum.SetSeriesFunction(std::make_unique<TAddFunction>());
    sum.AddDataSource(&source);
    int cleared = 0;
    sum.OnClearValues = [&](TChartSeries &) { ++cleared; };
    for (int i = 0; i < 100; ++i)
        source.AddPoint(i, i);
    EXPECT_EQ(sum.PointCount(), 100);
    EXPECT_EQ(cleared, 0);
}

} // namespace
} // namespace kyr::test
