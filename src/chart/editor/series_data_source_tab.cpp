/*
 * Lets the user choose how a series gets its points, and writes that choice to the series. Radio
 * button ids 0 to 2 are the Source values, so a clicked id converts straight to a Source. The
 * function combo is filled in the order Functions() returns the entries, and ApplyFunction relies
 * on that order to turn the combo index back into an entry. ShowSeries sets the controls from the
 * series with signals blocked, so showing a series never writes to it; writes happen only in
 * Choose and ApplyFunction, inside WriteOrReport.
 */
#include "chart/editor/series_data_source_tab.h"

#include "chart/editor/editor_errors.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/series_style_rules.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "chart/types/series_registry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace kyr {

namespace {

// How many sample points "Random" gives a series.
constexpr int RandomPointCount = 25;

// The functions of every gallery page, in the gallery's order.
QList<const TSeriesGalleryEntry *> Functions()
{
    // Called both when the combo is filled and in ApplyFunction; the index chosen in the combo
    // picks the right function only while both calls return the same order.
    const TSeriesRegistry &registry = TSeriesRegistry::Instance();
    QList<const TSeriesGalleryEntry *> functions;
    for (const QString &page : registry.Pages(TGalleryTab::Functions))
        functions += registry.Entries(TGalleryTab::Functions, page);
    return functions;
}

} // namespace

TSeriesDataSourceTab::TSeriesDataSourceTab(TCustomChart &chart, TChartEditorOptions options, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_sources(new QButtonGroup(this))
    , m_functionSettings(new QWidget)
    , m_functions(new QComboBox)
    , m_sourceSeries(new QListWidget)
{
    auto *choices = new QVBoxLayout;
    // The caption order must match the Source enum, because the loop index becomes the button id.
    const QStringList captions{QStringLiteral("Manual"), QStringLiteral("Random"), QStringLiteral("Function")};
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new QRadioButton(captions[i]);
        m_sources->addButton(button, i);
        choices->addWidget(button);
    }
    choices->addStretch();
    // Later, whether this button is hidden decides whether "Function" is offered at all.
    m_function = qobject_cast<QRadioButton *>(m_sources->button(Function));
    m_function->setVisible(options.Contains(ceDataSource));
    connect(m_sources, &QButtonGroup::idClicked, this, [this](int id) { Choose(Source(id)); });

    m_functions->setObjectName(QStringLiteral("CBFunction"));
    for (const TSeriesGalleryEntry *function : Functions())
        m_functions->addItem(function->GalleryName);
    // A new function or a ticked source recalculates at once; ApplyFunction returns unless
    // "Function" is checked.
    connect(m_functions, &QComboBox::activated, this, &TSeriesDataSourceTab::ApplyFunction);
    m_sourceSeries->setObjectName(QStringLiteral("LBSources"));
    connect(m_sourceSeries, &QListWidget::itemChanged, this, &TSeriesDataSourceTab::ApplyFunction);
    auto *settings = new QFormLayout(m_functionSettings);
    settings->setContentsMargins(0, 0, 0, 0);
    AddRow(*settings, QStringLiteral("&Function:"), m_functions);
    AddRow(*settings, QStringLiteral("&Source Series:"), m_sourceSeries);
    m_functionSettings->setVisible(options.Contains(ceDataSource));

    auto *row = new QHBoxLayout(this);
    row->addLayout(choices);
    row->addWidget(m_functionSettings, 1);
    // Starts disabled, with "Manual" checked, until a series is set.
    SetSeries(nullptr);
}

bool TSeriesDataSourceTab::IsOffered() const
{
    return m_series && StyleShowsDataSource(*m_series);
}

void TSeriesDataSourceTab::SetSeries(TChartSeries *series)
{
    m_series = series;
    setEnabled(series != nullptr);
    ShowSeries();
}

void TSeriesDataSourceTab::ShowSeries()
{
    // Blocked so that adding items with check states does not raise itemChanged, which would call
    // ApplyFunction.
    const QSignalBlocker quietList(m_sourceSeries);
    m_sourceSeries->clear();
    if (!m_series) {
        m_sources->button(Manual)->setChecked(true);
        return;
    }
    for (TChartSeries *other : m_chart.SeriesList()) {
        if (other == m_series)
            continue;
        auto *item = new QListWidgetItem(other->DisplayTitle(), m_sourceSeries);
        // The series pointer stored here is what ApplyFunction reads back to find the ticked
        // sources.
        item->setData(Qt::UserRole, QVariant::fromValue<QObject *>(other));
        item->setCheckState(m_series->DataSources().contains(other) ? Qt::Checked : Qt::Unchecked);
    }
    const QString function = TSeriesRegistry::Instance().FunctionName(m_series->SeriesFunction());
    const QSignalBlocker quietFunctions(m_functions);
    // A series with no function, or one missing from the combo, gives findText -1 and so shows the
    // first entry.
    m_functions->setCurrentIndex(std::max(m_functions->findText(function), 0));
    // isHidden, unlike isVisible, is false before the tab is first shown, so a calculated series
    // shows "Function" on first display too.
    const bool calculated = !function.isEmpty() && !m_function->isHidden();
    m_sources->button(calculated ? Function : Manual)->setChecked(true);
    m_functionSettings->setEnabled(calculated);
}

void TSeriesDataSourceTab::Choose(Source source)
{
    if (!m_series)
        return;
    // Checking the button here also covers calls that come from code rather than from a click.
    m_sources->button(source)->setChecked(true);
    m_functionSettings->setEnabled(source == Function);
    if (source == Function) {
        ApplyFunction();
        return;
    }
    // Function, then data source, are cleared before any sample values are filled.
    WriteOrReport([&] {
        m_series->SetSeriesFunction(nullptr);
        m_series->SetDataSource(nullptr);
        if (source == Random)
            m_series->FillSampleValues(RandomPointCount);
    });
}

void TSeriesDataSourceTab::ApplyFunction()
{
    if (!m_series || m_sources->checkedId() != Function)
        return;
    QList<TChartSeries *> sources;
    for (int i = 0; i < m_sourceSeries->count(); ++i)
        if (m_sourceSeries->item(i)->checkState() == Qt::Checked)
            sources << qobject_cast<TChartSeries *>(m_sourceSeries->item(i)->data(Qt::UserRole).value<QObject *>());
    const QList<const TSeriesGalleryEntry *> functions = Functions();
    const int chosen = m_functions->currentIndex();
    // With no ticked source the series is left as it was, keeping its previous function and
    // sources.
    if (sources.isEmpty() || chosen < 0 || chosen >= functions.size())
        return;
    WriteOrReport([&] {
        m_series->SetSeriesFunction(functions[chosen]->CreateFunction());
        // The first ticked source replaces the data source and the rest are added, in the chart's
        // series order.
        m_series->SetDataSource(sources.first());
        for (TChartSeries *source : sources.mid(1))
            m_series->AddDataSource(source);
    });
}

} // namespace kyr
