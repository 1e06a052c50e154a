/*
 * The series list page: a view on TSeriesListModel with Add, Delete, Title, Clone and Change
 * buttons and up/down arrows. Commands act on SelectedSeries, sorted by chart row, make their
 * changes through WriteOrReport and then reselect the outcome with SelectSeries, which also
 * refreshes the buttons. Since chart changes can reset the model, the selection is saved as series
 * pointers before each reset and restored after it. Button states combine the editor's options
 * with the series style rules, and the view's add and delete key requests obey those same states.
 */
#include "chart/editor/series_list_page.h"

#include "chart/editor/chart_edit_form.h"
#include "chart/editor/chart_gallery.h"
#include "chart/editor/color_editor.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/editor_prompts.h"
#include "chart/editor/series_form.h"
#include "chart/editor/series_list_model.h"
#include "chart/editor/series_list_view.h"
#include "chart/editor/series_style_rules.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"
#include "chart/types/series_registry.h"
#include "chart/types/series_type_change.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kyr {

namespace {

// Empty input gives true, as with std::all_of; callers test for an empty selection themselves.
template <typename Predicate>
bool AllOf(const QList<TChartSeries *> &series, Predicate predicate)
{
    return std::all_of(series.begin(), series.end(), [&](const TChartSeries *s) { return predicate(*s); });
}

} // namespace

TSeriesListPage::TSeriesListPage(TChartEditForm &form, TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_form(form)
    , m_chart(chart)
    , m_model(new TSeriesListModel(chart, this))
    , m_list(new TSeriesListView)
{
    m_list->setModel(m_model);
    connect(m_list, &QAbstractItemView::doubleClicked, this, &TSeriesListPage::ActivateCell);
    connect(m_list, &TSeriesListView::RowDropped, this, &TSeriesListPage::SwapRows);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TSeriesListPage::UpdateButtons);
    // Rows may shift during a reset, so the selection is kept as pointers. Restoring only compares
    // them with the rows still present, so a pointer to a deleted series is never dereferenced.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_keptSelection = SelectedSeries(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { SelectSeries(m_keptSelection); });
    // Requests from the view act only when the matching button is enabled, so options and style
    // rules apply to keys too.
    connect(m_list, &TSeriesListView::AddRequested, this, [this] {
        if (m_add->isEnabled())
            AddSeries();
    });
    connect(m_list, &TSeriesListView::DeleteRequested, this, [this] {
        if (m_delete->isEnabled())
            DeleteSelected();
    });

    m_add = NewButton(QStringLiteral("&Add..."), "BAddSeries", &TSeriesListPage::AddSeries);
    m_delete = NewButton(QStringLiteral("&Delete"), "BDeleteSeries", &TSeriesListPage::DeleteSelected);
    m_title = NewButton(QStringLiteral("&Title..."), "BRenameSeries", &TSeriesListPage::RetitleSelected);
    m_clone = NewButton(QStringLiteral("C&lone"), "BCloneSeries", &TSeriesListPage::CloneSelected);
    m_change = NewButton(QStringLiteral("&Change..."), "BChangeTypeSeries", &TSeriesListPage::ChangeSelected);
    m_up = new QToolButton;
    m_up->setObjectName(QStringLiteral("BMoveUp"));
    m_up->setArrowType(Qt::UpArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { MoveSelected(-1); });
    m_down = new QToolButton;
    m_down->setObjectName(QStringLiteral("BMoveDown"));
    m_down->setArrowType(Qt::DownArrow);
    connect(m_down, &QToolButton::clicked, this, [this] { MoveSelected(+1); });

    auto *moves = new QHBoxLayout;
    moves->addWidget(m_up);
    moves->addWidget(m_down);
    moves->addStretch();
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_add, m_delete, m_title, m_clone, m_change})
        buttons->addWidget(button);
    buttons->addLayout(moves);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // The dialog opens with the first series selected.
    if (TChartSeries *first = m_model->SeriesAt(0))
        SelectSeries({first});
    // Run even with no series, so an empty chart starts with the right buttons disabled.
    UpdateButtons();
}

QPushButton *TSeriesListPage::NewButton(const QString &caption, const char *name, void (TSeriesListPage::*command)())
{
    auto *button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    // Without auto-default, Enter in the dialog does not press these buttons.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, command);
    return button;
}

QList<TChartSeries *> TSeriesListPage::SelectedSeries() const
{
    QList<TChartSeries *> selected;
    // selectedRows returns only rows whose every column is selected; SelectSeries always selects
    // whole rows.
    for (const QModelIndex &row : m_list->selectionModel()->selectedRows())
        if (TChartSeries *series = m_model->SeriesAt(row.row()))
            selected << series;
    // Sorting by chart row makes first() the topmost series: picking rows 4 then 1 yields [row 1,
    // row 4].
    std::sort(selected.begin(), selected.end(),
              [this](TChartSeries *a, TChartSeries *b) { return m_model->RowOf(*a) < m_model->RowOf(*b); });
    return selected;
}

void TSeriesListPage::SelectSeries(const QList<TChartSeries *> &series)
{
    QItemSelection selection;
    int current = -1;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (series.contains(m_model->SeriesAt(row))) {
            selection.select(m_model->index(row, 0), m_model->index(row, TSeriesListModel::ColumnCount - 1));
            current = current < 0 ? row : current;
        }
    // ClearAndSelect replaces the old selection; an empty list clears it.
    m_list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (current >= 0)
        m_list->selectionModel()->setCurrentIndex(m_model->index(current, 0), QItemSelectionModel::NoUpdate);
    UpdateButtons();
}

void TSeriesListPage::UpdateButtons()
{
    const QList<TChartSeries *> selected = SelectedSeries();
    const TChartEditorOptions options = m_form.Options();
    const bool one = selected.size() == 1;
    const int row = one ? m_model->RowOf(*selected.first()) : -1;
    m_add->setEnabled(options.Contains(ceAdd));
    // Delete needs every selected series to allow deletion, and Change every one to allow a type
    // change; Title, Clone and the arrows need exactly one.
    m_delete->setEnabled(!selected.isEmpty() && options.Contains(ceDelete) && AllOf(selected, StyleAllowsDelete));
    m_title->setEnabled(one && options.Contains(ceTitle));
    m_clone->setEnabled(one && options.Contains(ceClone) && StyleAllowsClone(*selected.first()));
    m_change->setEnabled(!selected.isEmpty() && options.Contains(ceChange) && AllOf(selected, StyleAllowsChangeType));
    m_up->setEnabled(one && row > 0);
    // With three rows and row 2 selected, up is enabled and down disabled.
    m_down->setEnabled(one && row >= 0 && row < m_model->rowCount() - 1);
}

void TSeriesListPage::ActivateCell(const QModelIndex &index)
{
    TChartSeries *series = m_model->SeriesAt(index.row());
    if (!series)
        return;
    // A double-click on the icon changes the type, on the swatch picks a colour, on the title
    // opens the series page; the active column's check is handled by the model.
    switch (index.column()) {
    case TSeriesListModel::IconColumn:
        if (m_change->isEnabled())
            ChangeSelected();
        break;
    case TSeriesListModel::ColorColumn:
        ChooseColor(*series);
        break;
    case TSeriesListModel::TitleColumn:
        OpenSeriesPage(m_form, *series, TSeriesFormTab::Format);
        break;
    default:
        break;
    }
}

void TSeriesListPage::ChooseColor(TChartSeries &series)
{
    const std::optional<TColor> chosen = kyr::ChooseColor(this, series.SeriesColor());
    if (!chosen)
        return;
    // The colour and ColorEachPoint off are written together, and a failure in either is reported.
    WriteOrReport([&] {
        series.SetSeriesColor(*chosen);
        series.SetColorEachPoint(false);
    });
}

void TSeriesListPage::AddSeries()
{
    const std::optional<TGalleryChoice> choice = ChooseFromGallery(this, m_chart, TGalleryPurpose::AddSeries);
    TChartSeries *added = nullptr;
    // A cancelled gallery or a failed add stops here; otherwise the new series is selected and
    // opened on its Data Source tab.
    if (!choice || !WriteOrReport([&] { added = &AddGallerySeries(m_chart, *choice->Entry, choice->SubStyle); }))
        return;
    SelectSeries({added});
    OpenSeriesPage(m_form, *added, TSeriesFormTab::DataSource);
}

void TSeriesListPage::DeleteSelected()
{
    const QList<TChartSeries *> selected = SelectedSeries();
    if (selected.isEmpty())
        return;
    const QString name = selected.size() == 1 ? selected.first()->DisplayTitle() : QStringLiteral("(Selected Series)");
    if (!AskYesNo(this, QStringLiteral("Delete %1 ?").arg(name)))
        return;
    // After deleting, the series now at the topmost deleted row is selected, or the last row if
    // none is left there: with five rows, deleting rows 3 and 4 gives min(3, 2) = row 2. Deleting
    // every series gives row -1 and no selection.
    const int row = m_model->RowOf(*selected.first());
    qDeleteAll(selected); // each series leaves the chart as it goes
    if (TChartSeries *next = m_model->SeriesAt(std::min(row, m_model->rowCount() - 1)))
        SelectSeries({next});
}

void TSeriesListPage::RetitleSelected()
{
    const QList<TChartSeries *> selected = SelectedSeries();
    if (selected.size() != 1)
        return;
    TChartSeries &series = *selected.first();
    const std::optional<QString> entered = AskText(this, QStringLiteral("Change Series Title"),
                                                   QStringLiteral("New Series Title:"), series.DisplayTitle());
    // Cancelling or entering an empty title keeps the current one.
    if (!entered || entered->isEmpty())
        return;
    // Naming a series after its component clears the title, so the list shows the name.
    WriteOrReport([&] { series.SetTitle(*entered == series.objectName() ? QString() : *entered); });
}

void TSeriesListPage::CloneSelected()
{
    const QList<TChartSeries *> selected = SelectedSeries();
    if (selected.size() != 1)
        return;
    TChartSeries *clone = nullptr;
    // The clone is selected only when cloning succeeded.
    if (WriteOrReport([&] { clone = &CloneSeries(*selected.first()); }))
        SelectSeries({clone});
}

void TSeriesListPage::ChangeSelected()
{
    const QList<TChartSeries *> selected = SelectedSeries();
    if (selected.isEmpty())
        return;
    // The gallery opens on the type of the topmost selected series.
    const TSeriesGalleryEntry *current = TSeriesRegistry::Instance().FindSeriesClass(*selected.first()->metaObject());
    const std::optional<TGalleryChoice> choice = ChooseFromGallery(this, m_chart, TGalleryPurpose::ChangeType, current);
    if (!choice)
        return;
    QList<TChartSeries *> changed;
    for (TChartSeries *series : selected)
        WriteOrReport([&] { changed << &ChangeSeriesType(*series, *choice->Entry->SeriesClass, choice->SubStyle); });
    SelectSeries(changed);
}

void TSeriesListPage::MoveSelected(int step)
{
    const QList<TChartSeries *> selected = SelectedSeries();
    if (selected.size() != 1)
        return;
    const int row = m_model->RowOf(*selected.first());
    const int target = row + step;
    // Nothing happens when the step would leave the list.
    if (row < 0 || target < 0 || target >= m_model->rowCount())
        return;
    SwapRows(row, target);
}

void TSeriesListPage::SwapRows(int a, int b)
{
    // Both rows must exist. The pointer is taken before the swap, so the selection follows the
    // moved series to its new row; dropped rows from the view arrive here too.
    TChartSeries *moved = m_model->SeriesAt(a);
    if (!moved || !m_model->SeriesAt(b))
        return;
    m_chart.SwapSeriesOrder(a, b);
    SelectSeries({moved});
}

} // namespace kyr
