/*
 * Builds the "Legend" sub-page as three tabs. "Style" holds check boxes, style combos, vertical
 * spacing, the dividing-lines pen and a shape editor for the legend's box. "Position" holds the
 * alignment radio buttons, the automatic-placement settings and the custom left/top position.
 * "Symbols" holds the symbol's width, units, position and continuity. Controls bound through the
 * binder use property names of the legend object, not of the chart. The pen button and the shape
 * editor are linked to the legend directly. After each binder change, UpdateEnabled enables either
 * the automatic or the custom placement group, depending on CustomPosition.
 */
#include "chart/editor/chart_legend_page.h"

#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/shape_editor.h"
#include "chart/editor/style_buttons.h"
#include "chart/render/custom_chart.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QTabWidget>

namespace kyr {

TChartLegendPage::TChartLegendPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
{
    auto *tabs = new QTabWidget;
    tabs->addTab(BuildStyleTab(), QStringLiteral("Style"));
    tabs->addTab(BuildPositionTab(), QStringLiteral("Position"));
    tabs->addTab(BuildSymbolsTab(), QStringLiteral("Symbols"));

    NewColumn(*this).addWidget(tabs);

    // The binder works on the legend, so every name bound on this page, such as "Symbol.Width", is
    // read and written on the legend.
    m_binder->SetObject(chart.Legend());
    connect(m_binder, &TPropertyBinder::Changed, this, &TChartLegendPage::UpdateEnabled);
    UpdateEnabled();
}

QWidget *TChartLegendPage::BuildStyleTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    int row = 0;
    // Each pair is a caption and the legend property its check box edits. The loop puts them in
    // column 0, rows 0 to 3, and leaves row at 4.
    for (const auto &[caption, property] :
         {std::pair{"&Visible", "Visible"}, std::pair{"&Inverted", "Inverted"}, std::pair{"C&heck boxes", "CheckBoxes"},
          std::pair{"&Font Series Color", "FontSeriesColor"}}) {
        auto *box = NewCheckBox(QString::fromUtf8(caption));
        m_binder->BindCheck(box, property);
        grid->addWidget(box, row++, 0);
    }

    auto *form = new QFormLayout;
    QComboBox *legendStyle = NewChoice({QStringLiteral("Automatic"), QStringLiteral("Series Names"),
                                        QStringLiteral("Series Values"), QStringLiteral("Last Values")});
    m_binder->BindCombo(legendStyle, "LegendStyle");
    AddRow(*form, QStringLiteral("Legend &Style:"), legendStyle);
    QComboBox *textStyle
        = NewChoice({QStringLiteral("Plain"), QStringLiteral("Left Value"), QStringLiteral("Right Value"),
                     QStringLiteral("Left Percent"), QStringLiteral("Right Percent"), QStringLiteral("X Value"),
                     QStringLiteral("Value"), QStringLiteral("Percent"), QStringLiteral("X and Value"),
                     QStringLiteral("X and Percent")});
    m_binder->BindCombo(textStyle, "TextStyle");
    AddRow(*form, QStringLiteral("Text St&yle:"), textStyle);
    QSpinBox *spacing = NewSpinBox(0, 100);
    m_binder->BindSpin(spacing, "VertSpacing");
    AddRow(*form, QStringLiteral("V&ert. Spacing:"), spacing);
    auto *dividingLines = new TButtonPen(QStringLiteral("&Dividing Lines..."));
    // This pen button is linked to the legend's dividing-lines pen directly, not through the
    // binder.
    dividingLines->Link(m_chart.Legend()->DividingLines());
    form->addRow(dividingLines);
    // The form spans as many rows as there are check boxes (4), in column 1, and column 1 takes
    // the spare width.
    grid->addLayout(form, 0, 1, row, 1);
    grid->setColumnStretch(1, 1);

    // The legend's box: frame, pattern, gradient, shadow and font.
    auto *shape = new TCustomShapeEditor;
    // The shape editor is given the legend object itself and sits in row 4, spanning both columns
    // below the check boxes and the form.
    shape->SetShape(m_chart.Legend());
    grid->addWidget(shape, row, 0, 1, 2);
    return tab;
}

QWidget *TChartLegendPage::BuildPositionTab()
{
    auto *tab = new QWidget;
    auto *row = new QHBoxLayout(tab);
    const RadioGroup alignment = NewRadioGroup(
        QStringLiteral("Position"),
        {QStringLiteral("&Left"), QStringLiteral("&Right"), QStringLiteral("&Top"), QStringLiteral("&Bottom")}, {}, 2);
    // The four radio buttons are bound to the legend's Alignment, which also decides which margin
    // property the margin spin box edits.
    m_binder->BindRadio(alignment.Buttons, "Alignment");
    row->addWidget(alignment.Box);

    auto *column = new QVBoxLayout;
    // This container holds "Resize Chart", the position offset and the margin, which UpdateEnabled
    // disables together while CustomPosition is set.
    m_automaticPlacement = new QWidget;
    auto *automatic = new QFormLayout(m_automaticPlacement);
    automatic->setContentsMargins(0, 0, 0, 0);
    auto *resize = NewCheckBox(QStringLiteral("Resi&ze Chart"));
    m_binder->BindCheck(resize, "ResizeChart");
    automatic->addRow(resize);
    QSpinBox *offset = NewSpinBox(-100, 100);
    m_binder->BindSpin(offset, "TopPos");
    AddRow(*automatic, QStringLiteral("&Position Offset %:"), offset);
    // A left or right legend keeps its distance from the plot sideways, a top or bottom one
    // up and down.
    QSpinBox *margin = NewSpinBox(0, 1000);
    // The property name comes from a callback instead of a fixed string: with laLeft or laRight
    // the box edits HorizMargin, and with laTop or laBottom it edits VertMargin.
    m_binder->BindSpin(margin, [this] {
        const TLegendAlignment side = m_chart.Legend()->Alignment();
        return QByteArray(side == laLeft || side == laRight ? "HorizMargin" : "VertMargin");
    });
    AddRow(*automatic, QStringLiteral("&Margin:"), margin);
    column->addWidget(m_automaticPlacement);

    // The "Custom" check box sits outside both placement containers, so it stays enabled and can
    // always switch back to automatic placement.
    auto *custom = NewCheckBox(QStringLiteral("&Custom:"));
    m_binder->BindCheck(custom, "CustomPosition");
    column->addWidget(custom);
    m_customPlacement = new QWidget;
    auto *customForm = new QFormLayout(m_customPlacement);
    customForm->setContentsMargins(0, 0, 0, 0);
    // Custom left and top positions are allowed from -5000 to 5000.
    QSpinBox *left = NewSpinBox(-5000, 5000);
    m_binder->BindSpin(left, "Left");
    AddRow(*customForm, QStringLiteral("L&eft:"), left);
    QSpinBox *top = NewSpinBox(-5000, 5000);
    m_binder->BindSpin(top, "Top");
    AddRow(*customForm, QStringLiteral("T&op:"), top);
    column->addWidget(m_customPlacement);
    column->addStretch();
    row->addLayout(column);
    return tab;
}

QWidget *TChartLegendPage::BuildSymbolsTab()
{
    auto *tab = new QWidget;
    auto *form = new QFormLayout(tab);
    QSpinBox *width = NewSpinBox(0, 1000);
    m_binder->BindSpin(width, "Symbol.Width");
    AddRow(*form, QStringLiteral("&Width:"), width);
    QComboBox *units = NewChoice({QStringLiteral("Percent"), QStringLiteral("Pixels")});
    m_binder->BindCombo(units, "Symbol.WidthUnits");
    AddRow(*form, QStringLiteral("Width &Units:"), units);
    QComboBox *position = NewChoice({QStringLiteral("Left"), QStringLiteral("Right")});
    m_binder->BindCombo(position, "Symbol.Position");
    AddRow(*form, QStringLiteral("&Position:"), position);
    auto *continuous = NewCheckBox(QStringLiteral("&Continuous"));
    m_binder->BindCheck(continuous, "Symbol.Continuous");
    form->addRow(continuous);
    return tab;
}

void TChartLegendPage::UpdateEnabled()
{
    // Exactly one of the two placement groups is enabled at any time, chosen by the legend's
    // CustomPosition.
    const bool custom = m_chart.Legend()->CustomPosition();
    m_customPlacement->setEnabled(custom);
    m_automaticPlacement->setEnabled(!custom);
}

} // namespace kyr
