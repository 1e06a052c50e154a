/*
 * Print-preview dialog that shows a chart panel on the chosen printer's page and lets the user
 * pick the printer, orientation, margins, detail and proportional sizing. One QPrinter is shared
 * with the preview panel. Each edit changes the chart's print settings and then asks the panel to
 * repaint. Wherever the code sets a control itself it does so under a signal blocker, so only user
 * edits reach the handlers. With no chart, the chart controls are disabled and the handlers return
 * early.
 */
#include "chart/print/chart_preview.h"

#include "chart/print/chart_preview_panel.h"
#include "chart/print/page_navigator.h"
#include "chart/print/printer_choice.h"

#include "chart/editor/editor_errors.h"
#include "chart/render/custom_axis_panel.h"
#include "chart/render/print_layout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace kyr {
namespace {

constexpr QSize DialogSize(543, 379);
constexpr int LeftColumnWidth = 164;
constexpr int MarginEditWidth = 50;

// The four margins in the order of the edits: left, top, right, bottom; each edit's opposite
// side is two places on.
constexpr std::array<int TChartMargins::*, 4> MarginSides{&TChartMargins::Left, &TChartMargins::Top,
                                                          &TChartMargins::Right, &TChartMargins::Bottom};

// Example: side 1 (top) gives 3 (bottom); side 3 gives 1.
int Opposite(int side)
{
    return (side + 2) % 4;
}

// The wait cursor while the printer works.
class WaitCursor
{
public:
    // Restores the cursor when the object is destroyed, so the cursor comes back even when
    // printing throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

TChartPreview::TChartPreview(QWidget *parent, TPreviewEmbedding embedding) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    // As an editor page the dialog becomes a plain child widget instead of a separate window.
    if (embedding == TPreviewEmbedding::EditorPage)
        setWindowFlags(Qt::Widget);
    BuildControls(embedding);
    resize(DialogSize);
    FillPrinterList();
    // The printer is selected first, then landscape is forced whatever its default.
    // ShowPrinterOrientation mirrors that setting in the radio buttons, and SetChart(nullptr)
    // starts with the controls disabled.
    SelectPrinter(m_printer, m_printers->currentText());
    m_printer.setPageOrientation(QPageLayout::Landscape);
    ShowPrinterOrientation();
    SetChart(nullptr);
}

TChartPreview::~TChartPreview() = default;

void TChartPreview::BuildControls(TPreviewEmbedding embedding)
{
    m_printers = new QComboBox;
    m_printers->setObjectName(QStringLiteral("Printers"));
    auto *printerLabel = new QLabel(QStringLiteral("P&rinter:"));
    printerLabel->setBuddy(m_printers);
    m_setup = new QPushButton(QStringLiteral("&Setup..."));
    m_print = new QPushButton(QStringLiteral("&Print"));
    m_close = new QPushButton(QStringLiteral("Close"));
    auto *topBar = new QHBoxLayout;
    topBar->addWidget(printerLabel);
    topBar->addWidget(m_printers, 1);
    topBar->addWidget(m_setup);
    topBar->addWidget(m_print);
    topBar->addWidget(m_close);

    m_orientationBox = new QGroupBox(QStringLiteral("Orien&tation:"));
    m_portrait = new QRadioButton(QStringLiteral("P&ortrait"));
    m_landscape = new QRadioButton(QStringLiteral("&Landscape"));
    auto *orientation = new QVBoxLayout(m_orientationBox);
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);

    m_marginsBox = new QGroupBox(QStringLiteral("Margins (%)"));
    auto *margins = new QGridLayout(m_marginsBox);
    // QPoint holds (column, row), so the edits form a cross: left at row 1 column 0, top at row 0
    // column 1, right at row 1 column 2, bottom at row 2 column 1.
    const std::array<QPoint, 4> cells{QPoint(0, 1), QPoint(1, 0), QPoint(2, 1), QPoint(1, 2)};
    const std::array<QString, 4> tips{QStringLiteral("Left"), QStringLiteral("Top"), QStringLiteral("Right"),
                                      QStringLiteral("Bottom")};
    for (int side = 0; side < 4; ++side) {
        QSpinBox *edit = new QSpinBox;
        edit->setRange(0, 100);
        edit->setSingleStep(5);
        edit->setFixedWidth(MarginEditWidth);
        edit->setToolTip(tips[std::size_t(side)]);
        margins->addWidget(edit, cells[std::size_t(side)].y(), cells[std::size_t(side)].x());
        // Each lambda captures its side index, which MarginEdited uses to index MarginSides.
        connect(edit, &QSpinBox::valueChanged, this, [this, side] { MarginEdited(side); });
        m_marginEdits[side] = edit;
    }

    m_detail = new QSlider(Qt::Horizontal);
    // Slider positions 0…100 map to shrink percent -100…0 by subtracting 100; SetChart does the
    // reverse. Example: 100 is Normal (0) and 0 is More (-100).
    m_detail->setRange(0, 100);
    auto *detail = new QGridLayout;
    detail->addWidget(new QLabel(QStringLiteral("Detail:")), 0, 0, 1, 2);
    detail->addWidget(m_detail, 1, 0, 1, 2);
    detail->addWidget(new QLabel(QStringLiteral("More")), 2, 0, Qt::AlignLeft);
    detail->addWidget(new QLabel(QStringLiteral("Normal")), 2, 1, Qt::AlignRight);

    m_marginsPanel = new QWidget;
    m_resetMargins = new QPushButton(QStringLiteral("Reset &Margins"));
    m_viewMargins = new QCheckBox(QStringLiteral("&View Margins"));
    m_viewMargins->setChecked(true);
    auto *marginsPanel = new QVBoxLayout(m_marginsPanel);
    marginsPanel->setContentsMargins(0, 0, 0, 0);
    marginsPanel->addWidget(m_resetMargins);
    marginsPanel->addWidget(m_viewMargins);
    m_proportional = new QCheckBox(QStringLiteral("Proport&ional"));
    m_proportional->setChecked(true);
    m_navigator = new TPageNavigator;

    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(m_orientationBox);
    leftColumn->addWidget(m_marginsBox);
    leftColumn->addLayout(detail);
    leftColumn->addWidget(m_marginsPanel);
    leftColumn->addWidget(m_proportional);
    leftColumn->addStretch(1);
    leftColumn->addWidget(m_navigator);
    auto *left = new QWidget;
    left->setFixedWidth(LeftColumnWidth);
    left->setLayout(leftColumn);
    leftColumn->setContentsMargins(0, 0, 0, 0);

    m_preview = new TChartPreviewPanel;
    m_preview->SetPrinter(&m_printer);
    auto *body = new QHBoxLayout;
    body->addWidget(left);
    body->addWidget(m_preview, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(topBar);
    layout->addLayout(body, 1);

    if (embedding == TPreviewEmbedding::EditorPage) {
        m_marginsBox->hide();
        m_marginsPanel->hide();
        m_close->hide();
    }

    connect(m_printers, &QComboBox::currentTextChanged, this, [this] { PrinterChosen(); });
    connect(m_setup, &QPushButton::clicked, this, [this] { SetupPrinter(); });
    connect(m_print, &QPushButton::clicked, this, [this] { PrintChart(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // Only Portrait's toggled signal is connected. Switching the pair toggles both buttons, so
    // OrientationChosen runs once per change.
    connect(m_portrait, &QRadioButton::toggled, this, [this] { OrientationChosen(); });
    connect(m_detail, &QSlider::valueChanged, this, [this](int position) {
        if (m_chart)
            m_chart->SetPrintShrinkPercent(position - 100);
        RefreshPreview();
    });
    connect(m_resetMargins, &QPushButton::clicked, this, [this] { ResetMargins(); });
    connect(m_viewMargins, &QCheckBox::toggled, this, [this](bool on) { m_preview->Margins()->SetVisible(on); });
    connect(m_proportional, &QCheckBox::toggled, this, [this](bool on) { ProportionalToggled(on); });
    m_navigator->OnPageChanged = [this] { RefreshPreview(); };
    // Margins dragged in the panel are copied into the edits without signals. Proportional is
    // unchecked under a blocker so that ProportionalToggled does not run.
    m_preview->OnChangeMargins = [this](TChartPreviewPanel &, bool disableProportional, const TChartMargins &margins) {
        ShowMargins(margins);
        m_resetMargins->setEnabled(margins != m_marginsAtShow);
        if (disableProportional) {
            const QSignalBlocker blocker(m_proportional);
            m_proportional->setChecked(false);
        }
    };
}

void TChartPreview::SetChart(TCustomChartPanel *chart)
{
    m_chart = chart;
    m_preview->SetPanel(chart);
    const bool hasChart = chart != nullptr;
    // These controls need a chart; Reset Margins starts disabled until the margins differ from
    // those taken at show.
    for (QWidget *control : {static_cast<QWidget *>(m_proportional), static_cast<QWidget *>(m_detail),
                             static_cast<QWidget *>(m_marginsBox), static_cast<QWidget *>(m_print)})
        control->setEnabled(hasChart);
    m_resetMargins->setEnabled(false);
    // The page navigator exists only for axis panels, since only they report pages.
    auto *paged = qobject_cast<TCustomAxisPanel *>(chart);
    m_navigator->SetChart(paged);
    m_navigator->setVisible(paged != nullptr);
    if (!chart)
        return;
    {
        // Blocked so that loading the chart's values does not write them straight back to the
        // chart.
        const QSignalBlocker proportional(m_proportional);
        const QSignalBlocker detail(m_detail);
        m_proportional->setChecked(chart->PrintProportional());
        m_detail->setValue(chart->PrintShrinkPercent() + 100);
    }
    // Taken before proportional margins are applied, so Reset returns to the chart's own margins.
    m_marginsAtShow = chart->PrintMargins();
    if (chart->PrintProportional())
        ApplyProportionalMargins();
    ShowMargins(chart->PrintMargins());
}

void TChartPreview::showEvent(QShowEvent *event)
{
    // Centred on the screen only when shown as a window, not when embedded.
    if (isWindow()) {
        if (const QScreen *screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TChartPreview::FillPrinterList()
{
    const QSignalBlocker blocker(m_printers);
    // Keeps the current choice across the refill and falls back to the default on the first fill
    // or when the choice is gone. If the default is also missing, index -1 leaves nothing
    // selected.
    const QString chosen = m_printers->count() > 0 ? m_printers->currentText() : DefaultPrinterChoice();
    m_printers->clear();
    m_printers->addItems(PrinterChoices());
    const int index = m_printers->findText(chosen);
    m_printers->setCurrentIndex(index >= 0 ? index : m_printers->findText(DefaultPrinterChoice()));
}

void TChartPreview::PrinterChosen()
{
    SelectPrinter(m_printer, m_printers->currentText());
    ShowPrinterOrientation();
    // The new printer's orientation is read back and then applied, so proportional margins follow
    // the new page.
    OrientationChosen();
}

void TChartPreview::ShowPrinterOrientation()
{
    const QSignalBlocker portrait(m_portrait);
    const QSignalBlocker landscape(m_landscape);
    const bool isPortrait = m_printer.pageLayout().orientation() == QPageLayout::Portrait;
    m_portrait->setChecked(isPortrait);
    m_landscape->setChecked(!isPortrait);
}

void TChartPreview::OrientationChosen()
{
    m_printer.setPageOrientation(m_portrait->isChecked() ? QPageLayout::Portrait : QPageLayout::Landscape);
    // A new page shape changes the proportional margins, so they are worked out again.
    if (m_chart && m_chart->PrintProportional()) {
        ApplyProportionalMargins();
        ShowMargins(m_chart->PrintMargins());
    }
    RefreshPreview();
}

void TChartPreview::MarginEdited(int side)
{
    if (!m_chart)
        return;
    TChartMargins margins = m_chart->PrintMargins();
    QSpinBox *edit = m_marginEdits[side];
    // Refuses a value that, together with the opposite side, reaches 100 percent, and puts the old
    // value back without a signal. Example: with right at 40, typing 60 for left gives 100, so
    // left returns to its stored value.
    if (edit->value() + margins.*MarginSides[std::size_t(Opposite(side))] >= 100) {
        const QSignalBlocker blocker(edit);
        edit->setValue(margins.*MarginSides[std::size_t(side)]);
        return;
    }
    margins.*MarginSides[std::size_t(side)] = edit->value();
    m_chart->SetPrintMargins(margins);
    RefreshPreview();
    m_resetMargins->setEnabled(margins != m_marginsAtShow);
    // Not blocked, so ProportionalToggled(false) runs: editing a margin by hand turns proportional
    // sizing off on the chart.
    m_proportional->setChecked(false);
}

void TChartPreview::ShowMargins(const TChartMargins &margins)
{
    for (int side = 0; side < 4; ++side) {
        const QSignalBlocker blocker(m_marginEdits[side]);
        m_marginEdits[side]->setValue(margins.*MarginSides[std::size_t(side)]);
    }
}

void TChartPreview::ProportionalToggled(bool on)
{
    if (!m_chart)
        return;
    m_chart->SetPrintProportional(on);
    if (on) {
        ApplyProportionalMargins();
        ShowMargins(m_chart->PrintMargins());
    }
    RefreshPreview();
}

void TChartPreview::ApplyProportionalMargins()
{
    // Callers check m_chart first. The chart's size and the printer's page size and DPI give the
    // margins, starting from the current ones.
    m_chart->SetPrintMargins(ProportionalPrintMargins(m_chart->size(), QSize(m_printer.width(), m_printer.height()),
                                                      m_printer.logicalDpiX(), m_printer.logicalDpiY(),
                                                      m_chart->PrintMargins()));
}

void TChartPreview::ResetMargins()
{
    if (!m_chart)
        return;
    m_chart->SetPrintMargins(m_marginsAtShow);
    ShowMargins(m_marginsAtShow);
    RefreshPreview();
    m_resetMargins->setEnabled(false);
}

void TChartPreview::SetupPrinter()
{
    QPageSetupDialog setup(&m_printer, this);
    setup.exec();
    // The setup dialog may change the printer and its orientation, so the list, the radio buttons
    // and the margins are refreshed after it.
    FillPrinterList();
    ShowPrinterOrientation();
    OrientationChosen();
}

void TChartPreview::RefreshPreview()
{
    m_preview->RequestRepaint();
}

void TChartPreview::PrintChart()
{
    if (!m_chart)
        return;
    // Printing errors are reported to the user instead of escaping the click handler.
    try {
        PrintOrCancel();
    } catch (const std::exception &error) {
        ReportEditorError(QString::fromUtf8(error.what()));
    }
}

void TChartPreview::PrintOrCancel()
{
    // For PDF output a file name is asked through AskPdfFileName when set, otherwise through a
    // file dialog; an empty name cancels the print.
    if (m_printers->currentText() == PdfFileChoice) {
        const QString fileName = AskPdfFileName
            ? AskPdfFileName(this)
            : QFileDialog::getSaveFileName(this, PdfFileChoice, QString(), QStringLiteral("PDF files (*.pdf)"));
        if (fileName.isEmpty())
            return;
        m_printer.setOutputFileName(fileName);
    }
    auto *paged = qobject_cast<TCustomAxisPanel *>(m_chart);
    // Multi-page axis panels go through the print dialog for a page range, and 0, 0 is passed when
    // all pages were chosen. Other charts print the preview panel directly.
    if (paged && paged->PageCount() > 1) {
        QPrintDialog dialog(&m_printer, this);
        dialog.setMinMax(1, paged->PageCount());
        dialog.setFromTo(1, paged->PageCount());
        if (dialog.exec() != QDialog::Accepted)
            return;
        const bool range = m_printer.printRange() == QPrinter::PageRange;
        const WaitCursor wait;
        paged->PrintPages(m_printer, range ? m_printer.fromPage() : 0, range ? m_printer.toPage() : 0);
        return;
    }
    const WaitCursor wait;
    m_preview->Print(m_printer);
}

} // namespace kyr
