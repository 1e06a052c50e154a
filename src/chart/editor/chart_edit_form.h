#pragma once

#include "chart/editor/chart_editor_enums.h"
#include "chart/render/custom_chart.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class QPushButton;
class QTabWidget;

namespace kyr {

// The chart editor dialog: the main pages "Chart", "Series", "Data", "Tools", "Export" and
// "Print", and inside "Chart" the sub-pages "Series", "General", "Axis", "Titles", "Legend",
// "Panel", "Paging", "Walls" and "3D". A page's form is made the first time its tab is shown.
// Pages that other parts of the program bring (editor_page_registry.h) are hidden until they
// are registered.
class TChartEditForm : public QDialog
{
    Q_OBJECT

public:
    // The client size at 96 dots per inch; the width grows with the screen's resolution.
    static constexpr int DesignWidth = 414;
    static constexpr int DesignHeight = 320;
    // What the dialog loses when only the chart sub-pages are shown (no main page control).
    static constexpr int SubPagesOnlyShrinkWidth = 10;
    static constexpr int SubPagesOnlyShrinkHeight = 26;

    TChartEditForm(TCustomChart &chart, QWidget *parent = nullptr);
    ~TChartEditForm() override;

    TCustomChart *Chart() const { return m_chart; }
    TChartEditorOptions Options() const { return m_options; }
    // Shows "&Help..." only with ceHelp.
    void SetOptions(TChartEditorOptions options);
    void SetDefaultTab(TChartEditorTab tab) { m_defaultTab = tab; }
    void SetHideTabs(TChartEditorHiddenTabs tabs) { m_hideTabs = tabs; }

    // The page shown: a chart sub-page (cetMain ... cet3D) or a main page.
    TChartEditorTab CurrentTab() const;
    // Shows a page (its main page too); false when it is hidden.
    bool ShowTab(TChartEditorTab tab);
    // The form of a page, made now if it was not yet; null for a page without one.
    QWidget *PageForm(TChartEditorTab tab);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Page
    {
        TChartEditorTab Tab;
        QTabWidget *Owner;
        QWidget *Sheet;
        QWidget *Form = nullptr;
    };

    void BuildPages();
    void AddPage(QTabWidget &owner, TChartEditorTab tab, const QString &caption);
    // The caption, the hidden pages, the size and the first page.
    void PrepareToShow();
    void HidePages();
    void SelectDefaultTab();
    void ShowOnlySubPages();
    void CentreOnScreen();
    bool PageHasForm(TChartEditorTab tab) const;
    Page *Find(TChartEditorTab tab);
    const Page *Find(TChartEditorTab tab) const;
    bool IsVisible(const Page &page) const;
    void CreateFormOf(QTabWidget &owner, int index);

    QPointer<TCustomChart> m_chart;
    TChartEditorOptions m_options = AllChartEditorOptions;
    TChartEditorTab m_defaultTab = cetMain;
    TChartEditorHiddenTabs m_hideTabs;
    bool m_prepared = false;
    QTabWidget *m_mainPages = nullptr;
    QTabWidget *m_subPages = nullptr;
    QPushButton *m_help = nullptr;
    QPushButton *m_close = nullptr;
    std::vector<Page> m_pages;
};

} // namespace kyr
