/*
 * Builds the 3D settings page for a chart: a "3 Dimensions" box and two columns of depth, zoom and
 * projection settings. Each control is bound to the chart by property path through a single
 * property binder. Every change the binder reports re-runs UpdateEnabled. UpdateEnabled enables
 * the settings group by View3D, and the orthogonal, rotation, elevation and perspective controls
 * by the orthogonal option and by whether the first active series needs axes.
 */
#include "chart/editor/chart_3d_page.h"

#include "chart/canvas/view_3d_options.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>

namespace kyr {

namespace {

// The canvas turns a 3D view only between 270 and 360 degrees.
constexpr int LeastTurn = 270;
constexpr int MostTurn = 360;
constexpr int MostOffset = 1500;

} // namespace

TChart3DPage::TChart3DPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
    , m_settings(new QWidget)
    , m_orthogonal(NewCheckBox(QStringLiteral("&Orthogonal")))
{
    auto *view3D = NewCheckBox(QStringLiteral("&3 Dimensions"));
    m_binder->BindCheck(view3D, "View3D");
    m_binder->BindCheck(m_orthogonal, "View3DOptions.Orthogonal");
    auto *zoomText = NewCheckBox(QStringLiteral("Zoom &Text"));
    m_binder->BindCheck(zoomText, "View3DOptions.ZoomText");

    // Everything but "3 Dimensions" is enabled only in a 3D view.
    auto *columns = new QHBoxLayout(m_settings);
    columns->setContentsMargins(0, 0, 0, 0);
    auto *left = new QFormLayout;
    // The 3D depth runs from 1 to 100 percent in steps of 5. The ortho angle runs from 0 to 90
    // degrees, also in steps of 5.
    AddSpinBox(*left, QStringLiteral("3&D %:"), "Chart3DPercent", 1, 100, 5);
    left->addRow(m_orthogonal);
    AddSpinBox(*left, QStringLiteral("&Angle:"), "View3DOptions.OrthoAngle", 0, 90, 5);
    AddSpinBox(*left, QStringLiteral("&Zoom:"), "View3DOptions.Zoom", 1, 500)->setSuffix(QStringLiteral(" %"));
    left->addRow(zoomText);
    auto *right = new QFormLayout;
    // Rotation, elevation and perspective are kept because UpdateEnabled switches them one by one.
    m_rotation = AddSpinBox(*right, QStringLiteral("&Rotation:"), "View3DOptions.Rotation", LeastTurn, MostTurn);
    m_elevation = AddSpinBox(*right, QStringLiteral("E&levation:"), "View3DOptions.Elevation", LeastTurn, MostTurn);
    // Both offsets run from -1500 to 1500.
    AddSpinBox(*right, QStringLiteral("&Horiz. Offset:"), "View3DOptions.HorizOffset", -MostOffset, MostOffset);
    AddSpinBox(*right, QStringLiteral("&Vert. Offset:"), "View3DOptions.VertOffset", -MostOffset, MostOffset);
    m_perspective = AddSpinBox(*right, QStringLiteral("&Perspective:"), "View3DOptions.Perspective", 0, 100);
    columns->addLayout(left);
    columns->addLayout(right);

    QBoxLayout &column = NewColumn(*this);
    column.addWidget(view3D);
    column.addWidget(m_settings);

    // UpdateEnabled is connected after the object is set and then called once, so the enabled
    // states match the chart's starting values.
    m_binder->SetObject(&chart);
    connect(m_binder, &TPropertyBinder::Changed, this, &TChart3DPage::UpdateEnabled);
    UpdateEnabled();
}

QSpinBox *TChart3DPage::AddSpinBox(QFormLayout &form, const QString &caption, const char *property, int minimum,
                                   int maximum, int step)
{
    QSpinBox *box = NewSpinBox(minimum, maximum, step);
    m_binder->BindSpin(box, property);
    AddRow(form, caption, box);
    return box;
}

bool TChart3DPage::FirstActiveSeriesIsRound() const
{
    // Only the first active series counts. A pie after an active bar series leaves turning
    // enabled. With no active series the answer is false.
    for (const TChartSeries *series : m_chart.SeriesList())
        if (series->Active())
            return !series->NeedsAxes();
    return false;
}

void TChart3DPage::UpdateEnabled()
{
    // The whole group is off outside a 3D view. The settings below it take effect only while it is
    // on.
    m_settings->setEnabled(m_chart.View3D());
    const bool orthogonal = m_chart.View3DOptions().Orthogonal();
    const bool round = FirstActiveSeriesIsRound();
    m_orthogonal->setEnabled(!round);
    // Rotation needs both a non-orthogonal view and a first series with axes; elevation and
    // perspective need only the first. With a pie first, the orthogonal box and rotation are
    // disabled, and elevation still follows the orthogonal option.
    m_rotation->setEnabled(!orthogonal && !round);
    m_elevation->setEnabled(!orthogonal);
    m_perspective->setEnabled(!orthogonal);
}

} // namespace kyr
