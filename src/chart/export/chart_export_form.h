#pragma once

#include "chart/export/chart_export_format.h"
#include "chart/export/data_export_choice.h"
#include "chart/export/save_dialog.h"
#include "chart/file/native_chart_file.h"

#include <QDialog>

#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace kyr {

class TChart;
class TSeriesData;

// Whether the form stands alone with its "Close" button or is a page of the chart editor.
enum class TExportFormPlacement { Standalone, EditorPage };

// "Export Chart": the chart as a picture, as a native chart file or as its series data, copied to
// the clipboard, saved to a file or mailed.
class TChartExportForm : public QDialog
{
    Q_OBJECT

public:
    TChartExportForm(TChart *chart, TExportFormPlacement placement, QWidget *parent = nullptr);
    ~TChartExportForm() override;

    TChartExportFormat &SelectedFormat() const;
    TDataFormat SelectedDataFormat() const;

private:
    // The pages, in the order of their tabs.
    enum Page { PicturePage, NativePage, DataPage };

    QWidget *BuildPicturePage();
    QWidget *BuildNativePage();
    QWidget *BuildDataPage();
    QWidget *BuildButtons(TExportFormPlacement placement);

    void FormatChosen();
    void WidthEdited(int width);
    void HeightEdited(int height);
    void DataFormatChosen();
    void UpdateFileSize();
    void UpdateButtons();

    void CopyClicked();
    void SaveClicked();
    // Errors of the buttons go to the editor's error report, and the form stays open.
    void SendClicked();

    // The file of the current page: the save dialog's request, and writing the file.
    TSaveRequest SaveRequest() const;
    void TakeSaveChoice(const TSaveChoice &choice);
    void WriteFile(const QString &fileName);
    QString FileExtension() const;

    std::unique_ptr<TSeriesData> MakeDataWriter() const;
    TChartFileContent NativeContent() const;
    void PrepareFormat() const;

    TChart *m_chart;
    std::vector<std::unique_ptr<TChartExportFormat>> m_formats;

    QTabWidget *m_pages = nullptr;
    QButtonGroup *m_formatButtons = nullptr;
    QTabWidget *m_pictureTabs = nullptr;
    QWidget *m_optionsHolder = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QCheckBox *m_keepAspect = nullptr;
    bool m_keepingAspect = false;

    QCheckBox *m_includeData = nullptr;
    QCheckBox *m_fileSize = nullptr;
    QLabel *m_sizeLabel = nullptr;

    QComboBox *m_series = nullptr;
    QComboBox *m_dataFormat = nullptr;
    QComboBox *m_delimiter = nullptr;
    QLineEdit *m_customDelimiter = nullptr;
    QCheckBox *m_includeLabels = nullptr;
    QCheckBox *m_includeIndex = nullptr;
    QCheckBox *m_includeHeader = nullptr;

    QPushButton *m_copy = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_send = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace kyr
