#pragma once

#include "app/monitor/data_log.h"
#include "app/monitor/device_settings.h"
#include "app/monitor/devices.h"
#include "app/monitor/poll_view.h"
#include "app/monitor/settings_view.h"
#include "app/window/chart_looks.h"
#include "app/window/error_display.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <QWidget>

#include <memory>

class QTabWidget;

namespace kyr {

class WindowPlotFeed;
class PollCycle;
class TickTimer;

// The program's one window, "Kyr Graph": the activity charts, the voltage chart and the setup
// page with the device settings, the reply boxes and the error total. It owns the device table,
// loads the settings when it is made and saves them when the user confirms leaving, and runs
// the poll timer (from its creation) and the log timer (from its first showing). The monitors
// are asked on worker threads, so the window stays responsive while they answer. To the
// settings and the poll cycle it is the view they show their results in.
//
// Controls are found by their object names, built from a role and the device number
// ("IPKyr2", "MemoKyr3"). Errors escaping a handler are shown by the error display and the
// program runs on.
class TfrmMain : public QWidget, public SettingsView, public ChartResetter, public ErrorLabel, public DataPlotter
{
    Q_OBJECT

public:
    // basePath is the folder of the settings and data folders; format serves the log and the
    // reading of the replies, clock the log.
    TfrmMain(QString basePath, const Clock &clock, FormatSettings format, QWidget *parent = nullptr);
    ~TfrmMain() override;

    const Devices &DeviceTable() const { return m_devices; }

    // Handlers of the buttons and timers. Their errors escape to the caller; where the window
    // calls them, the error display shows them.
    void btnSaveClick();
    // Opens the chart editor named after the Edit Chart button that was clicked.
    void ButtonChartEditClick(QObject *sender);
    // Starts a poll tick; its answers are taken in once all monitors asked have answered.
    void GetTimerTimer();
    void SaveTimerTimer();
    // Whether a poll tick is still waiting for its monitors.
    bool Polling() const;

    DeviceSetup SetupControls(int number) const override;
    void ShowSetupControls(int number, const DeviceSetup &setup) override;
    void ShowSettingsMissing() override;
    void Setcharts() override;
    // Shows the total of failed GETs in lbl_error.
    void SetCaption(const QString &caption) override;
    void PlotData() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The charts show numbers and dates in `format`.
    void BuildControls(const FormatSettings &format);
    void FormCreate();
    void FormShow();
    bool ConfirmExit();
    // After the close has saved: nothing is polled, taken in or logged any more.
    void StopTimers();

    // The window's component of that name and class; there is always one.
    template <typename Component>
    Component &Named(const QString &name) const;
    // The control named prefix + number, e.g. DeviceControl<QLineEdit>(u"IPKyr", 2).
    template <typename Control>
    Control &DeviceControl(QStringView prefix, int number) const;

    Devices m_devices;
    ErrorDisplay m_errors;
    DeviceSettings m_settings;
    TChartLooks m_chartLooks;
    DataLog m_log;
    std::unique_ptr<PollCycle> m_poll;
    std::unique_ptr<WindowPlotFeed> m_plotFeed;
    QTabWidget *m_pageControl1 = nullptr;
    TickTimer *m_getTimer = nullptr;
    TickTimer *m_saveTimer = nullptr;
};

} // namespace kyr
