#pragma once

#include "chart/render/chart.h"
#include "chart/series/fast_line_series.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace kyr::test {

// A fast line owned by the chart, with the given title.
TFastLineSeries &AddLine(TChart &chart, const QString &title);

// The small chart the data writers are checked on: "Kyr "A" & B" with X values of its own and
// labels (one of them markup), and "Volt" at X 0, 1 with a third of a unit and a tiny value, one
// point shorter.
struct DataFixture
{
    DataFixture();

    TChart chart;
    TFastLineSeries &first;
    TFastLineSeries &second;
};

// The paths ("Title.Font.Color") of the stored published properties whose values differ between two
// objects of the same class, owned objects compared property by property.
QStringList DifferingProperties(const QObject &expected, const QObject &actual, const QString &path = {});

// The pixel or one of its eight neighbours has the colour (a rasteriser may place a line a pixel off).
bool HasColourNear(const QImage &image, QPoint point, QRgb colour);

// Runs a program to its end and gives its standard output; fails the test on a non-zero exit.
QString RunProgram(const QString &program, const QStringList &arguments);

// Whether the Debian Python has a module (the tests use its readers of other file formats).
bool PythonHasModule(const QString &module);

} // namespace kyr::test
