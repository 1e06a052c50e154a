#pragma once

#include "chart/editor/chart_editor_enums.h"
#include "chart/render/custom_chart.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace kyr {

class TChartEditForm;

// Opens the chart editor dialog on one chart. The dialog edits the live chart: every control
// writes its property at once, and nothing is undone when the dialog closes.
class TCustomChartEditor : public QObject
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TChartEditForm &sender)>;

    explicit TCustomChartEditor(QObject *parent = nullptr);
    ~TCustomChartEditor() override;

    // Cleared when the chart goes away.
    TCustomChart *Chart() const { return m_chart; }
    void SetChart(TCustomChart *chart) { m_chart = chart; }
    // False: the chart does not repaint while the dialog is open.
    bool AutoRepaint() const { return m_autoRepaint; }
    void SetAutoRepaint(bool on) { m_autoRepaint = on; }
    TChartEditorTab DefaultTab() const { return m_defaultTab; }
    void SetDefaultTab(TChartEditorTab tab) { m_defaultTab = tab; }
    TChartEditorHiddenTabs HideTabs() const { return m_hideTabs; }
    void SetHideTabs(TChartEditorHiddenTabs tabs) { m_hideTabs = tabs; }
    TChartEditorOptions Options() const { return m_options; }
    void SetOptions(TChartEditorOptions options) { m_options = options; }
    // The dialog's caption; empty: "Editing " and the chart's name.
    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    // Called with the dialog before it is shown, and after it closed.
    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

    // Runs the dialog modally on Chart; nothing without a chart. The program's timers go on
    // ticking meanwhile, so the chart keeps receiving points.
    void Execute();

private:
    QPointer<TCustomChart> m_chart;
    bool m_autoRepaint = true;
    TChartEditorTab m_defaultTab = cetMain;
    TChartEditorHiddenTabs m_hideTabs;
    TChartEditorOptions m_options = AllChartEditorOptions;
    QString m_title;
};

// The chart editor with its settings published.
class TChartEditor final : public TCustomChartEditor
{
    Q_OBJECT
    Q_PROPERTY(kyr::TCustomChart *Chart READ Chart WRITE SetChart)
    Q_PROPERTY(bool AutoRepaint READ AutoRepaint WRITE SetAutoRepaint)
    Q_PROPERTY(kyr::editor_enums::TChartEditorTab DefaultTab READ DefaultTab WRITE SetDefaultTab)
    Q_PROPERTY(kyr::TChartEditorHiddenTabs HideTabs READ HideTabs WRITE SetHideTabs)
    Q_PROPERTY(kyr::TChartEditorOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    using TCustomChartEditor::TCustomChartEditor;
};

} // namespace kyr
