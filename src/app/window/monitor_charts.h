#pragma once

namespace kyr {

class TChart;

// The design of the window's charts: every setting that differs from a new chart's.

// Flat, without bevel, a bold title and a series legend above the plot, date-time labels on
// two lines along the bottom, and a fixed left axis from -0.5 with a bold title.
void ApplyMonitorChartLook(TChart &chart);
// ctActKyr<number>: "Tritium Activity - Kyr<number>", activity up to 5 in the unit its axis
// title names, one red line "Kyr<number>".
void DesignActivityChart(TChart &chart, int number);
// ctVoltage: "Kyr Voltage" from -0.5 to 2.5 V, one line per monitor in list order.
void DesignVoltageChart(TChart &chart);

} // namespace kyr
