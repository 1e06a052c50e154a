/*
 * Gives the window's charts their design. ApplyMonitorChartLook sets the look every chart shares,
 * and DesignActivityChart or DesignVoltageChart then set a chart's title, the top of its left axis
 * and its lines. AddMonitorLine makes each line as a fast line series and hands it to the chart.
 */
#include "app/window/monitor_charts.h"

#include "chart/canvas/chart_font.h"
#include "chart/render/chart.h"
#include "chart/series/fast_line_series.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <QString>

namespace kyr {
namespace {

// The bottom axis steps by no less than a second: 1 / 86400 day as the design stores it.
constexpr double OneSecondIncrement = 1.15740740740741e-05;
// Point sizes of the title fonts (character heights of 21 and 16 pixels at 96 dpi).
constexpr int ChartTitleSize = 16;
constexpr int AxisTitleSize = 12;
constexpr TColor DarkRed = 64;

void AddMonitorLine(TChart &chart, const QString &name, const QString &title, TColor color)
{
    auto *series = new TFastLineSeries; // owned by the chart
    series->setObjectName(name);
    series->SetTitle(title);
    series->LinePen()->SetWidth(2);
    series->SetSeriesColor(color); // the line pen takes it too
    series->Marks()->SetVisible(false);
    series->Marks()->SetArrowLength(8);
    // X values are date-times kept in ascending order; Y values are plain numbers kept in no
    // order.
    series->XValues()->SetDateTime(true);
    series->XValues()->SetName(QStringLiteral("X"));
    series->XValues()->SetOrder(loAscending);
    series->YValues()->SetDateTime(false);
    series->YValues()->SetName(QStringLiteral("Y"));
    series->YValues()->SetOrder(loNone);
    // The series is handed to the chart only after all of its settings are made.
    series->SetParentChart(&chart);
}

// Sets only the top of the left axis; its bottom stays at the -0.5 that ApplyMonitorChartLook
// sets.
void DesignTitles(TChart &chart, const QString &title, double maximum, const QString &axisCaption)
{
    // The title's text is a list of lines, and this one has a single line.
    chart.Title()->SetText({title});
    chart.LeftAxis()->SetMaximum(maximum);
    chart.LeftAxis()->Title()->SetCaption(axisCaption);
}

} // namespace

void ApplyMonitorChartLook(TChart &chart)
{
    chart.SetView3D(false);
    chart.SetBevelOuter(bvNone);
    chart.Legend()->SetAlignment(laTop);
    chart.Legend()->SetLegendStyle(lsSeries);
    TChartFont &titleFont = *chart.Title()->Font();
    titleFont.SetColor(clBlack);
    titleFont.SetSize(ChartTitleSize);
    titleFont.SetStyle(fsBold);

    TChartAxis &bottom = *chart.BottomAxis();
    bottom.SetDateTimeFormat(QStringLiteral("hh:mm:ss M/d/yy"));
    bottom.SetIncrement(OneSecondIncrement);
    bottom.SetLabelsMultiLine(true);

    TChartAxis &left = *chart.LeftAxis();
    // With every automatic switched off, the left axis keeps the minimum and maximum set here and
    // in DesignTitles, whatever values the lines carry.
    left.SetAutomatic(false);
    left.SetAutomaticMaximum(false);
    left.SetAutomaticMinimum(false);
    left.SetExactDateTime(false);
    left.SetMinimum(-0.5);
    TChartFont &axisTitleFont = *left.Title()->Font();
    axisTitleFont.SetSize(AxisTitleSize);
    axisTitleFont.SetStyle(fsBold);
}

void DesignActivityChart(TChart &chart, int number)
{
    // For example, number 2 gives the title "Tritium Activity - Kyr2", a line titled "Kyr2" and
    // the series name "FastLineSeries3", because series names run one above the monitor number.
    const QString monitor = QStringLiteral("Kyr%1").arg(number);
    DesignTitles(chart, QStringLiteral("Tritium Activity - ") + monitor, 5, QStringLiteral("Activity (Ci/m³)"));
    AddMonitorLine(chart, QStringLiteral("FastLineSeries%1").arg(number + 1), monitor, clRed);
}

void DesignVoltageChart(TChart &chart)
{
    DesignTitles(chart, QStringLiteral("Kyr Voltage"), 2.5, QStringLiteral("Voltage (V)"));
    // Over the span from -0.5 to 2.5 V, the labels step by 0.02 V.
    chart.LeftAxis()->SetIncrement(0.02);
    // The four lines are added in monitor order Kyr1 to Kyr4, and each gets its own colour and
    // series name.
    AddMonitorLine(chart, QStringLiteral("FastLineSeries1"), QStringLiteral("Kyr1"), clRed);
    AddMonitorLine(chart, QStringLiteral("Series1"), QStringLiteral("Kyr2"), clLime);
    AddMonitorLine(chart, QStringLiteral("Series2"), QStringLiteral("Kyr3"), DarkRed);
    AddMonitorLine(chart, QStringLiteral("Series3"), QStringLiteral("Kyr4"), clBlue);
}

} // namespace kyr
