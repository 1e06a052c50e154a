/*
 * Lays out buttons for a framed shape's colour, frame, pattern, gradient and font, and a Shadow
 * group with a colour button and a size spin box, all linked to one shape in SetShape. The spin
 * box is bound by property name through the TStyleEditor base; the buttons are linked one by one,
 * each to the shape or to one of its sub-objects. A confirmed edit on any button is re-emitted as
 * this editor's Changed signal.
 */
#include "chart/editor/shape_editor.h"

#include "chart/editor/style_buttons.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>

namespace kyr {
namespace {

// Shadow offsets in pixels, either way.
constexpr int MaxShadowSize = 100;

} // namespace

TCustomShapeEditor::TCustomShapeEditor(QWidget *parent)
    : TStyleEditor(parent)
    , m_color(new TButtonColor(QStringLiteral("&Color..."), this))
    , m_frame(new TButtonPen(QStringLiteral("B&order..."), this))
    , m_pattern(new TButtonBrush(QStringLiteral("&Pattern..."), this))
    , m_gradient(new TButtonGradient(QStringLiteral("&Gradient..."), this))
    , m_font(new TButtonFont(QStringLiteral("&Font..."), this))
    , m_shadowColor(new TButtonColor(QStringLiteral("Colo&r..."), this))
    , m_shadowSize(new QSpinBox(this))
{
    m_color->setObjectName(QStringLiteral("ColorButton"));
    m_frame->setObjectName(QStringLiteral("FrameButton"));
    m_pattern->setObjectName(QStringLiteral("PatternButton"));
    m_gradient->setObjectName(QStringLiteral("GradientButton"));
    m_font->setObjectName(QStringLiteral("FontButton"));
    m_shadowColor->setObjectName(QStringLiteral("ShadowColorButton"));
    m_shadowSize->setObjectName(QStringLiteral("ShadowSizeEdit"));
    // MaxShadowSize bounds both ends, so the size runs from -100 to 100.
    m_shadowSize->setRange(-MaxShadowSize, MaxShadowSize);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_color, 0, 0);
    layout->addWidget(m_frame, 0, 1);
    layout->addWidget(m_pattern, 1, 0);
    layout->addWidget(m_gradient, 1, 1);
    layout->addWidget(m_font, 2, 0);
    auto *shadow = new QGroupBox(QStringLiteral("Shadow"), this);
    auto *shadowLayout = new QGridLayout(shadow);
    shadowLayout->addWidget(m_shadowColor, 0, 0, 1, 2, Qt::AlignLeft);
    AddLabelledField(*shadowLayout, 1, 0, QStringLiteral("Si&ze:"), m_shadowSize);
    // The Shadow group spans all three button rows in a third column.
    layout->addWidget(shadow, 0, 2, 3, 1);

    // Only the size goes through the base binding; the six buttons write through their own
    // editors, so their Changed is forwarded below instead.
    BindSpin(m_shadowSize, "ShadowSize");
    for (TStyleButton *button :
         std::initializer_list<TStyleButton *>{m_color, m_frame, m_pattern, m_gradient, m_font, m_shadowColor})
        connect(button, &TStyleButton::Changed, this, &TCustomShapeEditor::Changed);
    // Starting unlinked leaves every button disabled, since each Link with null disables its
    // button.
    SetShape(nullptr);
}

void TCustomShapeEditor::SetShape(TChartCustomShape *shape)
{
    m_shape = shape;
    m_color->Link(shape, "Color");
    // Frame, brush, gradient and font are sub-objects of the shape, so their buttons link to them
    // directly; the two colour buttons link to the shape with a property name.
    m_frame->Link(shape ? shape->Frame() : nullptr);
    m_pattern->Link(shape ? shape->Brush() : nullptr);
    m_gradient->Link(shape ? shape->Gradient() : nullptr);
    m_font->Link(shape ? shape->Font() : nullptr);
    m_shadowColor->Link(shape, "ShadowColor");
    Follow(shape);
}

} // namespace kyr
