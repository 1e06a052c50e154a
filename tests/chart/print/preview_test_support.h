#pragma once

#include "chart/print/chart_preview_panel.h"

#include "chart/render/chart.h"
#include "chart/series/fast_line_series.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QString>

#include <initializer_list>

namespace kyr::test {

// A flat chart with one fast line in red over fixed 0..10 ranges.
inline void MakeLineChart(TChart &chart, QSize size)
{
    chart.resize(size);
    chart.SetView3D(false);
    chart.SetBevelOuter(bvNone);
    chart.BottomAxis()->SetRange(0, 10);
    chart.LeftAxis()->SetRange(0, 10);
    auto *line = new TFastLineSeries;
    line->SetSeriesColor(clRed);
    line->SetParentChart(&chart);
    for (int x = 0; x <= 10; ++x)
        line->AddPoint(x, x % 3 + 4);
}

// A printer that writes PDF on A4 paper in portrait.
inline void MakePdfPrinter(QPrinter &printer, const QString &fileName = QString())
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFileName(fileName);
}

inline void SendMouse(QWidget &widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Presses the left button at `from`, moves through `path` and lets go at its last point.
inline void Drag(QWidget &widget, QPoint from, std::initializer_list<QPoint> path)
{
    SendMouse(widget, QEvent::MouseButtonPress, from);
    QPoint last = from;
    for (const QPoint &point : path) {
        SendMouse(widget, QEvent::MouseMove, point);
        last = point;
    }
    SendMouse(widget, QEvent::MouseButtonRelease, last);
}

// The middle of the chart rectangle's right edge, as the last picture placed it.
inline QPoint RightEdgeMiddle(const TChartPreviewPanel &panel)
{
    const TRect &chart = panel.ChartRectOnPaper();
    return {chart.Right, (chart.Top + chart.Bottom) / 2};
}

// Saves a picture to look at into the folder KYR_SCREENSHOT_DIR names, or the temporary folder.
void SaveScreenshot(const QImage &picture, const QString &fileName);

} // namespace kyr::test
