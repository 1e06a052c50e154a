#pragma once

#include "editor_test_support.h"

#include "chart/axes/chart_axis.h"
#include "chart/render/chart.h"
#include "chart/series/fast_line_series.h"
#include "chart/series/value_list.h"
#include "platform/date_time.h"
#include "platform/format_settings.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace kyr::test {

// The axis step of the program's bottom axes, as their design stores it.
inline constexpr double DesignedOneSecond = 1.15740740740741e-05;

// A chart shaped like the program's voltage chart, in the C locale's formats: a time series along
// the bottom axis (Increment one second, ExactDateTime on) and a fixed left axis from -0.5 to 2.5
// with Increment 0.02.
class AxisDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        chart.SetFormats(FormatSettings::Posix());
        auto *line = new TFastLineSeries; // owned by the chart
        line->XValues()->SetDateTime(true);
        line->SetParentChart(&chart);
        const double start = EncodeDate(2026, 3, 7) + EncodeTime(13, 5, 9, 0);
        for (int i = 0; i < 3; ++i)
            line->AddPoint(start + i * kOneSecond, 1.0);
        bottom().SetIncrement(DesignedOneSecond);
        left().SetAutomatic(false);
        left().SetMinimum(-0.5);
        left().SetMaximum(2.5);
        left().SetIncrement(0.02);
        left().SetExactDateTime(false);
    }

    TChartAxis &bottom() const { return *chart.BottomAxis(); }
    TChartAxis &left() const { return *chart.LeftAxis(); }

    // A named control of `dialog`.
    template <typename Control>
    static Control &Find(QWidget &dialog, const char *name)
    {
        auto *control = dialog.findChild<Control *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    static void ClickOk(QWidget &dialog) { Find<QAbstractButton>(dialog, "BitBtn1").click(); }
    static void ClickCancel(QWidget &dialog) { Find<QAbstractButton>(dialog, "BitBtn2").click(); }

    // Every shown control lies inside the dialog and has room for its whole caption.
    static void ExpectControlsFit(QWidget &dialog)
    {
        const QRect inside(QPoint(0, 0), dialog.size());
        for (QWidget *control : dialog.findChildren<QWidget *>()) {
            if (!control->isVisibleTo(&dialog) || control->parentWidget() != &dialog)
                continue;
            EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
            if (qobject_cast<QLineEdit *>(control) == nullptr) {
                EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
            }
        }
    }

    TChart chart;
    EditorErrors errors;
};

} // namespace kyr::test
