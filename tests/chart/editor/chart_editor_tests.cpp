// The editor component: it runs the dialog on its chart and leaves the chart working.
#include "chart/editor/chart_edit_form.h"
#include "chart/editor/chart_editor.h"
#include "chart_editor_test_support.h"

#include <QApplication>
#include <QTimer>

namespace kyr::test {
namespace {

// Runs `whileOpen` once the dialog runs its modal loop, then closes the dialog.
template <typename Check>
void WhileOpen(Check whileOpen)
{
    // The zero-delay timer fires only once an event loop runs, which is the modal loop Execute
    // starts, so the check sees the open dialog; WhileOpen must therefore be called before
    // Execute.
    QTimer::singleShot(0, [whileOpen] {
        auto *form = qobject_cast<TChartEditForm *>(QApplication::activeModalWidget());
        // ASSERT here returns only from the lambda; with no modal form there is nothing to close
        // either.
        ASSERT_NE(form, nullptr);
        whileOpen(*form);
        // Rejecting ends the modal loop, so Execute returns and the test goes on to its
        // expectations.
        form->reject();
    });
}

TEST(ChartEditor, WithoutAChartDoesNothing)
{
    TChartEditor editor;
    bool shown = false;
    editor.OnShow = [&](TChartEditForm &) { shown = true; };
    // With no chart set, Execute returns without building a dialog, so OnShow never runs.
    editor.Execute();
    EXPECT_FALSE(shown);
}

TEST(ChartEditor, ForgetsAChartThatGoesAway)
{
    TChartEditor editor;
    auto chart = NewVoltageLikeChart();
    editor.SetChart(chart.get());
    // Destroying the chart must clear the editor's pointer, and the Execute that follows then
    // takes the no-chart path instead of touching the destroyed chart.
    chart.reset();
    EXPECT_EQ(editor.Chart(), nullptr);
    editor.Execute();
}

TEST(ChartEditor, ShowsTheDialogWithItsSettingsAndEndsMouseHandling)
{
    const auto chart = NewVoltageLikeChart();
    TChartEditor editor;
    editor.SetChart(chart.get());
    editor.SetDefaultTab(cetTitles);
    editor.SetTitle(QStringLiteral("Voltage look"));
    QStringList calls;
    // The window title comes from SetTitle, so this records "show Voltage look".
    editor.OnShow = [&](TChartEditForm &form) { calls << QStringLiteral("show ") + form.windowTitle(); };
    editor.OnClose = [&](TChartEditForm &) { calls << QStringLiteral("close"); };
    WhileOpen([&](TChartEditForm &form) {
        calls << QStringLiteral("open");
        EXPECT_EQ(form.CurrentTab(), cetTitles);
        EXPECT_EQ(form.Chart(), chart.get());
    });
    // Mouse handling is switched off first, so the last expectation proves Execute turned it back
    // on.
    chart->SetMouseHandled(false);

    editor.Execute();

    // The order proves OnShow runs before the modal loop and OnClose only after the dialog has
    // closed.
    EXPECT_EQ(calls,
              (QStringList{QStringLiteral("show Voltage look"), QStringLiteral("open"), QStringLiteral("close")}));
    EXPECT_TRUE(chart->MouseHandled());
}

TEST(ChartEditor, WithoutAutoRepaintTheChartWaitsForTheDialogToClose)
{
    const auto chart = NewVoltageLikeChart();
    chart->show();
    TChartEditor editor;
    editor.SetChart(chart.get());
    editor.SetAutoRepaint(false);
    bool repaintsWhileOpen = true;
    // Starting from true, the expectation passes only if AutoInvalidate was off while the dialog
    // was open.
    WhileOpen([&](TChartEditForm &) { repaintsWhileOpen = chart->AutoInvalidate(); });

    editor.Execute();

    EXPECT_FALSE(repaintsWhileOpen);
    // Once the dialog closes, automatic repainting is on again.
    EXPECT_TRUE(chart->AutoInvalidate());
}

TEST(ChartEditor, WithAutoRepaintTheChartRepaintsWhileTheDialogIsOpen)
{
    const auto chart = NewVoltageLikeChart();
    TChartEditor editor;
    editor.SetChart(chart.get());
    // Starting from false, the expectation passes only if AutoInvalidate stayed on during the
    // dialog when SetAutoRepaint is left alone.
    bool repaintsWhileOpen = false;
    WhileOpen([&](TChartEditForm &) { repaintsWhileOpen = chart->AutoInvalidate(); });
    editor.Execute();
    EXPECT_TRUE(repaintsWhileOpen);
}

TEST(ChartEditor, TimersTickAndPointsArriveWhileTheDialogIsOpen)
{
    const auto chart = NewVoltageLikeChart(10);
    auto &line = *chart->SeriesList().At(0);
    QTimer poll;
    poll.setInterval(10);
    // Each tick appends a point one second (1/86400 of a day) after the last X value.
    QObject::connect(&poll, &QTimer::timeout, [&] { line.AddPoint(line.XValues()->LastItem() + 1.0 / 86400, 1.0); });
    poll.start();
    TChartEditor editor;
    editor.SetChart(chart.get());
    // The dialog closes after 200 ms; with ticks every 10 ms, more than 12 points (10 built plus
    // at least 3 added) shows the timer kept running inside the modal loop.
    QTimer::singleShot(200, [] { QApplication::activeModalWidget()->close(); });

    editor.Execute();

    EXPECT_GT(line.PointCount(), 12);
}

} // namespace
} // namespace kyr::test
