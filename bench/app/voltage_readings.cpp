#include "voltage_readings.h"

#include "chart/series/chart_series.h"

#include <cmath>
#include <random>

namespace kyr::bench {

NoisyReadings::NoisyReadings(int line) : m_line(line), m_noise(1 << 18)
{
    std::mt19937 random(7 + unsigned(line));
    std::normal_distribution<float> noise(0, 0.03f);
    for (float &value : m_noise)
        value = noise(random);
}

double NoisyReadings::At(long second) const
{
    const double drift = 0.15 * std::sin(double(second) / 5000.0 + m_line);
    return 0.4 + 0.5 * m_line + drift + m_noise[std::size_t(second) % m_noise.size()];
}

const std::vector<NoisyReadings> &Lines()
{
    static const std::vector<NoisyReadings> lines = [] {
        std::vector<NoisyReadings> made;
        for (int line = 0; line < LineCount; ++line)
            made.emplace_back(line);
        return made;
    }();
    return lines;
}

void FillWithADay(TChartSeries &line, int readings)
{
    line.BeginBatch();
    for (long second = 0; second < PointsPerLine; ++second)
        line.AddPoint(FirstDay + double(second) * OneSecond, Lines()[std::size_t(readings)].At(second));
    line.EndBatch();
}

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "kyr_app_bench";
    static char *argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication application(argc, argv);
    }
}

void SavePicture(const QImage &picture, const QString &fileName)
{
    if (const QByteArray folder = qgetenv("KYR_SCREENSHOT_DIR"); !folder.isEmpty())
        picture.save(QString::fromLocal8Bit(folder) + u'/' + fileName);
}

} // namespace kyr::bench
