// Axis labels format every label on every repaint, so the two picture
// formatters run many times a second. Qt's own formatting of the same texts
// is measured alongside as a yardstick.
#include "platform/datetime_picture.h"
#include "platform/general_number.h"
#include "platform/number_picture.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QLocale>

#include <vector>

namespace kyr {
namespace {

constexpr double kLabelDay = 46088.0; // 7 March 2026
// Ten minutes as a fraction of a day, about 0.00694.
constexpr double kTenMinutes = 600.0 / 86400.0;
// 144 labels at ten-minute steps cover one whole day.
constexpr int kLabelCount = 144;

std::vector<double> TimeLabels()
{
    std::vector<double> values;
    for (int i = 0; i < kLabelCount; ++i)
        values.push_back(kLabelDay + i * kTenMinutes);
    return values;
}

std::vector<double> ValueLabels()
{
    std::vector<double> values;
    // i % 3 adds 0, 1234.5678 or 2469.1356, so every other label reaches the thousands and needs
    // grouping. For example, i = 0 gives -0.5 and i = 1 gives 1234.2678.
    for (int i = 0; i < kLabelCount; ++i)
        values.push_back(-0.5 + i * 0.2 + (i % 3) * 1234.5678);
    return values;
}

void BM_FormatDateTimeAxisLabel(benchmark::State &state)
{
    // The settings and the values are built outside the timed loop, so only the formatting calls
    // are measured.
    const FormatSettings settings = FormatSettings::Posix();
    const std::vector<double> values = TimeLabels();
    for (auto _ : state) {
        for (const double value : values)
            benchmark::DoNotOptimize(FormatDateTime(u"hh:mm:ss M/d/yy", value, settings));
    }
    // Counting 144 items per iteration makes the reported rate per label rather than per pass.
    state.SetItemsProcessed(state.iterations() * kLabelCount);
}
BENCHMARK(BM_FormatDateTimeAxisLabel);

void BM_QtDateTimeToStringYardstick(benchmark::State &state)
{
    // Converting to QDateTime happens before timing, so the yardstick measures only toString.
    std::vector<QDateTime> values;
    for (const double value : TimeLabels())
        values.push_back(ToQDateTime(value));
    const QString format = QStringLiteral("hh:mm:ss M/d/yy");
    for (auto _ : state) {
        for (const QDateTime &value : values)
            benchmark::DoNotOptimize(value.toString(format));
    }
    state.SetItemsProcessed(state.iterations() * kLabelCount);
}
BENCHMARK(BM_QtDateTimeToStringYardstick);

void BM_FormatFloatAxisLabel(benchmark::State &state)
{
    const FormatSettings settings = FormatSettings::Posix();
    const std::vector<double> values = ValueLabels();
    for (auto _ : state) {
        for (const double value : values)
            benchmark::DoNotOptimize(FormatFloat(u"#,##0.###", value, settings));
    }
    state.SetItemsProcessed(state.iterations() * kLabelCount);
}
BENCHMARK(BM_FormatFloatAxisLabel);

void BM_FormatFloatScientific(benchmark::State &state)
{
    const FormatSettings settings = FormatSettings::Posix();
    const std::vector<double> values = ValueLabels();
    for (auto _ : state) {
        for (const double value : values)
            benchmark::DoNotOptimize(FormatFloat(u"0.00E+00", value, settings));
    }
    state.SetItemsProcessed(state.iterations() * kLabelCount);
}
BENCHMARK(BM_FormatFloatScientific);

void BM_QtLocaleToStringYardstick(benchmark::State &state)
{
    // A fixed locale with fixed notation and three decimals is the nearest Qt counterpart to the
    // pattern formatter above.
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    const std::vector<double> values = ValueLabels();
    for (auto _ : state) {
        for (const double value : values)
            benchmark::DoNotOptimize(locale.toString(value, 'f', 3));
    }
    state.SetItemsProcessed(state.iterations() * kLabelCount);
}
BENCHMARK(BM_QtLocaleToStringYardstick);

void BM_FloatToStrGeneralLogField(benchmark::State &state)
{
    const FormatSettings settings = FormatSettings::Posix();
    const std::vector<double> values = ValueLabels();
    for (auto _ : state) {
        for (const double value : values)
            benchmark::DoNotOptimize(FloatToStrGeneral(value, 3, settings));
    }
    state.SetItemsProcessed(state.iterations() * kLabelCount);
}
BENCHMARK(BM_FloatToStrGeneralLogField);

} // namespace
} // namespace kyr
