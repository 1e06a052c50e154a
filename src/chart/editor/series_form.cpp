/*
 * Shows one series of the chart at a time in a selector, colour button, Persistent box and four
 * tabs. SelectSeries stores the series and its position; ShowSeries hands the series to every tab
 * and rebuilds the Format form. Chart events are merged into one queued FollowChart, which keeps
 * the same series selected or, when it is gone, selects the one at its old position.
 */
#include "chart/editor/series_form.h"

#include "chart/editor/chart_edit_form.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/series_data_source_tab.h"
#include "chart/editor/series_editor_forms.h"
#include "chart/editor/series_general_tab.h"
#include "chart/editor/series_marks_tab.h"
#include "chart/editor/series_style_rules.h"
#include "chart/editor/series_type_look.h"
#include "chart/editor/style_buttons.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>

#include <algorithm>
#include <exception>

namespace kyr {

TFormChartSeries::TFormChartSeries(TChartEditForm &form, TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(&chart)
    , m_selector(new QComboBox)
    , m_color(new TButtonColor(QString()))
    , m_persistent(NewCheckBox(QStringLiteral("Persistent")))
    , m_tabs(new QTabWidget)
    , m_format(new QScrollArea)
    , m_general(new TSeriesGeneralTab(chart))
    , m_marks(new TSeriesMarksTab(chart))
    , m_dataSource(new TSeriesDataSourceTab(chart, form.Options()))
{
    setObjectName(QStringLiteral("FormChartSeries"));
    m_selector->setObjectName(QStringLiteral("CBSeries"));
    m_color->setObjectName(QStringLiteral("BColor"));
    m_format->setWidgetResizable(true);
    m_format->setFrameShape(QFrame::NoFrame);
    m_tabs->setObjectName(QStringLiteral("PageSeries"));
    m_tabs->addTab(m_format, QStringLiteral("Format"));
    m_tabs->addTab(m_general, QStringLiteral("General"));
    m_tabs->addTab(m_marks, QStringLiteral("Marks"));
    m_tabs->addTab(m_dataSource, QStringLiteral("Data Source"));

    connect(m_selector, &QComboBox::activated, this,
            [this](int index) { SelectSeries(m_chart ? m_chart->SeriesList().At(index) : nullptr); });
    connect(m_persistent, &QCheckBox::clicked, this, &TFormChartSeries::SetPersistent);

    auto *top = new QHBoxLayout;
    top->addWidget(m_selector, 1);
    top->addWidget(m_color);
    top->addWidget(m_persistent);
    QBoxLayout &column = NewColumn(*this);
    column.addLayout(top);
    column.addWidget(m_tabs, 1);

    chart.AddListener(*this);
    FillSelector();
    SelectSeries(chart.SeriesList().Count() > 0 ? chart.SeriesList().At(0) : nullptr);
}

TFormChartSeries::~TFormChartSeries()
{
    if (m_chart)
        m_chart->RemoveListener(*this);
}

void TFormChartSeries::SelectSeries(TChartSeries *series)
{
    m_series = series;
    // The position is kept for FollowChart's fallback once the series itself has left the list.
    m_seriesIndex = series && m_chart ? m_chart->SeriesList().IndexOf(*series) : -1;
    ShowSeries();
}

void TFormChartSeries::ChartSeriesEvent(TCustomChartPanel & /*chart*/, TChartSeries & /*series*/,
                                        TChartSeriesEventKind kind)
{
    // Data refreshes and active changes leave the set of series as it was; m_followPending makes a
    // burst of events queue only one follow.
    if (kind == seDataRefreshed || kind == seActiveChanged || m_followPending)
        return;
    // A change of type adds, moves and deletes series in one go: the page catches up once it is done.
    m_followPending = true;
    // Queued, so the follow runs from the event loop after the current change has finished.
    QMetaObject::invokeMethod(this, &TFormChartSeries::FollowChart, Qt::QueuedConnection);
}

void TFormChartSeries::FollowChart()
{
    m_followPending = false;
    if (!m_chart)
        return;
    const TChartSeriesList &list = m_chart->SeriesList();
    if (m_series && list.Contains(*m_series)) {
        m_seriesIndex = list.IndexOf(*m_series);
        FillSelector();
        return;
    }
    // A series that was replaced or deleted hands over to the one now in its place.
    SelectSeries(list.Count() > 0 ? list.At(std::clamp(m_seriesIndex, 0, list.Count() - 1)) : nullptr);
}

void TFormChartSeries::FillSelector()
{
    const QSignalBlocker quiet(m_selector);
    m_selector->clear();
    if (!m_chart)
        return;
    for (TChartSeries *series : m_chart->SeriesList())
        m_selector->addItem(SeriesTypeIcon(*series),
                            SeriesTypeName(*series) + QStringLiteral(": ") + series->DisplayTitle());
    // An index of -1 leaves the selector with no current item when no series is selected.
    m_selector->setCurrentIndex(m_series ? m_chart->SeriesList().IndexOf(*m_series) : -1);
}

void TFormChartSeries::ShowSeries()
{
    FillSelector();
    TChartSeries *series = m_series;
    m_color->Link(series, "SeriesColor");
    m_persistent->setVisible(series && StyleShowsPersistent(*series));
    {
        const QSignalBlocker quiet(m_persistent);
        m_persistent->setChecked(series && StyleHas(*series, ssbPersistent));
    }
    m_general->SetSeries(series);
    m_marks->SetSeries(series);
    m_dataSource->SetSeries(series);
    const int dataSourceTab = m_tabs->indexOf(m_dataSource);
    // Hidden when the series' style forbids data sources; ShowTab then refuses that tab.
    m_tabs->setTabVisible(dataSourceTab, series && m_dataSource->IsOffered());
    m_tabs->setEnabled(series != nullptr);
    ShowFormat();
}

void TFormChartSeries::ShowFormat()
{
    QWidget *editor = nullptr;
    if (m_series) {
        try {
            editor = NewSeriesEditorForm(*m_series);
        } catch (const std::exception &error) {
            // A failing form is reported, and the Format tab is left empty rather than showing the
            // previous series' form.
            ReportEditorError(QString::fromUtf8(error.what()));
        }
    }
    // The old form goes with the scroll area's old widget.
    delete m_format->takeWidget();
    if (editor) {
        MakeCompact(*editor);
        m_format->setWidget(editor);
    }
}

void TFormChartSeries::SetPersistent(bool persistent)
{
    if (!m_series)
        return;
    const int bits = m_series->StyleBits();
    // Only the ssbPersistent bit changes; the series' other style bits are kept.
    m_series->SetStyleBits(persistent ? bits | ssbPersistent : bits & ~ssbPersistent);
}

bool TFormChartSeries::ShowTab(TSeriesFormTab tab)
{
    // The array order must match TSeriesFormTab and the tab order; CurrentTab maps a tab index
    // straight back to the enum.
    QWidget *pages[] = {m_format, m_general, m_marks, m_dataSource};
    const int index = m_tabs->indexOf(pages[int(tab)]);
    // A hidden tab is not selected, and the caller is told through the false result.
    if (!m_tabs->isTabVisible(index))
        return false;
    m_tabs->setCurrentIndex(index);
    return true;
}

TSeriesFormTab TFormChartSeries::CurrentTab() const
{
    return TSeriesFormTab(m_tabs->currentIndex());
}

void OpenSeriesPage(TChartEditForm &form, TChartSeries &series, TSeriesFormTab tab)
{
    if (!form.ShowTab(cetAllSeries))
        return;
    // The page is found by qobject_cast, so a different widget under cetAllSeries is left alone.
    if (auto *page = qobject_cast<TFormChartSeries *>(form.PageForm(cetAllSeries))) {
        page->SelectSeries(&series);
        page->ShowTab(tab);
    }
}

} // namespace kyr
