#pragma once

#include "chart/canvas/chart_custom_shape.h"

#include "chart/editor/style_editor.h"

#include <QPointer>

class QSpinBox;

namespace kyr {

class TButtonBrush;
class TButtonColor;
class TButtonFont;
class TButtonGradient;
class TButtonPen;

// The look of a framed chart element (titles, legend, series marks) as one group of buttons:
// fill colour, frame ("B&order..."), pattern, gradient, font, and the drop shadow's colour and size.
class TCustomShapeEditor : public TStyleEditor
{
    Q_OBJECT

public:
    explicit TCustomShapeEditor(QWidget *parent = nullptr);

    // Null: nothing bound, the controls are disabled.
    void SetShape(TChartCustomShape *shape);
    TChartCustomShape *Shape() const { return m_shape; }

private:
    // Every control is bound or a style button.
    void ShowUnboundControls() override {}

    QPointer<TChartCustomShape> m_shape;
    TButtonColor *m_color;
    TButtonPen *m_frame;
    TButtonBrush *m_pattern;
    TButtonGradient *m_gradient;
    TButtonFont *m_font;
    TButtonColor *m_shadowColor;
    QSpinBox *m_shadowSize;
};

} // namespace kyr
