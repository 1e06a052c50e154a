/*
 * Runs the editor dialog on the chosen chart. Execute builds a TChartEditForm over the chart's
 * window, hands it the stored settings and calls OnShow. It optionally freezes repainting through
 * SuspendedRepaint and runs the dialog modally. A scope guard then calls OnClose, destroys the
 * form and marks the chart's mouse as handled, even when exec throws.
 */
#include "chart/editor/chart_editor.h"

#include "chart/editor/chart_edit_form.h"
#include "chart/render/custom_chart.h"

#include <QScopeGuard>

#include <memory>
#include <optional>

namespace kyr {

namespace {

// Keeps a chart from repainting while it lives; then gives the chart its repaint switch back
// and repaints it, also when an error ends the dialog.
class SuspendedRepaint
{
public:
    explicit SuspendedRepaint(TCustomChart &chart) : m_chart(&chart), m_saved(chart.AutoInvalidate())
    {
        chart.SetAutoInvalidate(false);
    }
    ~SuspendedRepaint()
    {
        if (!m_chart)
            return;
        m_chart->SetAutoInvalidate(m_saved);
        m_chart->RequestRepaint();
    }
    SuspendedRepaint(const SuspendedRepaint &) = delete;
    SuspendedRepaint &operator=(const SuspendedRepaint &) = delete;

private:
    QPointer<TCustomChart> m_chart;
    bool m_saved;
};

} // namespace

TCustomChartEditor::TCustomChartEditor(QObject *parent) : QObject(parent)
{
}

TCustomChartEditor::~TCustomChartEditor() = default;

void TCustomChartEditor::Execute()
{
    if (!m_chart)
        return;
    // A guarded pointer, so the guard's last step is skipped if the chart is destroyed while the
    // dialog runs.
    QPointer<TCustomChart> chart = m_chart.get();
    auto form = std::make_unique<TChartEditForm>(*chart, chart->window());
    // The guard is declared before suspended, so on leaving Execute the repaint setting is
    // restored first and OnClose runs after it.
    const auto finish = qScopeGuard([&] {
        if (OnClose)
            OnClose(*form);
        form.reset();
        if (chart)
            chart->SetMouseHandled(true);
    });
    form->setWindowTitle(m_title);
    form->SetOptions(m_options);
    form->SetDefaultTab(m_defaultTab);
    form->SetHideTabs(m_hideTabs);
    if (OnShow)
        OnShow(*form);
    std::optional<SuspendedRepaint> suspended;
    if (!m_autoRepaint)
        suspended.emplace(*chart);
    form->exec();
}

} // namespace kyr
