/*
 * Builds the scales page for one axis. Check boxes and a spin box are bound by property name
 * through TPropertyBinder. Labels show the maximum, minimum and increment, each with a button that
 * opens the matching dialog. SetAxis must come first; every handler returns early until an axis is
 * set. A binder change or an accepted dialog re-shows the limits, updates the enabled states and
 * emits Changed. While the page is shown, a timer re-reads the limits every second, and it stops
 * when the page is hidden.
 */
#include "chart/editor/axis_scales_tab.h"

#include "chart/axes/chart_axis.h"
#include "chart/editor/axis_dialog_texts.h"
#include "chart/editor/axis_increment_dialog.h"
#include "chart/editor/axis_max_min_dialog.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "platform/datetime_picture.h"
#include "platform/number_picture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace kyr {

namespace {

constexpr int LimitsRefreshMs = 1000;

// A limit as the tab shows it: a date and time from one day on, else a time, on a date-time
// axis; the axis' value format on a numeric one.
QString LimitText(const TChartAxis &axis, bool isDateTime, double value)
{
    const FormatSettings &formats = axis.ParentChart().Formats();
    if (!isDateTime)
        return FormatFloat(axis.AxisValuesFormat(), value, formats);
    // For example, 45000.25 is shown as a short date and a long time, and 0.25 as a long time
    // only.
    const QString picture
        = value >= 1 ? formats.shortDateFormat + u' ' + formats.longTimeFormat : formats.longTimeFormat;
    return FormatDateTime(picture, value, formats);
}

} // namespace

TAxisScalesTab::TAxisScalesTab(QWidget *parent)
    : QWidget(parent)
    , m_binder(new TPropertyBinder(this))
    , m_automatic(NewCheckBox(QStringLiteral("&Automatic")))
    , m_automaticMaximum(NewCheckBox(QStringLiteral("A&uto")))
    , m_automaticMinimum(NewCheckBox(QStringLiteral("Aut&o")))
    , m_maximum(new QLabel)
    , m_minimum(new QLabel)
    , m_increment(new QLabel)
    , m_changeMaximum(new QPushButton(QStringLiteral("C&hange...")))
    , m_changeMinimum(new QPushButton(QStringLiteral("Cha&nge...")))
    , m_changeIncrement(new QPushButton(QStringLiteral("&Change...")))
    , m_logarithmic(NewCheckBox(QStringLiteral("Logarith&mic")))
    , m_logBase(NewSpinBox(2, 1000))
{
    m_maximum->setObjectName(QStringLiteral("LAxisMax"));
    m_minimum->setObjectName(QStringLiteral("LAxisMin"));
    m_increment->setObjectName(QStringLiteral("LAxisIncre"));
    m_changeMaximum->setObjectName(QStringLiteral("BAxisMax"));
    m_changeMinimum->setObjectName(QStringLiteral("BAxisMin"));
    m_changeIncrement->setObjectName(QStringLiteral("BAxisIncre"));
    // These strings are axis property names; the binder reads and writes them on the object that
    // SetAxis passes to it.
    m_binder->BindCheck(m_automatic, "Automatic");
    m_binder->BindCheck(m_automaticMaximum, "AutomaticMaximum");
    m_binder->BindCheck(m_automaticMinimum, "AutomaticMinimum");
    m_binder->BindCheck(m_logarithmic, "Logarithmic");
    m_binder->BindSpin(m_logBase, "LogarithmicBase");
    auto *inverted = NewCheckBox(QStringLiteral("&Inverted"));
    m_binder->BindCheck(inverted, "Inverted");
    auto *visible = NewCheckBox(QStringLiteral("&Visible"));
    m_binder->BindCheck(visible, "Visible");

    // One row per end and one for the step: its automatic box, its value and its button.
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_automatic, 0, 0, 1, 2);
    grid->addWidget(visible, 0, 2);
    grid->addWidget(inverted, 0, 3);
    // Each row puts the caption in column 0, the automatic box in column 1, the value in column 2
    // and the button in column 3. The increment row has no automatic box.
    const auto addRow = [&](int row, const QString &caption, QWidget *automatic, QLabel *value, QPushButton *change) {
        grid->addWidget(new QLabel(caption), row, 0);
        if (automatic)
            grid->addWidget(automatic, row, 1);
        grid->addWidget(value, row, 2);
        grid->addWidget(change, row, 3);
    };
    addRow(1, QStringLiteral("Maximum:"), m_automaticMaximum, m_maximum, m_changeMaximum);
    addRow(2, QStringLiteral("Minimum:"), m_automaticMinimum, m_minimum, m_changeMinimum);
    addRow(3, QStringLiteral("Increment:"), nullptr, m_increment, m_changeIncrement);
    auto *baseLabel = new QLabel(QStringLiteral("L&og Base:"));
    baseLabel->setBuddy(m_logBase);
    grid->addWidget(m_logarithmic, 4, 0, 1, 2);
    grid->addWidget(baseLabel, 4, 2, Qt::AlignRight);
    grid->addWidget(m_logBase, 4, 3);
    // Column 2 takes the spare width, so long limit texts fit in the value labels.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(5, 1);

    connect(m_changeMaximum, &QPushButton::clicked, this, [this] { EditLimit(true); });
    connect(m_changeMinimum, &QPushButton::clicked, this, [this] { EditLimit(false); });
    connect(m_changeIncrement, &QPushButton::clicked, this, &TAxisScalesTab::EditIncrement);
    // A property changed through a bound control can move the limits or the enabled states, so
    // both are redone before the change is passed on.
    connect(m_binder, &TPropertyBinder::Changed, this, [this] {
        ShowLimits();
        UpdateEnabled();
        emit Changed();
    });
    m_limitsTimer.setInterval(LimitsRefreshMs);
    // The timer only starts in showEvent, so a hidden page never polls.
    connect(&m_limitsTimer, &QTimer::timeout, this, &TAxisScalesTab::ShowLimits);
}

void TAxisScalesTab::SetAxis(TChartAxis &axis)
{
    m_axis = &axis;
    m_binder->SetObject(&axis);
    ShowLimits();
    UpdateEnabled();
}

void TAxisScalesTab::Refresh()
{
    m_binder->Refresh();
    ShowLimits();
    UpdateEnabled();
    emit Changed();
}

void TAxisScalesTab::EditLimit(bool maximum)
{
    if (!m_axis)
        return;
    const bool changed = maximum ? EditAxisMaximum(this, *m_axis) : EditAxisMinimum(this, *m_axis);
    if (!changed)
        return;
    if (maximum)
        m_axis->SetAutomaticMaximum(false);
    else
        m_axis->SetAutomaticMinimum(false);
    // Refresh re-reads the bound boxes, so the end's Auto box shows unticked, and then emits
    // Changed.
    Refresh();
}

void TAxisScalesTab::EditIncrement()
{
    if (m_axis && EditAxisIncrement(this, *m_axis))
        Refresh();
}

void TAxisScalesTab::ShowLimits()
{
    if (!m_axis)
        return;
    // The axis kind is detected again each time, so the labels follow a switch between date-time
    // and numeric values.
    const bool isDateTime = m_axis->DetectDateTime();
    m_maximum->setText(LimitText(*m_axis, isDateTime, m_axis->Maximum()));
    m_minimum->setText(LimitText(*m_axis, isDateTime, m_axis->Minimum()));
    m_increment->setText(IncrementText(isDateTime, m_axis->ExactDateTime(), m_axis->AxisValuesFormat(),
                                       m_axis->Increment(), m_axis->ParentChart().Formats()));
}

void TAxisScalesTab::UpdateEnabled()
{
    if (!m_axis)
        return;
    // An automatic axis disables both per-end boxes and both change buttons. Otherwise a change
    // button works only while its own end is not automatic. The increment button is never disabled
    // here.
    const bool automatic = m_axis->Automatic();
    m_automaticMaximum->setEnabled(!automatic);
    m_automaticMinimum->setEnabled(!automatic);
    m_changeMaximum->setEnabled(!automatic && !m_axis->AutomaticMaximum());
    m_changeMinimum->setEnabled(!automatic && !m_axis->AutomaticMinimum());
    // Logarithmic is offered on every axis but the depth axis, and the base only while the axis is
    // logarithmic.
    m_logarithmic->setEnabled(!m_axis->IsDepthAxis());
    m_logBase->setEnabled(m_axis->Logarithmic());
}

void TAxisScalesTab::showEvent(QShowEvent *event)
{
    // The limits are shown at once rather than after the first tick.
    ShowLimits();
    m_limitsTimer.start();
    QWidget::showEvent(event);
}

void TAxisScalesTab::hideEvent(QHideEvent *event)
{
    m_limitsTimer.stop();
    QWidget::hideEvent(event);
}

} // namespace kyr
