/*
 * Checks the reading sources. DriftingReadings is run over six simulated hours per seed and
 * monitor, testing ranges, median, spike time and constant movement. Further tests cover its
 * repeatability per seed and monitor, its becquerel variant, and the fixed values ConstantReadings
 * gives each monitor.
 */
#include "kyrsim/constant_readings.h"
#include "kyrsim/drifting_readings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kyr::sim {
namespace {

// Takes count readings in order from one source, so sequences from separate sources can be
// compared element by element.
std::vector<Reading> take(ReadingSource &source, int count)
{
    std::vector<Reading> readings(count);
    std::generate(readings.begin(), readings.end(), [&] { return source.next(); });
    return readings;
}

// Six hours of one-second readings per monitor and seed.
constexpr int kSteps = 6 * 3600;

class DriftingReadingsTest : public testing::TestWithParam<std::tuple<std::uint64_t, int>>
{};

TEST_P(DriftingReadingsTest, StayLifelike)
{
    const auto [seed, monitor] = GetParam();
    DriftingReadings source(seed, monitor, 0);
    const double baseline = source.baselineCuries();
    // The baseline grows with the monitor number: 0.8/1000 curies for monitor 1 and 1.4/1000 for
    // monitor 4.
    EXPECT_DOUBLE_EQ(baseline, (0.6 + 0.2 * monitor) / 1000.0);
    const std::vector<Reading> readings = take(source, kSteps);

    double voltageSum = 0.0;
    int spikeSeconds = 0;
    std::vector<double> activities;
    for (const Reading &reading : readings) {
        ASSERT_GT(reading.voltage, 0.85);
        ASSERT_LT(reading.voltage, 1.15);
        ASSERT_GT(reading.activity, 0.0);
        ASSERT_LT(reading.activity, 8 * baseline);
        ASSERT_EQ(reading.range, reading.activity > 2 * baseline ? 2 : 1);
        ASSERT_EQ(reading.unitCode, 0);
        voltageSum += reading.voltage;
        // Counts seconds above 1.8 times the baseline, a lower bar than the range switch at 2, so
        // the edges of a spike count too.
        spikeSeconds += reading.activity > 1.8 * baseline;
        activities.push_back(reading.activity);
    }
    EXPECT_NEAR(voltageSum / kSteps, 1.0, 0.01);
    // A partial sort puts the median at index 10800 of 21600 without sorting the rest. It must lie
    // within 5% of the baseline.
    std::nth_element(activities.begin(), activities.begin() + kSteps / 2, activities.end());
    EXPECT_NEAR(activities[kSteps / 2], baseline, 0.05 * baseline);
    // About one spike every two minutes, each above 1.8 times the baseline for up to a dozen seconds.
    EXPECT_GT(spikeSeconds, kSteps / 50);
    // With kSteps of 21600, spike time must fall between 432 and 2700 seconds.
    EXPECT_LT(spikeSeconds, kSteps / 8);

    // Looks for two consecutive readings with equal voltage; finding none shows that every step
    // changes it.
    const auto changes = std::adjacent_find(readings.begin(), readings.end(),
                                            [](const Reading &a, const Reading &b) { return a.voltage == b.voltage; });
    EXPECT_EQ(changes, readings.end()) << "the voltage should move every second";
}

INSTANTIATE_TEST_SUITE_P(SeedsAndMonitors, DriftingReadingsTest,
                         testing::Combine(testing::Values(1u, 42u, 0xDEADBEEFCAFEull), testing::Values(1, 4)));

TEST(DriftingReadings, ASeedAndMonitorGiveOneSequence)
{
    DriftingReadings first(7, 2, 0);
    DriftingReadings again(7, 2, 0);
    DriftingReadings otherSeed(8, 2, 0);
    // Differs from seed 7 only above bit 31, so the high word of the seed must affect the
    // sequence.
    DriftingReadings otherSeedHighWord(7 + (1ull << 32), 2, 0);
    DriftingReadings otherMonitor(7, 3, 0);
    const std::vector<Reading> sequence = take(first, 1000);
    EXPECT_EQ(take(again, 1000), sequence);
    EXPECT_NE(take(otherSeed, 1000), sequence);
    EXPECT_NE(take(otherSeedHighWord, 1000), sequence);
    EXPECT_NE(take(otherMonitor, 1000), sequence);
}

TEST(DriftingReadings, BecquerelMonitorReportsTheSameActivityInBq)
{
    DriftingReadings curies(5, 1, 0);
    DriftingReadings becquerels(5, 1, 1);
    for (int i = 0; i < 1000; ++i) {
        const Reading ci = curies.next();
        const Reading bq = becquerels.next();
        ASSERT_EQ(bq.unitCode, 1);
        ASSERT_EQ(bq.voltage, ci.voltage);
        ASSERT_EQ(bq.range, ci.range);
        // Voltage and range match the curie source exactly, so unit code 1 draws the same values
        // and only scales activity.
        ASSERT_DOUBLE_EQ(bq.activity, ci.activity * kBecquerelPerCurie);
    }
}

TEST(ConstantReadings, TellTheMonitorsApartAndNeverChange)
{
    struct Case
    {
        int monitor;
        int unitCode;
        Reading expected;
    };
    // Monitor N gives voltage 1.0N, activity N/1000 curies and range 1. The becquerel row scales
    // only the activity.
    const Case cases[] = {
        {1, 0, {1.01, 1, 0.001, 0}},
        {4, 0, {1.04, 1, 0.004, 0}},
        {2, 1, {1.02, 1, 0.002 * kBecquerelPerCurie, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.monitor);
        ConstantReadings source(c.monitor, c.unitCode);
        for (const Reading &reading : take(source, 3)) {
            EXPECT_DOUBLE_EQ(reading.voltage, c.expected.voltage);
            EXPECT_EQ(reading.range, c.expected.range);
            EXPECT_DOUBLE_EQ(reading.activity, c.expected.activity);
            EXPECT_EQ(reading.unitCode, c.expected.unitCode);
        }
    }
}

} // namespace
} // namespace kyr::sim
