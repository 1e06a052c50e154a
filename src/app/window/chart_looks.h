#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kyr {

class TChart;

// The looks of the window's charts kept between runs: settings/<chart name>.plw, the native chart
// file without points. Monitor data never goes there; the feed and the log keep it.
class TChartLooks
{
public:
    using TDesign = std::function<void(TChart &chart)>;
    using TReport = std::function<void(const QString &message)>;

    explicit TChartLooks(QString settingsFolder);

    // A chart and the design that makes its look from a new chart (series included).
    void Add(TChart &chart, TDesign design);
    // Reads each chart's kept look over its design. A file that cannot be read is reported once:
    // the chart keeps its design and the file is renamed to <name>.plw.bad for inspection.
    void LoadAll(const TReport &report);
    // Writes the chart's look; the old file stays whole until the new one is complete. File errors
    // propagate.
    void Save(const TChart &chart) const;
    // Deletes the chart's kept look and brings its design back (its points stay).
    void RestoreDesign(TChart &chart) const;

    QString FileOf(const TChart &chart) const;

private:
    struct TEntry
    {
        TChart *chart;
        TDesign design;
    };
    const TEntry *Find(const TChart &chart) const;

    QString m_folder;
    std::vector<TEntry> m_entries;
};

} // namespace kyr
