// Feeds arbitrary bytes to the native chart file reader. A damaged file must end in the reader's
// own error; any other exception, a crash or an allocation beyond the input's size is a fault.

#include "chart/file/chart_file_error.h"
#include "chart/file/native_chart_file.h"
#include "chart/render/chart.h"

#include <QApplication>
#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    kyr::TChart chart;
    try {
        kyr::LoadChartFromBytes(chart, QByteArrayView(data, static_cast<qsizetype>(size)));
    } catch (const kyr::EChartFileError &) {
    }
    return 0;
}
