/*
 * Builds the Marks tab and binds most controls by property path to the current series through a
 * TPropertyBinder. The arrow colour button and the shape editor are linked by hand in SetSeries,
 * which has to run again whenever the shown series changes. "All Series Visible" is not bound:
 * ShowAllVisible computes it from every series after each binder change, and clicking it writes
 * the marks of all series, then refreshes the binder so the single-series Visible check shows the
 * new value.
 */
#include "chart/editor/series_marks_tab.h"

#include "chart/editor/editor_errors.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/shape_editor.h"
#include "chart/editor/style_buttons.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/series/chart_series_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace kyr {

TSeriesMarksTab::TSeriesMarksTab(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
{
    auto *checks = new QVBoxLayout;
    // Each pair is a check box caption and the property path the binder reads and writes for it.
    for (const auto &[caption, path] : {std::pair{"&Visible", "Marks.Visible"}, std::pair{"Cl&ipped", "Marks.Clip"},
                                        std::pair{"&Multi line", "Marks.MultiLine"}}) {
        QCheckBox *box = NewCheckBox(QString::fromUtf8(caption));
        m_binder->BindCheck(box, path);
        checks->addWidget(box);
    }
    // Kept out of the binder because it reflects and writes every series of the chart, not only
    // the current one.
    m_allVisible = NewCheckBox(QStringLiteral("All Series Visi&ble"));
    connect(m_allVisible, &QCheckBox::clicked, this, &TSeriesMarksTab::SetAllVisible);
    checks->addWidget(m_allVisible);
    checks->addStretch();

    auto *form = new QFormLayout;
    QComboBox *style
        = NewChoice({QStringLiteral("Value"), QStringLiteral("Percent"), QStringLiteral("Label"),
                     QStringLiteral("Label and Percent"), QStringLiteral("Label and Value"), QStringLiteral("Legend"),
                     QStringLiteral("Percent Total"), QStringLiteral("Label && Percent Total"),
                     QStringLiteral("X value"), QStringLiteral("X and Y values")});
    m_binder->BindCombo(style, "Marks.Style");
    AddRow(*form, QStringLiteral("&Style:"), style);
    QSpinBox *angle = NewSpinBox(0, 360, 5);
    m_binder->BindSpin(angle, "Marks.Angle");
    AddRow(*form, QStringLiteral("&Angle:"), angle);
    // The minimum of 1 draws the mark of every point.
    QSpinBox *every = NewSpinBox(1, 5000);
    m_binder->BindSpin(every, "Marks.DrawEvery");
    AddRow(*form, QStringLiteral("Draw &every:"), every);

    // "Arrows": the length and colour of the line from a point to its mark.
    auto *arrows = new QHBoxLayout;
    QSpinBox *length = NewSpinBox(-500, 500);
    m_binder->BindSpin(length, "Marks.ArrowLength");
    auto *lengthLabel = new QLabel(QStringLiteral("&Length:"));
    lengthLabel->setBuddy(length);
    arrows->addWidget(lengthLabel);
    arrows->addWidget(length);
    // Linked in SetSeries to the Color property of the marks' Arrow object, which is a separate
    // object for each series.
    m_arrowColor = new TButtonColor(QStringLiteral("&Color..."));
    arrows->addWidget(m_arrowColor);
    form->addRow(QStringLiteral("Arrows"), arrows);

    m_shape = new TCustomShapeEditor;
    auto *top = new QHBoxLayout;
    top->addLayout(checks);
    top->addLayout(form, 1);
    QBoxLayout &column = NewColumn(*this);
    column.addLayout(top);
    column.addWidget(m_shape);
    // Any bound change, such as the Visible check, may alter the current series' marks, so the
    // all-series check is recomputed.
    connect(m_binder, &TPropertyBinder::Changed, this, &TSeriesMarksTab::ShowAllVisible);
    // Starts unlinked, so the controls stay disabled until a series is set.
    SetSeries(nullptr);
}

void TSeriesMarksTab::SetSeries(TChartSeries *series)
{
    m_series = series;
    m_binder->SetObject(series);
    m_arrowColor->Link(series ? series->Marks()->Arrow() : nullptr, "Color");
    m_shape->SetShape(series ? series->Marks() : nullptr);
    // Disabled without a current series, even though the check acts on every series.
    m_allVisible->setEnabled(series != nullptr);
    ShowAllVisible();
}

void TSeriesMarksTab::ShowAllVisible()
{
    const TChartSeriesList &list = m_chart.SeriesList();
    const QSignalBlocker quiet(m_allVisible);
    // The Count test keeps the check off for an empty chart, where all_of would be true; three
    // series with one hidden marks set also gives unchecked.
    m_allVisible->setChecked(list.Count() > 0 && std::all_of(list.begin(), list.end(), [](const TChartSeries *s) {
                                 return s->Marks()->Visible();
                             }));
}

void TSeriesMarksTab::SetAllVisible(bool visible)
{
    // All series are written in one WriteOrReport call; its result is ignored, so the refresh and
    // recount below run either way.
    WriteOrReport([&] {
        for (TChartSeries *series : m_chart.SeriesList())
            series->Marks()->SetVisible(visible);
    });
    // The binder did not make this change itself, so it is told to reread the current series.
    m_binder->Refresh();
    ShowAllVisible();
}

} // namespace kyr
