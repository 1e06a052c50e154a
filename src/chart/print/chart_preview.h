#pragma once

#include "chart/render/chart_margins.h"

#include <QDialog>
#include <QPrinter>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace kyr {

class TChartPreviewPanel;
class TCustomChartPanel;
class TPageNavigator;

// The print preview: the page of the chosen printer with the chart on it, the printer and its
// orientation, the chart's print margins (typed, or dragged on the page), the level of detail,
// and printing. The printer list always ends with "Print to PDF file". Embedded as the chart
// editor's "Print" page (TPreviewEmbedding::EditorPage), the margin box, the reset and view panel
// and "Close" are hidden.
class TChartPreview : public QDialog
{
    Q_OBJECT

public:
    enum class TPreviewEmbedding { Dialog, EditorPage };

    explicit TChartPreview(QWidget *parent = nullptr, TPreviewEmbedding embedding = TPreviewEmbedding::Dialog);
    ~TChartPreview() override;

    // Shows the chart (null: none) and sets every control from it and the printer.
    void SetChart(TCustomChartPanel *chart);
    TChartPreviewPanel &PreviewPanel() const { return *m_preview; }
    QPrinter &Printer() { return m_printer; }

    // Asks for the PDF file to print into; empty cancels. QFileDialog unless set (tests set it).
    std::function<QString(QWidget *parent)> AskPdfFileName;

    // "&Print": the chart on the chosen printer; errors go to the editor's error display.
    void PrintChart();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls(TPreviewEmbedding embedding);
    void FillPrinterList();
    void PrinterChosen();
    void ShowPrinterOrientation();
    void OrientationChosen();
    void MarginEdited(int side);
    void ShowMargins(const TChartMargins &margins);
    void ProportionalToggled(bool on);
    void ApplyProportionalMargins();
    void ResetMargins();
    void SetupPrinter();
    void RefreshPreview();
    // Prints (or not, when the user cancels a dialog on the way).
    void PrintOrCancel();

    QPrinter m_printer{QPrinter::HighResolution};
    TCustomChartPanel *m_chart = nullptr;
    TChartMargins m_marginsAtShow;

    QComboBox *m_printers;
    QPushButton *m_setup;
    QPushButton *m_print;
    QPushButton *m_close;
    QGroupBox *m_orientationBox;
    QRadioButton *m_portrait;
    QRadioButton *m_landscape;
    QGroupBox *m_marginsBox;
    QSpinBox *m_marginEdits[4];
    QSlider *m_detail;
    QWidget *m_marginsPanel;
    QPushButton *m_resetMargins;
    QCheckBox *m_viewMargins;
    QCheckBox *m_proportional;
    TPageNavigator *m_navigator;
    TChartPreviewPanel *m_preview;
};

} // namespace kyr
