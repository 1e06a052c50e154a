/*
 * Builds the main window and wires it to the monitor code. It lays out the chart pages and the
 * setup page, hands the charts to the plot feed and the reply boxes to the poll cycle, and
 * implements the settings, plot and error-label views itself. A get timer polls every second from
 * construction on; a save timer, started when the window is shown, appends the readings to the log
 * every second. Handlers run under the window's error display, and controls are found by object
 * name, so every lookup depends on the names given in BuildControls and BuildSetupPage.
 */
#include "app/window/main_window.h"

#include "app/monitor/fixed_names.h"
#include "app/monitor/poll_cycle.h"
#include "app/window/chart_page.h"
#include "app/window/message_dialog.h"
#include "app/window/monitor_charts.h"
#include "app/window/reply_box.h"
#include "app/window/setup_page.h"
#include "app/window/tick_timer.h"
#include "app/window/window_fonts.h"
#include "app/window/window_plot_feed.h"
#include "chart/editor/chart_editor.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/editor_page_registry.h"
#include "chart/render/chart.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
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

TfrmMain::TfrmMain(QString basePath, const Clock &clock, FormatSettings format, QWidget *parent)
    : QWidget(parent)
    , m_errors(this)
    , m_settings(basePath, m_devices, *this, *this)
    , m_chartLooks(QFileInfo(SettingsFilePath(basePath)).path())
    , m_log(std::move(basePath), clock, format)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Kyr Graph"));
    setFont(WindowFont());
    // A value the chart editor refuses is shown like any other error of the window.
    SetEditorErrorHandler([this](const QString &message) { m_errors.Show(message); });
    // Only charts of type TChart are restored; any other chart is left as it is.
    SetDesignLookRestorer([this](TCustomChart &chart) {
        if (auto *kept = qobject_cast<TChart *>(&chart))
            m_chartLooks.RestoreDesign(*kept);
    });
    move(477, 181);
    resize(1167, 667);
    // The controls must exist before the lookups below, which throw std::logic_error for a missing
    // name.
    BuildControls(format);

    std::array<TChart *, Devices::Count> activityCharts{};
    for (int number = 1; number <= Devices::Count; ++number)
        activityCharts[number - 1] = &DeviceControl<TChart>(u"ctActKyr", number);
    m_plotFeed = std::make_unique<WindowPlotFeed>(m_devices, clock, Named<TChart>(QStringLiteral("ctVoltage")),
                                                  activityCharts);

    std::array<ReplyBox *, Devices::Count> replyBoxes{};
    for (int number = 1; number <= Devices::Count; ++number)
        replyBoxes[number - 1] = &DeviceControl<TReplyBox>(u"MemoKyr", number);
    m_poll = std::make_unique<PollCycle>(m_devices, std::move(format), replyBoxes, *this, *this);
    // Answers are taken under the error display, like the timer ticks.
    connect(m_poll.get(), &PollCycle::AnswersReady, this,
            [this] { RunEventHandler([this] { m_poll->TakeAnswers(); }, m_errors, *this); });

    m_getTimer = new TickTimer(
        QStringLiteral("GetTimer"), [this] { GetTimerTimer(); }, m_errors, this);
    m_getTimer->setInterval(kTickInterval);
    m_saveTimer = new TickTimer(
        QStringLiteral("SaveTimer"), [this] { SaveTimerTimer(); }, m_errors, this);
    m_saveTimer->setInterval(kTickInterval);
    // Only the get timer starts here; the save timer waits for FormShow.
    m_getTimer->start();

    // A failing load is shown, not thrown, so the window is still created.
    m_errors.Run([this] { FormCreate(); });
}

TfrmMain::~TfrmMain()
{
    // The handlers capture this, so they are cleared before the window goes.
    SetEditorErrorHandler(nullptr);
    SetDesignLookRestorer(nullptr);
}

void TfrmMain::BuildControls(const FormatSettings &format)
{
    m_pageControl1 = new QTabWidget(this);
    m_pageControl1->setObjectName(QStringLiteral("PageControl1"));
    m_pageControl1->setGeometry(8, 24, 1137, 601);
    QWidget *activityPage = AddPage(*m_pageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Activity Graphs"));
    QWidget *voltagePage = AddPage(*m_pageControl1, QStringLiteral("TabSheet2"), QStringLiteral("Voltage"));
    QWidget *setupPage = AddPage(*m_pageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Setup"));

    auto *pageControl2 = new QTabWidget(activityPage);
    pageControl2->setObjectName(QStringLiteral("PageControl2"));
    pageControl2->setGeometry(8, 0, 1129, 577);

    const auto addChartPage = [&](QWidget &page, const QString &chartName, const QRect &chartGeometry) -> TChart & {
        const ChartPage built = BuildChartPage(page, chartName, chartGeometry);
        built.Chart.SetFormats(format);
        auto *editor = new TChartEditor(this);
        editor->setObjectName(chartName + QStringLiteral("Editor"));
        editor->SetChart(&built.Chart);
        // The look is kept when the dialog closes; a failure is shown, not thrown out of the dialog.
        editor->OnClose = [this, chart = &built.Chart](TChartEditForm &) {
            try {
                m_chartLooks.Save(*chart);
            } catch (const std::exception &error) {
                m_errors.Show(QString::fromStdString(error.what()));
            }
        };
        QPushButton *edit = &built.Edit;
        // The button itself is passed as sender, which ButtonChartEditClick uses to find its
        // editor.
        connect(edit, &QPushButton::clicked, this, [this, edit] { m_errors.Run([&] { ButtonChartEditClick(edit); }); });
        return built.Chart;
    };
    for (int number = 1; number <= Devices::Count; ++number) {
        const QString digit = QString::number(number);
        // Tabs are named TabSheet5 to TabSheet8 for monitors 1 to 4.
        QWidget *page
            = AddPage(*pageControl2, QStringLiteral("TabSheet%1").arg(number + 4), QStringLiteral("Kyr") + digit);
        TChart &chart = addChartPage(*page, QStringLiteral("ctActKyr") + digit, QRect(0, 0, 1113, 553));
        DesignActivityChart(chart, number);
        // The registered design repeats the steps above on a new chart, which is how RestoreDesign
        // rebuilds this look, so the two must stay alike.
        m_chartLooks.Add(chart, [number](TChart &designed) {
            ApplyMonitorChartLook(designed);
            DesignActivityChart(designed, number);
        });
    }
    TChart &voltage = addChartPage(*voltagePage, QStringLiteral("ctVoltage"), QRect(8, 8, 1121, 569));
    DesignVoltageChart(voltage);
    m_chartLooks.Add(voltage, [](TChart &designed) {
        ApplyMonitorChartLook(designed);
        DesignVoltageChart(designed);
    });

    // BuildSetupPage has to create btnSave and every per-monitor control that the lookups name.
    BuildSetupPage(*setupPage);
    connect(&Named<QPushButton>(QStringLiteral("btnSave")), &QPushButton::clicked, this,
            [this] { m_errors.Run([this] { btnSaveClick(); }); });

    pageControl2->setCurrentIndex(0);
    m_pageControl1->setCurrentWidget(setupPage);
}

void TfrmMain::FormCreate()
{
    m_chartLooks.LoadAll([this](const QString &message) { m_errors.Show(message); });
    m_settings.Load();
}

void TfrmMain::FormShow()
{
    // This runs on every show; the check keeps a later show from restarting the running timer's
    // interval.
    if (!m_saveTimer->isActive())
        m_saveTimer->start();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The window stays open unless the user confirms and the save and the stops all succeed; an
    // error leaves the event ignored.
    event->ignore();
    m_errors.Run([this, event] {
        if (!ConfirmExit())
            return;
        btnSaveClick();
        StopTimers();
        event->accept();
    });
}

bool TfrmMain::ConfirmExit()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QStringLiteral("Exit Kyr Graph?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    // Enter answers Yes, and Escape answers No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return ExecMessageDialog(box) == QMessageBox::Yes;
}

void TfrmMain::StopTimers()
{
    m_getTimer->stop();
    m_saveTimer->stop();
    // The timers stop first, so no tick starts a poll after this.
    m_poll->Stop();
}

void TfrmMain::btnSaveClick()
{
    m_settings.Save();
}

void TfrmMain::ButtonChartEditClick(QObject *sender)
{
    // The editor is found by the button's name with "or" added: "ctVoltageEdit" gives
    // "ctVoltageEditor", the name addChartPage gave it.
    Named<TChartEditor>(sender->objectName() + QStringLiteral("or")).Execute();
    m_pageControl1->setFocus();
}

void TfrmMain::GetTimerTimer()
{
    m_poll->GetTimerTimer();
}

bool TfrmMain::Polling() const
{
    return m_poll->Exchanging();
}

void TfrmMain::SaveTimerTimer()
{
    // Each save tick appends the records as they stand, with whatever the last poll left in them.
    m_log.Append(m_devices);
}

template <typename Component>
Component &TfrmMain::Named(const QString &name) const
{
    // findChild searches all descendants and returns the first match by name.
    auto *component = findChild<Component *>(name);
    if (!component)
        throw std::logic_error("No component named " + name.toStdString());
    return *component;
}

template <typename Control>
Control &TfrmMain::DeviceControl(QStringView prefix, int number) const
{
    // For example, prefix u"IPKyr" and number 2 look up "IPKyr2".
    return Named<Control>(prefix.toString() + QString::number(number));
}

DeviceSetup TfrmMain::SetupControls(int number) const
{
    // findText gives -1 when the typed text names no item, which is the -1 that DeviceSetup
    // describes.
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
    // An index of -1 leaves the combo box with no item selected.
    DeviceControl<QComboBox>(u"cbKyr", number).setCurrentIndex(setup.ChartUnit);
}

void TfrmMain::ShowSettingsMissing()
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), SettingsMissingText.toString(), QMessageBox::Ok,
                    this);
    // Plain text, so the message is never read as rich text.
    box.setTextFormat(Qt::PlainText);
    ExecMessageDialog(box);
}

void TfrmMain::Setcharts()
{
    m_plotFeed->Setcharts();
}

void TfrmMain::PlotData()
{
    m_plotFeed->PlotData();
}

// The poll cycle's error label is this window's lbl_error.
void TfrmMain::SetCaption(const QString &caption)
{
    auto &label = Named<QLabel>(QStringLiteral("lbl_error"));
    label.setText(caption);
    label.adjustSize(); // the number may grow wider than the label was
}

} // namespace kyr
