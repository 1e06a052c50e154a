#pragma once

#include <QByteArray>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMimeData;

namespace kyr {

class TChart;

// A picture format of the export form: how the chart becomes a file of that kind, at the export
// size (0 stands for the chart's own width or height), and the options page of the format.
class TChartExportFormat
{
public:
    virtual ~TChartExportFormat() = default;

    TChart *Panel() const { return m_panel; }
    void SetPanel(TChart *panel) { m_panel = panel; }
    int Width() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int Height() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    // The first entry of this format in the save dialog's filter list.
    int FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int index) { m_filterIndex = index; }

    // The text of the format's radio button ("as &Bitmap").
    virtual QString Description() const = 0;
    // The format's entries in the save dialog's filter list ("Bitmaps (*.bmp)").
    virtual QStringList FileFilters() const = 0;
    // The extension of the file as the options stand now, without the dot.
    virtual QString FileExtension() const = 0;
    // The filter entry the save dialog preselects, counted in the whole list.
    virtual int SelectedFilter() const { return m_filterIndex; }
    // Takes the choice of a filter entry of this format in the save dialog.
    virtual void FilterChosen(int /*index*/) {}

    // The options page, made on first use inside `parent`; null for a format without options.
    QWidget *Options(QWidget *parent);

    // The file's bytes. Without a chart raises "Panel property is not set in Export format".
    QByteArray AsBytes();
    // Creates the file (replacing an old one); file errors propagate.
    void SaveToFile(const QString &fileName);
    // The picture onto the clipboard.
    void CopyToClipboard();

protected:
    virtual QWidget *CreateOptions(QWidget * /*parent*/) { return nullptr; }
    virtual QByteArray Encode(TChart &chart, QSize size) = 0;
    virtual void FillMimeData(QMimeData &data, TChart &chart, QSize size) = 0;
    // The chart's picture in true colour, filled with the panel colour first.
    static QImage RenderImage(TChart &chart, QSize size);

private:
    TChart &CheckedPanel() const;
    QSize ExportSize(const TChart &chart) const;

    TChart *m_panel = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_filterIndex = 0;
    QPointer<QWidget> m_options;
};

// The picture formats the export form offers, in the order they were registered; every form gets
// instances of its own, their filter indexes counted along the registration order.
class TChartExportFormats
{
public:
    using TFactory = std::function<std::unique_ptr<TChartExportFormat>()>;

    static void Register(TFactory factory);
    static std::vector<std::unique_ptr<TChartExportFormat>> Create();
};

} // namespace kyr
