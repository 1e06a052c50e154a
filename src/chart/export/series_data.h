#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace kyr {

class TChartSeries;
class TSeriesChart;
struct FormatSettings;

// Writes the points of one series of a chart, or of all its series, as a data file. The content
// flags, worked out before each write from the written series (from the first one when all are
// written), decide whether X values and labels get columns of their own.
class TSeriesData
{
public:
    // `series` null writes every series of the chart.
    explicit TSeriesData(const TSeriesChart &chart, const TChartSeries *series = nullptr);
    virtual ~TSeriesData() = default;
    TSeriesData(const TSeriesData &) = delete;
    TSeriesData &operator=(const TSeriesData &) = delete;

    bool IncludeIndex() const { return m_includeIndex; }
    void SetIncludeIndex(bool on) { m_includeIndex = on; }
    bool IncludeHeader() const { return m_includeHeader; }
    void SetIncludeHeader(bool on) { m_includeHeader = on; }
    bool IncludeLabels() const { return m_includeLabels; }
    void SetIncludeLabels(bool on) { m_includeLabels = on; }
    const TChartSeries *Series() const { return m_series; }
    void SetSeries(const TChartSeries *series) { m_series = series; }
    // The flags of the last write (TSeriesContentFlag bits).
    std::uint8_t ContentFlags() const { return m_contentFlags; }

    // The whole file.
    QByteArray AsBytes();
    // Creates the file (replacing an old one) and writes it; file errors propagate.
    void SaveToFile(const QString &fileName);

protected:
    virtual QByteArray Write() = 0;
    // Chooses the written series and works out the content flags; every write starts here.
    void Prepare();

    const QList<const TChartSeries *> &WrittenSeries() const { return m_written; }
    bool WritesAllSeries() const { return m_series == nullptr; }
    bool WritesX() const;
    bool WritesLabels() const;
    // Rows: the largest point count of the written series.
    int RowCount() const;
    // Room for a text of `perSeriesRow` characters per series and row, so that a day of points is
    // written without the text growing step by step.
    qsizetype EstimatedSize(int perSeriesRow) const;
    // 15 significant digits in general format, with the locale's decimal separator.
    QString ValueText(double value) const;
    // The names of a series' value columns: DisplayTitle for a series with X and Y only, else the
    // Y list's name and every extra list's (the X column is not among them).
    static QStringList ValueColumnNames(const TChartSeries &series);
    // Y and the extra lists.
    static int ValueColumnCount(const TChartSeries &series);
    // Y and the extra values of one point.
    static QList<double> PointValues(const TChartSeries &series, int index);

private:
    const TSeriesChart &m_chart;
    const TChartSeries *m_series;
    bool m_includeIndex = false;
    bool m_includeHeader = false;
    bool m_includeLabels = false;
    std::uint8_t m_contentFlags = 0;
    QList<const TChartSeries *> m_written;
};

} // namespace kyr
