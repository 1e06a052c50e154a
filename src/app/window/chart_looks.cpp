/*
 * Keeps the looks of registered charts in files of the settings folder. LoadAll reads each
 * existing file over the chart's design, and Save writes one file through QSaveFile. RestoreDesign
 * deletes the file and rebuilds the look from the registered design.
 */
#include "app/window/chart_looks.h"

#include "chart/file/native_chart_file.h"
#include "chart/render/chart.h"
#include "platform/in_out_error.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace kyr {

TChartLooks::TChartLooks(QString settingsFolder) : m_folder(std::move(settingsFolder))
{
}

void TChartLooks::Add(TChart &chart, TDesign design)
{
    m_entries.push_back({&chart, std::move(design)});
}

QString TChartLooks::FileOf(const TChart &chart) const
{
    // The file is named after the chart's object name, so two charts with one name share a file.
    return QDir(m_folder).filePath(chart.objectName() + QStringLiteral(".plw"));
}

const TChartLooks::TEntry *TChartLooks::Find(const TChart &chart) const
{
    for (const TEntry &entry : m_entries)
        if (entry.chart == &chart)
            return &entry;
    return nullptr;
}

void TChartLooks::LoadAll(const TReport &report)
{
    for (const TEntry &entry : m_entries) {
        const QString file = FileOf(*entry.chart);
        if (!QFile::exists(file))
            continue;
        try {
            LoadChartFromFile(*entry.chart, file);
        } catch (const std::exception &error) {
            const QString kept = file + QStringLiteral(".bad");
            // The older kept copy goes first, as QFile::rename does not overwrite an existing
            // file.
            QFile::remove(kept);
            QFile::rename(file, kept);
            report(QStringLiteral("The saved look of %1 could not be read (%2); the chart keeps its design and the "
                                  "file is kept as %3")
                       .arg(entry.chart->objectName(), QString::fromStdString(error.what()), kept));
        }
    }
}

void TChartLooks::Save(const TChart &chart) const
{
    QDir().mkdir(m_folder);
    QSaveFile file(FileOf(chart));
    // Cleared so that a failure which sets no errno reports 0, not an older error.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        ThrowInOutErrorFromErrno(errno);
    const QByteArray bytes = ChartFileBytes(chart, TChartFileContent::LookOnly);
    if (file.write(bytes) != bytes.size() || !file.commit())
        ThrowInOutErrorFromErrno(errno);
}

void TChartLooks::RestoreDesign(TChart &chart) const
{
    const TEntry *entry = Find(chart);
    if (!entry)
        return;
    QFile::remove(FileOf(chart));
    // A new chart gets the design and lends only its look, so the live chart's points stay.
    TChart designed;
    entry->design(designed);
    LoadChartFromBytes(chart, ChartFileBytes(designed, TChartFileContent::LookOnly));
}

} // namespace kyr
