/*
 * Builds the "General" tab of the series page. Legend, depth, formats and the two DateTime boxes
 * are bound through a TPropertyBinder, while the cursor, horizontal axis, vertical axis and sort
 * lists are written by hand: the cursor through a table of ids, an axis as a kind plus a custom
 * axis, the sort by reordering the values. ShowUnboundControls rebuilds the custom entries of the
 * axis lists from the chart and selects the entries that match the series, with signals blocked;
 * it runs on SetSeries, on each binder Changed signal and after every hand-made write.
 */
#include "chart/editor/series_general_tab.h"

#include "chart/editor/editor_errors.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/render/cursor_ids.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/types/series_sort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <array>

namespace kyr {

namespace {

// One cursor entry: the id written to the series' Cursor and the text shown in the list.
struct TCursorName
{
    int Id;
    const char *Name;
};

// List entry i is always CursorNames[i], both when the list is filled and when ChooseCursor writes
// an id back.
constexpr std::array<TCursorName, 22> CursorNames{{
    {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
    {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
}};

// The entries of an axis list before its custom axes: one axis, the other, both.
constexpr int StandardAxisEntries = 3;

// The custom axes of the chart that run in one direction, in the chart's order.
QList<TChartAxis *> CustomAxes(const TCustomChart &chart, bool horizontal)
{
    // Position in this list is the axis list entry minus StandardAxisEntries. With custom axes 0
    // vertical, 1 and 2 horizontal, the horizontal list gives [1, 2], so entry 3 is axis 1 and
    // entry 4 is axis 2.
    QList<TChartAxis *> axes;
    for (int i = 0; i < chart.Axes().CustomAxisCount(); ++i)
        if (TChartAxis &axis = chart.Axes().CustomAxis(i); axis.Horizontal() == horizontal)
            axes << &axis;
    return axes;
}

} // namespace

TSeriesGeneralTab::TSeriesGeneralTab(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
{
    auto *form = new QFormLayout;
    auto *legend = NewCheckBox(QStringLiteral("&Show In Legend"));
    m_binder->BindCheck(legend, "ShowInLegend");
    form->addRow(legend);
    QStringList cursors;
    for (const TCursorName &cursor : CursorNames)
        cursors << QString::fromLatin1(cursor.Name);
    m_cursor = NewChoice(cursors);
    connect(m_cursor, &QComboBox::activated, this, &TSeriesGeneralTab::ChooseCursor);
    AddRow(*form, QStringLiteral("&Cursor:"), m_cursor);
    // Minus one is the spin box's minimum, so the box shows "Auto" in place of -1.
    QSpinBox *depth = NewSpinBox(-1, 1000);
    depth->setSpecialValueText(QStringLiteral("Auto"));
    m_binder->BindSpin(depth, "Depth");
    AddRow(*form, QStringLiteral("&Depth:"), depth);
    auto *values = new QLineEdit;
    m_binder->BindEdit(values, "ValueFormat");
    AddRow(*form, QStringLiteral("&Values:"), values);
    auto *percents = new QLineEdit;
    m_binder->BindEdit(percents, "PercentFormat");
    AddRow(*form, QStringLiteral("&Percents:"), percents);
    m_sort = NewChoice({QStringLiteral("Ascending"), QStringLiteral("Descending"), QStringLiteral("None")});
    connect(m_sort, &QComboBox::activated, this, &TSeriesGeneralTab::ChooseSort);
    AddRow(*form, QStringLiteral("S&ort:"), m_sort);

    auto *axes = new QVBoxLayout;
    // Each axis box holds the list and a DateTime check bound to the values on that axis, XValues
    // or YValues.
    const auto addAxisBox = [&](const QString &title, QComboBox *choice, const QString &dateTime, const char *path) {
        auto *box = new QGroupBox(title);
        auto *column = new QVBoxLayout(box);
        column->addWidget(choice);
        auto *check = NewCheckBox(dateTime);
        m_binder->BindCheck(check, path);
        column->addWidget(check);
        axes->addWidget(box);
    };
    m_horizAxis
        = NewAxisChoice({QStringLiteral("Top"), QStringLiteral("Bottom"), QStringLiteral("Top and Bottom")}, true);
    m_horizAxis->setObjectName(QStringLiteral("HorizAxis"));
    addAxisBox(QStringLiteral("Horizontal Axis:"), m_horizAxis, QStringLiteral("Dat&eTime"), "XValues.DateTime");
    m_vertAxis
        = NewAxisChoice({QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Left and Right")}, false);
    m_vertAxis->setObjectName(QStringLiteral("VertAxis"));
    addAxisBox(QStringLiteral("Vertical Axis:"), m_vertAxis, QStringLiteral("D&ateTime"), "YValues.DateTime");
    axes->addStretch();

    auto *row = new QHBoxLayout(this);
    row->addLayout(form, 1);
    row->addLayout(axes);
    // Any change made through the binder refreshes the hand-written lists too.
    connect(m_binder, &TPropertyBinder::Changed, this, &TSeriesGeneralTab::ShowUnboundControls);
    // Starts with the lists disabled and the axis lists already carrying the chart's custom axes.
    SetSeries(nullptr);
}

QComboBox *TSeriesGeneralTab::NewAxisChoice(const QStringList &standard, bool horizontal)
{
    QComboBox *choice = NewChoice(standard);
    // The captured direction lets one slot, ChooseAxis, serve both axis lists.
    connect(choice, &QComboBox::activated, this, [this, horizontal](int index) { ChooseAxis(horizontal, index); });
    return choice;
}

void TSeriesGeneralTab::SetSeries(TChartSeries *series)
{
    // m_series is a QPointer: if the series is deleted it turns null and the choose handlers do
    // nothing.
    m_series = series;
    m_binder->SetObject(series);
    for (QComboBox *choice : {m_cursor, m_horizAxis, m_vertAxis, m_sort})
        choice->setEnabled(series != nullptr);
    ShowUnboundControls();
}

void TSeriesGeneralTab::ShowUnboundControls()
{
    // The custom axes may have come or gone since the lists were filled.
    for (auto [choice, horizontal] : {std::pair{m_horizAxis, true}, std::pair{m_vertAxis, false}}) {
        const QSignalBlocker quiet(choice);
        while (choice->count() > StandardAxisEntries)
            choice->removeItem(choice->count() - 1);
        for (int i = 0; i < m_chart.Axes().CustomAxisCount(); ++i)
            if (m_chart.Axes().CustomAxis(i).Horizontal() == horizontal)
                choice->addItem(QStringLiteral("Custom %1").arg(i));
    }
    // Without a series only the axis lists are refreshed.
    if (!m_series)
        return;
    const QSignalBlocker quietCursor(m_cursor);
    // A cursor id absent from the table leaves the list on its previous entry.
    for (std::size_t i = 0; i < CursorNames.size(); ++i)
        if (CursorNames[i].Id == m_series->Cursor())
            m_cursor->setCurrentIndex(int(i));
    const auto showAxis = [this](QComboBox *choice, int kind, TSeriesAxis *custom, bool horizontal) {
        const QSignalBlocker quiet(choice);
        const int customIndex = CustomAxes(m_chart, horizontal).indexOf(dynamic_cast<TChartAxis *>(custom));
        // A kind below 3 selects its own entry. A larger kind selects 3 plus the custom axis'
        // place in CustomAxes, or falls back to kind % 3 when that axis is not found: kind 3 with
        // the second horizontal custom axis gives entry 4, with no matching axis entry 0.
        choice->setCurrentIndex(kind < StandardAxisEntries || customIndex < 0 ? kind % StandardAxisEntries
                                                                              : StandardAxisEntries + customIndex);
    };
    showAxis(m_horizAxis, m_series->HorizAxis(), m_series->CustomHorizAxis(), true);
    showAxis(m_vertAxis, m_series->VertAxis(), m_series->CustomVertAxis(), false);
    const QSignalBlocker quietSort(m_sort);
    const TChartListOrder order = m_series->YValues()->Order();
    // Ascending is entry 0, descending 1, and any other order entry 2 ("None"), matching the
    // constructor's list and the orders array in ChooseSort.
    m_sort->setCurrentIndex(order == loAscending ? 0 : order == loDescending ? 1 : 2);
}

void TSeriesGeneralTab::ChooseCursor(int index)
{
    // The cursor is written through the binder by name rather than by a direct setter.
    if (m_series && index >= 0)
        m_binder->Write("Cursor", CursorNames[std::size_t(index)].Id);
}

void TSeriesGeneralTab::ChooseAxis(bool horizontal, int index)
{
    if (!m_series)
        return;
    WriteOrReport([&] {
        // For the three standard entries the entry index itself is cast to THorizAxis or
        // TVertAxis.
        if (index < StandardAxisEntries) {
            if (horizontal)
                m_series->SetHorizAxis(THorizAxis(index));
            else
                m_series->SetVertAxis(TVertAxis(index));
            return;
        }
        // QList::value gives null for an index past the end. The custom axis is set before the
        // kind that makes the series use it.
        TChartAxis *axis = CustomAxes(m_chart, horizontal).value(index - StandardAxisEntries);
        if (horizontal) {
            m_series->SetCustomHorizAxis(axis);
            m_series->SetHorizAxis(aCustomHorizAxis);
        } else {
            m_series->SetCustomVertAxis(axis);
            m_series->SetVertAxis(aCustomVertAxis);
        }
    });
    // Refreshing even after a failed write puts the list back on the axis the series really has.
    ShowUnboundControls();
}

void TSeriesGeneralTab::ChooseSort(int index)
{
    if (!m_series)
        return;
    const TChartListOrder orders[] = {loAscending, loDescending, loNone};
    // The list entry indexes orders; SortSeries reorders the series' values instead of merely
    // setting a flag.
    WriteOrReport([&] { SortSeries(*m_series, orders[index]); });
    ShowUnboundControls();
}

} // namespace kyr
