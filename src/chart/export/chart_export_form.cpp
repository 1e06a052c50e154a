// The export form's pages and the rules that enable its controls.

#include "chart/export/chart_export_form.h"

#include "chart/export/mail_sender.h"
#include "chart/render/chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kyr {
namespace {

// Upper bound of both size spin boxes; a larger chart side is shown clamped to it.
constexpr int MaxExportSize = 3000;
// Index of the picture page's "Options" tab, hidden for formats without options.
constexpr int OptionsTab = 0;

// The label takes the buddy's parent, so the buddy must already have one; the label's mnemonic
// moves focus to the buddy.
QLabel *BuddyLabel(const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The pages are added in the order of the Page enum, which currentIndex comparisons throughout the
// form rely on.
TChartExportForm::TChartExportForm(TChart *chart, TExportFormPlacement placement, QWidget *parent)
    : QDialog(parent)
    , m_chart(chart)
    , m_formats(TChartExportFormats::Create())
{
    setWindowTitle(QStringLiteral("Export Chart"));
    // On an editor page the dialog becomes a plain child widget, not a window of its own.
    if (placement == TExportFormPlacement::EditorPage)
        setWindowFlags(Qt::Widget);
    // Every format gets the chart before any of them is used; the chart may be null.
    for (const auto &format : m_formats)
        format->SetPanel(m_chart);

    m_pages = new QTabWidget(this);
    m_pages->addTab(BuildPicturePage(), QStringLiteral("Picture"));
    m_pages->addTab(BuildNativePage(), QStringLiteral("Native"));
    m_pages->addTab(BuildDataPage(), QStringLiteral("Data"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(BuildButtons(placement));
    if (placement == TExportFormPlacement::Standalone)
        resize(367, 225);

    // Switching tabs re-evaluates the buttons, as each page enables them by its own rules.
    connect(m_pages, &QTabWidget::currentChanged, this, &TChartExportForm::UpdateButtons);
    // UpdateButtons does nothing until the buttons exist, so these first calls must come after
    // BuildButtons to set the options panel and the enable rules.
    FormatChosen();
    DataFormatChosen();
}

TChartExportForm::~TChartExportForm() = default;

TChartExportFormat &TChartExportForm::SelectedFormat() const
{
    // With no radio button checked, checkedId is -1 and is clamped to 0, the first format; at()
    // throws if there are no formats.
    return *m_formats.at(static_cast<std::size_t>(std::max(0, m_formatButtons->checkedId())));
}

TDataFormat TChartExportForm::SelectedDataFormat() const
{
    // The list's items follow TDataFormat's order, so the index converts directly.
    return static_cast<TDataFormat>(m_dataFormat->currentIndex());
}

// ---- Picture -------------------------------------------------------------------------------------

QWidget *TChartExportForm::BuildPicturePage()
{
    auto *page = new QWidget;
    auto *formatBox = new QGroupBox(QStringLiteral("&Format"), page);
    auto *formatLayout = new QVBoxLayout(formatBox);
    // Button ids are the formats' indices in m_formats; SelectedFormat and TakeSaveChoice depend
    // on that.
    m_formatButtons = new QButtonGroup(page);
    for (std::size_t i = 0; i < m_formats.size(); ++i) {
        auto *button = new QRadioButton(m_formats[i]->Description(), formatBox);
        m_formatButtons->addButton(button, static_cast<int>(i));
        formatLayout->addWidget(button);
    }
    formatLayout->addStretch();
    // The first format starts checked, so SelectedFormat has a real choice from the start.
    if (QAbstractButton *first = m_formatButtons->button(0))
        first->setChecked(true);

    m_pictureTabs = new QTabWidget(page);
    // A tab that stays in place while FormatChosen swaps its content for the selected format's
    // panel.
    m_optionsHolder = new QWidget;
    new QVBoxLayout(m_optionsHolder);
    m_optionsHolder->layout()->setContentsMargins(0, 0, 0, 0);
    m_pictureTabs->addTab(m_optionsHolder, QStringLiteral("Options"));

    auto *sizePage = new QWidget;
    m_width = new QSpinBox(sizePage);
    m_height = new QSpinBox(sizePage);
    for (QSpinBox *box : {m_width, m_height})
        box->setRange(0, MaxExportSize);
    // With no chart both sizes start at 0, and the aspect rules below do nothing.
    m_width->setValue(m_chart ? m_chart->width() : 0);
    m_height->setValue(m_chart ? m_chart->height() : 0);
    m_keepAspect = new QCheckBox(QStringLiteral("&Keep aspect ratio"), sizePage);
    m_keepAspect->setChecked(true);
    auto *sizeLayout = new QFormLayout(sizePage);
    sizeLayout->addRow(BuddyLabel(QStringLiteral("&Width:"), m_width), m_width);
    sizeLayout->addRow(BuddyLabel(QStringLiteral("&Height:"), m_height), m_height);
    sizeLayout->addRow(m_keepAspect);
    m_pictureTabs->addTab(sizePage, QStringLiteral("Size"));

    auto *layout = new QHBoxLayout(page);
    layout->addWidget(formatBox);
    layout->addWidget(m_pictureTabs, 1);

    // idClicked fires only on user clicks, not on setChecked, so code that checks a button must
    // call FormatChosen itself.
    connect(m_formatButtons, &QButtonGroup::idClicked, this, &TChartExportForm::FormatChosen);
    connect(m_width, &QSpinBox::valueChanged, this, &TChartExportForm::WidthEdited);
    connect(m_height, &QSpinBox::valueChanged, this, &TChartExportForm::HeightEdited);
    return page;
}

void TChartExportForm::FormatChosen()
{
    QLayout *holder = m_optionsHolder->layout();
    // The previous format's panel is only hidden; deleting the layout item leaves the widget alive
    // with its parent.
    while (QLayoutItem *item = holder->takeAt(0)) {
        item->widget()->hide();
        delete item;
    }
    // A format without options gives null, and the Options tab is then hidden.
    QWidget *options = m_formats.empty() ? nullptr : SelectedFormat().Options(m_optionsHolder);
    if (options) {
        holder->addWidget(options);
        options->show();
    }
    m_pictureTabs->setTabVisible(OptionsTab, options != nullptr);
    UpdateButtons();
}

// With the aspect kept, the other side follows at the chart's width-to-height ratio, rounded.
void TChartExportForm::WidthEdited(int width)
{
    // m_keepingAspect stops the loop: setting the other box fires its valueChanged, which would
    // otherwise adjust this one back. A chart with zero width or height gives no ratio, so the
    // other side is left alone.
    if (m_keepingAspect || !m_keepAspect->isChecked() || !m_chart || m_chart->width() <= 0 || m_chart->height() <= 0)
        return;
    m_keepingAspect = true;
    // For a 400×300 chart, a width of 500 gives a height of round(500 × 300 / 400) = 375.
    m_height->setValue(static_cast<int>(std::lround(width * double(m_chart->height()) / m_chart->width())));
    m_keepingAspect = false;
}

void TChartExportForm::HeightEdited(int height)
{
    if (m_keepingAspect || !m_keepAspect->isChecked() || !m_chart || m_chart->width() <= 0 || m_chart->height() <= 0)
        return;
    m_keepingAspect = true;
    // For the same chart, a height of 150 gives a width of round(150 × 400 / 300) = 200.
    m_width->setValue(static_cast<int>(std::lround(height * double(m_chart->width()) / m_chart->height())));
    m_keepingAspect = false;
}

// ---- Native --------------------------------------------------------------------------------------

QWidget *TChartExportForm::BuildNativePage()
{
    auto *page = new QWidget;
    m_includeData = new QCheckBox(QStringLiteral("&Include Series data"), page);
    m_includeData->setChecked(true);
    m_fileSize = new QCheckBox(QStringLiteral("&File size:"), page);
    m_sizeLabel = new QLabel(QStringLiteral("?"), page);
    m_sizeLabel->setObjectName(QStringLiteral("LSize"));
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_fileSize);
    sizeRow->addWidget(m_sizeLabel, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_includeData);
    layout->addLayout(sizeRow);
    layout->addStretch();
    // Either box changes the size, which stays "?" until "File size" is checked.
    connect(m_includeData, &QCheckBox::toggled, this, &TChartExportForm::UpdateFileSize);
    connect(m_fileSize, &QCheckBox::toggled, this, &TChartExportForm::UpdateFileSize);
    return page;
}

void TChartExportForm::UpdateFileSize()
{
    if (!m_fileSize->isChecked() || !m_chart) {
        m_sizeLabel->setText(QStringLiteral("?"));
        return;
    }
    // The whole chart is written to memory with the current content choice just to count the
    // bytes; no file is written.
    const qsizetype bytes = ChartFileBytes(*m_chart, NativeContent()).size();
    m_sizeLabel->setText(QStringLiteral("%1 bytes").arg(bytes));
}

TChartFileContent TChartExportForm::NativeContent() const
{
    // Unchecked, only the chart's look is saved, without series points.
    return m_includeData->isChecked() ? TChartFileContent::WithPoints : TChartFileContent::LookOnly;
}

// ---- Data ----------------------------------------------------------------------------------------

QWidget *TChartExportForm::BuildDataPage()
{
    auto *page = new QWidget;
    m_series = new QComboBox(page);
    // Item 0 is "(all)", so item i + 1 stands for series i; MakeDataWriter subtracts the one.
    m_series->addItem(QStringLiteral("(all)"));
    if (m_chart)
        for (const TChartSeries *series : m_chart->SeriesList())
            m_series->addItem(series->DisplayTitle());
    m_dataFormat = new QComboBox(page);
    m_dataFormat->addItems(
        {QStringLiteral("Text"), QStringLiteral("XML"), QStringLiteral("HTML Table"), QStringLiteral("Excel")});
    m_delimiter = new QComboBox(page);
    m_delimiter->addItems({QStringLiteral("Space"), QStringLiteral("Tab"), QStringLiteral("Comma"),
                           QStringLiteral("Colon"), QStringLiteral("Custom")});
    // Tab is the first delimiter shown; the items follow TDelimiter's order.
    m_delimiter->setCurrentIndex(static_cast<int>(TDelimiter::Tab));
    m_customDelimiter = new QLineEdit(page);
    // One character at most; an empty field is passed on as it stands.
    m_customDelimiter->setMaxLength(1);
    m_customDelimiter->setMaximumWidth(30);
    auto *delimiterRow = new QHBoxLayout;
    delimiterRow->addWidget(m_delimiter);
    delimiterRow->addWidget(m_customDelimiter);

    auto *include = new QGroupBox(QStringLiteral("&Include:"), page);
    m_includeLabels = new QCheckBox(QStringLiteral("Point &Labels"), include);
    m_includeLabels->setChecked(true);
    m_includeIndex = new QCheckBox(QStringLiteral("Point &Index"), include);
    m_includeHeader = new QCheckBox(QStringLiteral("&Header"), include);
    m_includeHeader->setChecked(true);
    auto *includeLayout = new QVBoxLayout(include);
    includeLayout->addWidget(m_includeLabels);
    includeLayout->addWidget(m_includeIndex);
    includeLayout->addWidget(m_includeHeader);

    auto *choices = new QFormLayout;
    choices->addRow(BuddyLabel(QStringLiteral("Se&ries:"), m_series), m_series);
    choices->addRow(BuddyLabel(QStringLiteral("&Format:"), m_dataFormat), m_dataFormat);
    choices->addRow(BuddyLabel(QStringLiteral("&Delimiter:"), m_delimiter), delimiterRow);
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(choices, 1);
    layout->addWidget(include);

    connect(m_dataFormat, &QComboBox::currentIndexChanged, this, &TChartExportForm::DataFormatChosen);
    // The delimiter list also calls DataFormatChosen, since choosing Custom enables the
    // one-character field.
    connect(m_delimiter, &QComboBox::currentIndexChanged, this, &TChartExportForm::DataFormatChosen);
    return page;
}

void TChartExportForm::DataFormatChosen()
{
    const bool text = SelectedDataFormat() == TDataFormat::Text;
    const bool custom = static_cast<TDelimiter>(m_delimiter->currentIndex()) == TDelimiter::Custom;
    m_delimiter->setEnabled(text);
    m_customDelimiter->setEnabled(text && custom);
    // Focus moves only while the data page is showing, so the constructor's call, made on the
    // picture page, takes no focus.
    if (text && custom && m_pages->currentIndex() == DataPage)
        m_customDelimiter->setFocus();
    // Only XML turns the header option off.
    m_includeHeader->setEnabled(SelectedDataFormat() != TDataFormat::XML);
    UpdateButtons();
}

// ---- Buttons -------------------------------------------------------------------------------------

QWidget *TChartExportForm::BuildButtons(TExportFormPlacement placement)
{
    auto *row = new QWidget(this);
    m_copy = new QPushButton(QStringLiteral("&Copy"), row);
    m_save = new QPushButton(QStringLiteral("&Save..."), row);
    m_send = new QPushButton(QStringLiteral("S&end..."), row);
    m_close = new QPushButton(QStringLiteral("Close"), row);
    // Close, which accepts the dialog, is shown only when the form stands alone.
    m_close->setVisible(placement == TExportFormPlacement::Standalone);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {m_copy, m_save, m_send})
        layout->addWidget(button);
    layout->addStretch();
    layout->addWidget(m_close);
    connect(m_copy, &QPushButton::clicked, this, &TChartExportForm::CopyClicked);
    connect(m_save, &QPushButton::clicked, this, &TChartExportForm::SaveClicked);
    connect(m_send, &QPushButton::clicked, this, &TChartExportForm::SendClicked);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    return row;
}

void TChartExportForm::UpdateButtons()
{
    // Signals reach this while the form is still being built, before the buttons exist.
    if (!m_copy)
        return;
    const int page = m_pages->currentIndex();
    const bool hasSeries = m_chart && m_chart->SeriesList().Count() > 0;
    const bool data = page == DataPage && hasSeries;
    // With two series and Excel chosen, the data page enables Save but not Copy. The native page
    // also enables only Save. With no series, the data page enables none of the three.
    const bool copy = page == PicturePage || (data && SelectedDataFormat() != TDataFormat::Excel);
    // A spreadsheet has no text for the clipboard, but it can be saved and sent like the others.
    const bool save = copy || data || page == NativePage;
    m_copy->setEnabled(copy);
    m_save->setEnabled(save);
    // Sending needs everything saving needs, plus a mail client.
    m_send->setEnabled(save && MailClientAvailable());
}

} // namespace kyr
