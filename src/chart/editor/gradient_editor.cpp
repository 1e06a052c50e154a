/*
 * Builds the gradient editor and its dialog. The visible box and the direction combo are bound
 * through the TStyleEditor base. The three colour buttons are linked to StartColor, MidColor and
 * EndColor, and their Changed is re-emitted. Swap and "No Middle" write through Write, while
 * ShowUnboundControls syncs "No Middle" and enables the middle colour only while the gradient has
 * one. TGradientDialog pairs the editor with a TStyleDialog given a separate TChartGradient.
 */
#include "chart/editor/gradient_editor.h"

#include "chart/editor/style_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace kyr {
namespace {

// In TGradientDirection order.
const QStringList DirectionNames{
    QStringLiteral("Top Bottom"),       QStringLiteral("Bottom Top"),  QStringLiteral("Left Right"),
    QStringLiteral("Right Left"),       QStringLiteral("From Center"), QStringLiteral("From Top Left"),
    QStringLiteral("From Bottom Left"),
};

// The colour halfway between two colours, which a gradient that gets a middle colour starts with.
TColor Halfway(TColor first, TColor second)
{
    // System colours are resolved to RGB first, so the channels hold real values.
    const TColor a = ColorToRGB(first);
    const TColor b = ColorToRGB(second);
    // Averages each channel with integer division; for example, red 255 and red 0 give 127.
    return RGBColor((RedOf(a) + RedOf(b)) / 2, (GreenOf(a) + GreenOf(b)) / 2, (BlueOf(a) + BlueOf(b)) / 2);
}

} // namespace

TGradientEditor::TGradientEditor(QWidget *parent)
    : TStyleEditor(parent)
    , m_visible(new QCheckBox(QStringLiteral("&Visible"), this))
    , m_direction(new QComboBox(this))
    , m_start(new TButtonColor(QStringLiteral("&Start..."), this))
    , m_middle(new TButtonColor(QStringLiteral("&Middle..."), this))
    , m_end(new TButtonColor(QStringLiteral("&End..."), this))
    , m_swap(new QPushButton(QStringLiteral("S&wap"), this))
    , m_noMiddle(new QCheckBox(QStringLiteral("&No Middle"), this))
{
    m_visible->setObjectName(QStringLiteral("VisibleBox"));
    m_direction->setObjectName(QStringLiteral("DirectionList"));
    // Item positions follow TGradientDirection, so an index maps straight to a direction.
    m_direction->addItems(DirectionNames);
    m_start->setObjectName(QStringLiteral("StartColorButton"));
    m_middle->setObjectName(QStringLiteral("MidColorButton"));
    m_end->setObjectName(QStringLiteral("EndColorButton"));
    m_swap->setObjectName(QStringLiteral("SwapButton"));
    m_noMiddle->setObjectName(QStringLiteral("NoMiddleBox"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_visible, 0, 0, 1, 2);
    AddLabelledField(*layout, 1, 0, QStringLiteral("&Direction:"), m_direction);
    layout->addWidget(m_start, 2, 0);
    layout->addWidget(m_swap, 2, 1, Qt::AlignLeft);
    layout->addWidget(m_middle, 3, 0);
    layout->addWidget(m_noMiddle, 3, 1);
    layout->addWidget(m_end, 4, 0);

    BindCheck(m_visible, "Visible");
    BindCombo(m_direction, "Direction");
    for (TButtonColor *button : {m_start, m_middle, m_end})
        connect(button, &TButtonColor::Changed, this, &TGradientEditor::Changed);
    connect(m_swap, &QPushButton::clicked, this, &TGradientEditor::Swap);
    connect(m_noMiddle, &QCheckBox::toggled, this, &TGradientEditor::SetNoMiddle);
    SetGradient(nullptr);
}

void TGradientEditor::SetGradient(TCustomChartGradient *gradient)
{
    m_gradient = gradient;
    m_start->Link(gradient, "StartColor");
    m_middle->Link(gradient, "MidColor");
    m_end->Link(gradient, "EndColor");
    Follow(gradient);
}

void TGradientEditor::ShowUnboundControls()
{
    // Blocks toggled, so showing the state does not call SetNoMiddle and overwrite MidColor.
    const QSignalBlocker blocker(m_noMiddle);
    m_noMiddle->setChecked(m_gradient && !m_gradient->HasMidColor());
    m_noMiddle->setEnabled(m_gradient != nullptr);
    m_swap->setEnabled(m_gradient != nullptr);
    // The middle button can be used only while a middle colour is set.
    m_middle->setEnabled(m_gradient && m_gradient->HasMidColor());
}

void TGradientEditor::Swap()
{
    // Clicks do nothing while no gradient is bound.
    if (!m_gradient)
        return;
    // The start colour is saved first, because SetStartColor overwrites it.
    Write([this] {
        const TColor start = m_gradient->StartColor();
        m_gradient->SetStartColor(m_gradient->EndColor());
        m_gradient->SetEndColor(start);
    });
}

void TGradientEditor::SetNoMiddle(bool noMiddle)
{
    if (!m_gradient)
        return;
    Write([this, noMiddle] {
        // Ticking "No Middle" sets MidColor to clNone. Unticking it gives the halfway colour: a
        // black start and a white end give 127,127,127.
        m_gradient->SetMidColor(noMiddle ? clNone : Halfway(m_gradient->StartColor(), m_gradient->EndColor()));
    });
}

TGradientDialog::TGradientDialog(TCustomChartGradient *gradient, QWidget *parent)
    : TStyleDialog(QStringLiteral("Gradient Editor"), gradient, std::make_unique<TChartGradient>(), parent)
    , m_editor(new TGradientEditor(this))
{
    // Bound before SetEditor hands it to the dialog.
    m_editor->SetGradient(gradient);
    SetEditor(m_editor);
}

bool EditChartGradient(QWidget *parent, TCustomChartGradient *gradient)
{
    return RunStyleDialog<TGradientDialog>(parent, gradient);
}

} // namespace kyr
