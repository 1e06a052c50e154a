#pragma once

#include "chart/canvas/chart_gradient.h"
#include "chart/editor/style_dialog.h"
#include "chart/editor/style_editor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace kyr {

class TButtonColor;

// Edits a gradient in place: "&Visible", "&Direction:", the start, middle and end colours, "S&wap"
// (start and end colours change places) and "&No Middle" (ticked: no middle colour; the middle
// colour button is disabled then). Every control writes at once. Embeddable, without OK and Cancel.
class TGradientEditor : public TStyleEditor
{
    Q_OBJECT

public:
    explicit TGradientEditor(QWidget *parent = nullptr);

    // Null: nothing bound, the controls are disabled.
    void SetGradient(TCustomChartGradient *gradient);
    TCustomChartGradient *Gradient() const { return m_gradient; }

private:
    void ShowUnboundControls() override;
    void Swap();
    void SetNoMiddle(bool noMiddle);

    QPointer<TCustomChartGradient> m_gradient;
    QCheckBox *m_visible;
    QComboBox *m_direction;
    TButtonColor *m_start;
    TButtonColor *m_middle;
    TButtonColor *m_end;
    QPushButton *m_swap;
    QCheckBox *m_noMiddle;
};

// The gradient editor as a modal dialog, "Gradient Editor", with OK and Cancel; Cancel restores
// the gradient.
class TGradientDialog : public TStyleDialog
{
    Q_OBJECT

public:
    explicit TGradientDialog(TCustomChartGradient *gradient, QWidget *parent = nullptr);
    TGradientEditor *Editor() const { return m_editor; }

private:
    TGradientEditor *m_editor;
};

// Opens TGradientDialog modally; true on OK.
bool EditChartGradient(QWidget *parent, TCustomChartGradient *gradient);

} // namespace kyr
