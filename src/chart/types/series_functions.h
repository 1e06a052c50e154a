#pragma once

#include "chart/series/chart_series.h"

#include <QList>

#include <limits>

namespace kyr {

// Functions that compute point i of their series from point i of every source: the X value of
// the first source and the Y values of all sources combined by Rule. Sources of different
// lengths give as many points as the shortest has. A point added at the end of a source costs
// one combination; any other change of a source calculates the series anew.
template <typename Rule>
class TPointwiseFunction final : public TSeriesFunction
{
public:
    void Calculate(TChartSeries &target, const QList<TChartSeries *> &sources) override
    {
        AddCompletePoints(target, sources);
    }

    void SourcePointAdded(TChartSeries &target, const QList<TChartSeries *> &sources, const TChartSeries &source,
                          int index) override
    {
        if (index == source.PointCount() - 1 && target.PointCount() <= CompleteCount(sources))
            AddCompletePoints(target, sources);
        else
            target.CopyAllPointsFromSources();
    }

private:
    static int CompleteCount(const QList<TChartSeries *> &sources)
    {
        if (sources.isEmpty())
            return 0;
        int count = std::numeric_limits<int>::max();
        for (const TChartSeries *source : sources)
            count = std::min(count, source->PointCount());
        return count;
    }

    // The points of the indexes every source has and the target does not have yet.
    static void AddCompletePoints(TChartSeries &target, const QList<TChartSeries *> &sources)
    {
        const int complete = CompleteCount(sources);
        for (int i = target.PointCount(); i < complete; ++i) {
            Rule rule;
            bool defined = true;
            for (const TChartSeries *source : sources)
                defined = rule.Take(source->YValue(i)) && defined;
            const double x = sources.first()->XValue(i);
            if (defined)
                target.AddPoint(x, rule.Result(), {}, clDefault);
            else
                target.AddNullPointXY(x, 0);
        }
    }
};

namespace function_rules {

// Each rule takes the sources' values in order; Take answers false for a value it cannot use.
struct Sum
{
    double total = 0;
    bool Take(double value)
    {
        total += value;
        return true;
    }
    double Result() const { return total; }
};

// The first value less the others.
struct Difference
{
    double result = 0;
    bool first = true;
    bool Take(double value)
    {
        result = first ? value : result - value;
        first = false;
        return true;
    }
    double Result() const { return result; }
};

struct Product
{
    double result = 1;
    bool Take(double value)
    {
        result *= value;
        return true;
    }
    double Result() const { return result; }
};

// The first value divided by the others; a zero divisor leaves the point undefined (a null point).
struct Quotient
{
    double result = 0;
    bool first = true;
    bool Take(double value)
    {
        if (first) {
            result = value;
            first = false;
            return true;
        }
        if (value == 0)
            return false;
        result /= value;
        return true;
    }
    double Result() const { return result; }
};

struct Highest
{
    double result = -std::numeric_limits<double>::infinity();
    bool Take(double value)
    {
        result = std::max(result, value);
        return true;
    }
    double Result() const { return result; }
};

struct Lowest
{
    double result = std::numeric_limits<double>::infinity();
    bool Take(double value)
    {
        result = std::min(result, value);
        return true;
    }
    double Result() const { return result; }
};

struct Mean
{
    double total = 0;
    int count = 0;
    bool Take(double value)
    {
        total += value;
        ++count;
        return true;
    }
    double Result() const { return total / count; }
};

} // namespace function_rules

using TAddFunction = TPointwiseFunction<function_rules::Sum>;
using TSubtractFunction = TPointwiseFunction<function_rules::Difference>;
using TMultiplyFunction = TPointwiseFunction<function_rules::Product>;
using TDivideFunction = TPointwiseFunction<function_rules::Quotient>;
using THighFunction = TPointwiseFunction<function_rules::Highest>;
using TLowFunction = TPointwiseFunction<function_rules::Lowest>;
using TAverageFunction = TPointwiseFunction<function_rules::Mean>;

} // namespace kyr
