#pragma once

#include <QApplication>
#include <QImage>
#include <QString>

#include <cstddef>
#include <vector>

namespace kyr {
class TChartSeries;
}

namespace kyr::bench {

// The voltage chart of the main window as every benchmark here draws it: four lines of a day of
// one-second readings (and one more), in a picture of the chart's size.
inline constexpr int ChartWidth = 1121;
inline constexpr int ChartHeight = 569;
inline constexpr int LineCount = 4;
inline constexpr int PointsPerLine = 86401;
// 7 March 2026, midnight, as days since 30 December 1899.
inline constexpr double FirstDay = 46088.0;
inline constexpr double OneSecond = 1.0 / 86400;

// Noisy readings that tell the lines apart: a slow drift around a level of their own. The same
// second of the same line always gives the same reading.
class NoisyReadings
{
public:
    explicit NoisyReadings(int line);

    double At(long second) const;

private:
    int m_line;
    std::vector<float> m_noise; // repeats after its length, which no line reaches in a run
};

// The readings of the four lines.
const std::vector<NoisyReadings> &Lines();

// A day of one-second readings of line `readings` (and one more) added to a chart line.
void FillWithADay(TChartSeries &line, int readings);

// The widget application every chart needs, on the offscreen platform.
void EnsureApplication();

// Saves the picture into the folder KYR_SCREENSHOT_DIR names, if any, to be looked at.
void SavePicture(const QImage &picture, const QString &fileName);

// The first member of a benchmark's charts, so that the application is there before any widget.
struct ApplicationReady
{
    ApplicationReady() { EnsureApplication(); }
};

} // namespace kyr::bench
