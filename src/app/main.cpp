/*
 * Starts the program: registers the chart editor pages, print preview and export, then builds the
 * main window with the system clock and the system locale's formats, shows it and runs the event
 * loop until it closes.
 */
#include "app/monitor/fixed_names.h"
#include "app/window/main_window.h"
#include "chart/editor/series_editor_pages.h"
#include "chart/export/export_registration.h"
#include "chart/print/print_preview_registration.h"
#include "platform/date_time.h"
#include "platform/event_loop_heartbeat.h"
#include "platform/format_settings.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kyr::RegisterSeriesEditorPages();
    kyr::RegisterPrintPreview();
    kyr::RegisterChartExport();
    // For the responsiveness tests: how late the window's event loop answers, once a second.
    std::unique_ptr<kyr::EventLoopHeartbeat> heartbeat;
    // The heartbeat runs only when the variable is set and not empty; its value is handed to it.
    if (const QString latencyReport = qEnvironmentVariable("KYRGRAPH_REPORT_LATENCY"); !latencyReport.isEmpty())
        heartbeat = std::make_unique<kyr::EventLoopHeartbeat>(latencyReport);
    const kyr::SystemClock clock;
    kyr::TfrmMain window(kyr::BasePath(), clock, kyr::FormatSettings::FromSystemLocale());
    window.show();
    return QApplication::exec();
}
