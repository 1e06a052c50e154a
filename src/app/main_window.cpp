/*
 * The main window builds the tab pages, with four activity charts, a voltage chart and the setup
 * page, and later finds its controls again by object name. A poll timer and a log timer, both one
 * second, drive PollCycle and DataLog, and PlotFeed draws on the charts. DeviceSettings and
 * PollCycle are handed the window itself as the views they call back into. The controls must exist
 * before the feeds are made and the settings loaded, and the constructor keeps that order.
 */
#include "app/main_window.h"

#include "app/chart_editor.h"
#include "app/chart_page.h"
#include "app/message_dialog.h"
#include "app/monitor_charts.h"
#include "app/plot_feed.h"
#include "app/poll_cycle.h"
#include "app/reply_box.h"
#include "app/setup_page.h"
#include "app/tick_timer.h"
#include "app/window_fonts.h"
#include "chart/render/chart.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <stdexcept>
#include <utility>

namespace kyr {

namespace {

constexpr int kTickInterval = 1000; // ms

QWidget *AddPage(QTabWidget &tabs, const QString &name, const QString &caption)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    tabs.addTab(page, caption);
    return page;
}

} // namespace

// Members initialise in their declaration order, which must put settings_ before log_: settings_
// copies basePath, and log_ then moves it away.
TfrmMain::TfrmMain(QString basePath, const Clock &clock, FormatSettings format, QWidget *parent)
    : QWidget(parent)
    , errors_(this)
    , settings_(basePath, devices_, *this, *this)
    , log_(std::move(basePath), clock, format)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kyr Graph"));
    setFont(WindowFont());
    move(477, 181);
    resize(1167, 667);
    // Controls come first: the lookups below throw std::logic_error for any name not yet made.
    BuildControls(format);

    std::array<TChart *, Devices::Count> activityCharts{};
    for (int number = 1; number <= Devices::Count; ++number)
        activityCharts[number - 1] = &DeviceControl<TChart>(u"ctActKyr", number);
    // PlotFeed gets the voltage chart and the four activity charts, ctActKyr1 to ctActKyr4 in
    // device order.
    plotFeed_ = std::make_unique<PlotFeed>(devices_, clock, Named<TChart>(QStringLiteral("ctVoltage")), activityCharts);

    std::array<ReplyBox *, Devices::Count> replyBoxes{};
    for (int number = 1; number <= Devices::Count; ++number)
        replyBoxes[number - 1] = &DeviceControl<TReplyBox>(u"MemoKyr", number);
    // format is moved only here, after BuildControls has used it.
    poll_ = std::make_unique<PollCycle>(devices_, httpClient_, std::move(format), replyBoxes, *this, *this);

    getTimer_ = new TickTimer(QStringLiteral("GetTimer"), [this] { GetTimerTimer(); }, errors_, this);
    getTimer_->setInterval(kTickInterval);
    saveTimer_ = new TickTimer(QStringLiteral("SaveTimer"), [this] { SaveTimerTimer(); }, errors_, this);
    saveTimer_->setInterval(kTickInterval);
    // Only the poll timer starts now; the save timer waits for the first show.
    getTimer_->start();

    // Loading comes last: Load fills the setup controls and ends in Setcharts, which needs
    // plotFeed_.
    errors_.Run([this] { FormCreate(); });
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildControls(const FormatSettings &format)
{
    pageControl1_ = new QTabWidget(this);
    pageControl1_->setObjectName(QStringLiteral("PageControl1"));
    pageControl1_->setGeometry(8, 24, 1137, 601);
    QWidget *activityPage = AddPage(*pageControl1_, QStringLiteral("TabSheet3"), QStringLiteral("Activity Graphs"));
    QWidget *voltagePage = AddPage(*pageControl1_, QStringLiteral("TabSheet2"), QStringLiteral("Voltage"));
    QWidget *setupPage = AddPage(*pageControl1_, QStringLiteral("TabSheet4"), QStringLiteral("Setup"));

    auto *pageControl2 = new QTabWidget(activityPage);
    pageControl2->setObjectName(QStringLiteral("PageControl2"));
    pageControl2->setGeometry(8, 0, 1129, 577);

    // Each chart page gets the formats, an editor named after the chart with "Editor" added, and
    // its Edit button wired to open that editor.
    const auto addChartPage = [&](QWidget &page, const QString &chartName, const QRect &chartGeometry) -> TChart & {
        const ChartPage built = BuildChartPage(page, chartName, chartGeometry);
        built.Chart.SetFormats(format);
        auto *editor = new TChartEditor(this);
        editor->setObjectName(chartName + QStringLiteral("Editor"));
        editor->SetChart(&built.Chart);
        QPushButton *edit = &built.Edit;
        connect(edit, &QPushButton::clicked, this, [this, edit] { errors_.Run([&] { ButtonChartEditClick(edit); }); });
        return built.Chart;
    };
    for (int number = 1; number <= Devices::Count; ++number) {
        const QString digit = QString::number(number);
        // Sub-tabs TabSheet5 to TabSheet8, captioned Kyr1 to Kyr4.
        QWidget *page = AddPage(*pageControl2, QStringLiteral("TabSheet%1").arg(number + 4), QStringLiteral("Kyr") + digit);
        DesignActivityChart(addChartPage(*page, QStringLiteral("ctActKyr") + digit, QRect(0, 0, 1113, 553)), number);
    }
    DesignVoltageChart(addChartPage(*voltagePage, QStringLiteral("ctVoltage"), QRect(8, 8, 1121, 569)));

    BuildSetupPage(*setupPage);
    // BuildSetupPage must have made btnSave, or Named throws here.
    connect(&Named<QPushButton>(QStringLiteral("btnSave")), &QPushButton::clicked, this,
            [this] { errors_.Run([this] { btnSaveClick(); }); });

    pageControl2->setCurrentIndex(0);
    // The window opens on the Setup tab, with the first activity sub-tab chosen behind it.
    pageControl1_->setCurrentWidget(setupPage);
}

void TfrmMain::FormCreate()
{
    settings_.Load();
}

void TfrmMain::FormShow()
{
    // The check keeps a later show, after a minimise for instance, from restarting the countdown
    // of a timer that is already running.
    if (!saveTimer_->isActive())
        saveTimer_->start();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The close is ignored first, so the window stays open on No or when the save throws; only a
    // finished save accepts the close.
    event->ignore();
    errors_.Run([this, event] {
        if (!ConfirmExit())
            return;
        btnSaveClick();
        event->accept();
    });
}

bool TfrmMain::ConfirmExit()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Exit Kyr Graph?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Enter answers Yes and Escape answers No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return ExecMessageDialog(box) == QMessageBox::Yes;
}

void TfrmMain::btnSaveClick()
{
    settings_.Save();
}

void TfrmMain::ButtonChartEditClick(QObject *sender)
{
    // The button's name plus "or" is its editor's name: "ctVoltageEdit" becomes "ctVoltageEditor".
    Named<TChartEditor>(sender->objectName() + QStringLiteral("or")).Execute();
    pageControl1_->setFocus();
}

void TfrmMain::GetTimerTimer()
{
    poll_->GetTimerTimer();
}

void TfrmMain::SaveTimerTimer()
{
    log_.Append(devices_);
}

template <typename Component>
Component &TfrmMain::Named(const QString &name) const
{
    // findChild looks through all descendants, so controls on any page are found.
    auto *component = findChild<Component *>(name);
    if (!component)
        throw std::logic_error("No component named " + name.toStdString());
    return *component;
}

template <typename Control>
Control &TfrmMain::DeviceControl(QStringView prefix, int number) const
{
    // For example, prefix "IPKyr" and number 3 look up "IPKyr3".
    return Named<Control>(prefix.toString() + QString::number(number));
}

DeviceSetup TfrmMain::SetupControls(int number) const
{
    const auto &chartUnit = DeviceControl<QComboBox>(u"cbKyr", number);
    return DeviceSetup{
        DeviceControl<QCheckBox>(u"cb_Kyr", number).isChecked(),
        DeviceControl<QLineEdit>(u"IPKyr", number).text(),
        DeviceControl<QLineEdit>(u"TagKyr", number).text(),
        // A text typed into the edit field selects the item it names, or none.
        chartUnit.findText(chartUnit.currentText()),
    };
}

void TfrmMain::ShowSetupControls(int number, const DeviceSetup &setup)
{
    DeviceControl<QCheckBox>(u"cb_Kyr", number).setChecked(setup.Enabled);
    DeviceControl<QLineEdit>(u"IPKyr", number).setText(setup.IPAddress);
    DeviceControl<QLineEdit>(u"TagKyr", number).setText(setup.Tag);
    DeviceControl<QComboBox>(u"cbKyr", number).setCurrentIndex(setup.ChartUnit);
}

void TfrmMain::ShowSettingsMissing()
{
    // Plain text, so the message is shown as written.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), SettingsMissingText.toString(), QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    ExecMessageDialog(box);
}

void TfrmMain::Setcharts()
{
    // Forwarded to PlotFeed; DeviceSettings reaches it through the window as its ChartResetter.
    plotFeed_->Setcharts();
}

void TfrmMain::PlotData()
{
    plotFeed_->PlotData();
}

void TfrmMain::SetCaption(const QString &caption)
{
    auto &label = Named<QLabel>(QStringLiteral("lbl_error"));
    label.setText(caption);
    label.adjustSize(); // the number may grow wider than the label was
}

} // namespace kyr
