/*
 * Builds the "General" sub-page of the chart editor. Its top row holds "Clip Points", a
 * print-preview button and, when the program supplies a restorer, a "Restore Design Look" button.
 * Below come four margin spin boxes and the "Zoom" and "Scroll" tabs. Most controls are bound by
 * property name through one TPropertyBinder, some with dotted names such as "Zoom.Allow". Once the
 * binder is set on the chart, each of its Changed signals reruns UpdateEnabled, so the zoom
 * settings follow Zoom's Allow and the scroll mouse button follows AllowPanning.
 */
#include "chart/editor/chart_general_page.h"

#include "chart/editor/editor_errors.h"

#include "chart/editor/editor_page_registry.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/style_buttons.h"
#include "chart/render/custom_chart.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace kyr {

namespace {

// The zoom and scroll mouse-button choices list the same captions in the same order.
const QStringList MouseButtons{QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Middle")};

} // namespace

TChartGeneralPage::TChartGeneralPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
{
    auto *top = new QHBoxLayout;
    auto *clip = NewCheckBox(QStringLiteral("&Clip Points"));
    m_binder->BindCheck(clip, "ClipPoints");
    top->addWidget(clip);
    m_preview = new QPushButton(QStringLiteral("Print &Preview..."));
    // The button is enabled only if an opener exists when the page is built.
    m_preview->setEnabled(bool(PrintPreviewOpener()));
    connect(m_preview, &QPushButton::clicked, this, [this] {
        // The opener is fetched again at click time and called only if it is still set.
        if (const TPrintPreviewOpener &open = PrintPreviewOpener())
            open(this, m_chart);
    });
    top->addWidget(m_preview);
    // Shown only where the program keeps chart looks to restore from.
    if (const TDesignLookRestorer &restore = DesignLookRestorer()) {
        auto *restoreDesign = new QPushButton(QStringLiteral("Restore &Design Look"));
        connect(restoreDesign, &QPushButton::clicked, this,
                [this, restore] { WriteOrReport([&] { restore(m_chart); }); });
        top->addWidget(restoreDesign);
    }

    auto *margins = new QGroupBox(QStringLiteral("Margins (%)"));
    auto *marginRow = new QHBoxLayout(margins);
    // Each pair gives the spin box's tooltip and the chart property it edits; the property name
    // also becomes the object name, for example "MarginLeft".
    for (const auto &[caption, property] : {std::pair{"Top", "MarginTop"}, std::pair{"Left", "MarginLeft"},
                                            std::pair{"Bottom", "MarginBottom"}, std::pair{"Right", "MarginRight"}}) {
        QSpinBox *box = NewSpinBox(0, 100, 5);
        box->setObjectName(QString::fromLatin1(property));
        box->setToolTip(QString::fromLatin1(caption));
        m_binder->BindSpin(box, property);
        marginRow->addWidget(box);
    }

    auto *tabs = new QTabWidget;
    tabs->addTab(BuildZoomTab(), QStringLiteral("Zoom"));
    tabs->addTab(BuildScrollTab(), QStringLiteral("Scroll"));

    QBoxLayout &column = NewColumn(*this);
    column.addLayout(top);
    column.addWidget(margins);
    column.addWidget(tabs);

    // The binder is pointed at the chart only after every control is bound. UpdateEnabled then
    // runs once, so the enabled state matches the chart before any edit.
    m_binder->SetObject(&chart);
    connect(m_binder, &TPropertyBinder::Changed, this, &TChartGeneralPage::UpdateEnabled);
    UpdateEnabled();
}

QWidget *TChartGeneralPage::BuildZoomTab()
{
    auto *tab = new QWidget;
    auto *row = new QHBoxLayout(tab);
    auto *allow = NewCheckBox(QStringLiteral("&Allow"));
    m_binder->BindCheck(allow, "Zoom.Allow");
    row->addWidget(allow, 0, Qt::AlignTop);

    // Everything beside "Allow" is enabled only while zooming is allowed.
    m_zoomSettings = new QWidget;
    auto *settings = new QHBoxLayout(m_zoomSettings);
    settings->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    auto *animated = NewCheckBox(QStringLiteral("An&imated"));
    m_binder->BindCheck(animated, "Zoom.Animated");
    left->addWidget(animated);
    auto *pen = new TButtonPen(QStringLiteral("P&en..."));
    // The pen and pattern buttons are linked to the zoom's own pen and brush, not through the
    // binder. Because they sit inside m_zoomSettings, they are disabled with the rest.
    pen->Link(m_chart.Zoom()->Pen());
    left->addWidget(pen);
    auto *pattern = new TButtonBrush(QStringLiteral("P&attern..."));
    pattern->Link(m_chart.Zoom()->Brush());
    left->addWidget(pattern);
    left->addStretch();
    settings->addLayout(left);

    auto *form = new QFormLayout;
    QSpinBox *steps = NewSpinBox(1, 100);
    m_binder->BindSpin(steps, "Zoom.AnimatedSteps");
    AddRow(*form, QStringLiteral("&Steps:"), steps);
    QSpinBox *minimumPixels = NewSpinBox(0, 1000);
    m_binder->BindSpin(minimumPixels, "Zoom.MinimumPixels");
    AddRow(*form, QStringLiteral("&Minimum pixels:"), minimumPixels);
    QComboBox *direction
        = NewChoice({QStringLiteral("Horizontal"), QStringLiteral("Vertical"), QStringLiteral("Both")});
    m_binder->BindCombo(direction, "Zoom.Direction");
    AddRow(*form, QStringLiteral("&Direction:"), direction);
    QComboBox *button = NewChoice(MouseButtons);
    m_binder->BindCombo(button, "Zoom.MouseButton");
    AddRow(*form, QStringLiteral("&Mouse Button:"), button);
    settings->addLayout(form, 1);
    row->addWidget(m_zoomSettings, 1);
    return tab;
}

QWidget *TChartGeneralPage::BuildScrollTab()
{
    auto *tab = new QWidget;
    auto *layout = new QHBoxLayout(tab);
    const RadioGroup allow = NewRadioGroup(
        QStringLiteral("Allow Scroll:"),
        {QStringLiteral("&None"), QStringLiteral("&Horizontal"), QStringLiteral("&Vertical"), QStringLiteral("&Both")},
        {}, 2);
    // The four radio buttons are bound to AllowPanning; UpdateEnabled compares that value with
    // pmNone.
    m_binder->BindRadio(allow.Buttons, "AllowPanning");
    layout->addWidget(allow.Box);
    auto *form = new QFormLayout;
    m_scrollButton = NewChoice(MouseButtons);
    m_binder->BindCombo(m_scrollButton, "ScrollMouseButton");
    AddRow(*form, QStringLiteral("&Mouse Button:"), m_scrollButton);
    layout->addLayout(form);
    return tab;
}

// Both states are read back from the chart, not from the widgets, so they follow the stored values
// after every binder change.
void TChartGeneralPage::UpdateEnabled()
{
    m_zoomSettings->setEnabled(m_chart.Zoom()->Allow());
    // The scroll mouse button is enabled only when panning is allowed in some direction; pmNone
    // disables it.
    m_scrollButton->setEnabled(m_chart.AllowPanning() != pmNone);
}

} // namespace kyr
