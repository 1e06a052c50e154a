/*
 * Builds the small two-series chart shared by the export tests, and the helpers they use to check
 * results. DifferingProperties walks the published properties of two objects and recurses into
 * owned objects to produce dotted paths. HasColourNear checks pixels with a one-pixel tolerance.
 * RunProgram and PythonHasModule start external programs and wait for them with fixed timeouts.
 */
#include "export_test_support.h"

#include "chart/file/property_value_type.h"
#include "chart/file/published_properties.h"
#include "platform/format_settings.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace kyr::test {

TFastLineSeries &AddLine(TChart &chart, const QString &title)
{
    // Allocated with new and attached through SetParentChart; the returned reference is only as
    // good as the chart's hold on the series.
    auto *series = new TFastLineSeries;
    series->SetTitle(title);
    series->SetParentChart(&chart);
    return *series;
}

// `first` and `second` are initialised from `chart`, which works because `chart` is declared
// before them in the struct.
DataFixture::DataFixture()
    : first(AddLine(chart, QStringLiteral("Kyr \"A\" & B")))
    , second(AddLine(chart, QStringLiteral("Volt")))
{
    // The formats are set before any point goes in. The tests' expected texts, such as
    // 0.333333333333333, are written against these Posix settings.
    chart.SetFormats(FormatSettings::Posix());
    first.AddPoint(10, 1.5, QStringLiteral("a"));
    first.AddPoint(20, 1e-7, QStringLiteral("<b>"));
    first.AddPoint(30, -3, QStringLiteral("c"));
    second.AddPoint(0, 1.0 / 3);
    second.AddPoint(1, 2.5);
}

QStringList DifferingProperties(const QObject &expected, const QObject &actual, const QString &path)
{
    QStringList differing;
    for (const QMetaProperty &property : PublishedProperties(expected)) {
        const auto type = ValueTypeOf(property);
        // Skips properties without a known value type, and those that `expected` would not store
        // now. The check uses `expected` alone.
        if (!type || !IsStoredNow(expected, property))
            continue;
        const QString name = path + QString::fromLatin1(property.name());
        const QVariant want = property.read(&expected);
        const QVariant have = property.read(&actual);
        // Owned objects are compared property by property, with paths extended by a dot, for
        // example "Title" then "Title.Font".
        if (*type == native_file::ValueType::Object)
            differing += DifferingProperties(*want.value<QObject *>(), *have.value<QObject *>(), name + u'.');
        else if (want != have)
            differing.append(name);
    }
    return differing;
}

bool HasColourNear(const QImage &image, QPoint point, QRgb colour)
{
    // Tries the 3 by 3 block around the point, skipping positions outside the image. Only the low
    // 24 bits, the RGB part, are compared, so alpha is ignored.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(point + QPoint(dx, dy))
                && (image.pixel(point + QPoint(dx, dy)) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
    return false;
}

QString RunProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. Failures are recorded without stopping, and the output is returned
    // anyway.
    const bool finished = process.waitForFinished(60000);
    EXPECT_TRUE(finished) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool PythonHasModule(const QString &module)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ") + module});
    // True only if python3 finished within 30 seconds, exited normally and returned 0, that is,
    // the import succeeded.
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace kyr::test
