#include "app/monitor/fixed_names.h"
#include "app/window/main_window.h"
#include "chart/export/export_registration.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    kyr::RegisterChartExport();
    const kyr::SystemClock clock;
    kyr::TfrmMain window(kyr::BasePath(), clock, kyr::FormatSettings::FromSystemLocale());
    window.show();
    return QApplication::exec();
}
