#pragma once

#include "render_test_support.h"

#include "chart/series/fast_line_series.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace kyr::test {

// A chart set up like the monitor program's, on screen: an automatic bottom axis, a left axis
// fixed at -0.5 .. 5 and one fast line low in the plot, drawn once, so that the plot area and
// the axis scales are known.
class ZoomChartTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MakeFlat(chart, 500, 350);
        chart.Legend()->SetVisible(false);
        TChartAxis &left = *chart.LeftAxis();
        left.SetAutomatic(false);
        left.SetMaximum(5);
        left.SetMinimum(-0.5);
        line = new TFastLineSeries;
        line->SetParentChart(&chart);
        line->SetSeriesColor(clRed);
        for (int i = 0; i <= 100; ++i)
            line->AddPoint(i, 0.5 + (i % 10) / 10.0);
        chart.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        Settle();
        plot = chart.PlotArea();
    }

    // Lets Qt deliver every paint it has pending.
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        QTest::mousePress(&chart, button, keys, at);
    }
    void MoveTo(QPoint at) { QTest::mouseMove(&chart, at); }
    void Release(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseRelease(&chart, button, keys, at);
    }
    void Drag(Qt::MouseButton button, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {})
    {
        Press(button, from, keys);
        MoveTo(to);
        Release(button, to, keys);
    }
    // Turns the wheel by `angle` eighths of a degree (120 is a notch; below 0 towards the user).
    void Wheel(int angle, QPoint at = {200, 150})
    {
        QWheelEvent event(at, chart.mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(&chart, &event);
    }

    TChart chart;
    TFastLineSeries *line = nullptr;
    TRect plot;
};

// An axis's range.
struct AxisRange
{
    double Minimum;
    double Maximum;
};

inline AxisRange RangeOf(const TChartAxis &axis)
{
    return {axis.Minimum(), axis.Maximum()};
}

} // namespace kyr::test
