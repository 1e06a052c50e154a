#pragma once

#include "chart/canvas/chart_pen.h"
#include "chart/editor/style_dialog.h"
#include "chart/editor/style_editor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace kyr {

class TButtonColor;

// Edits a pen in place: "&Visible", "&Width:", "&Style:" (the five dash styles and "Small Dots",
// which leaves the width without effect and so disables it), "&End Style:" and "&Color...". Every
// control writes at once. Embeddable, without OK and Cancel.
class TPenEditor : public TStyleEditor
{
    Q_OBJECT

public:
    explicit TPenEditor(QWidget *parent = nullptr);

    // Null: nothing bound, the controls are disabled.
    void SetPen(TChartPen *pen);
    TChartPen *Pen() const { return m_pen; }

signals:
    // "&Color..." chose a colour (already written to the pen).
    void ColorChosen(kyr::TColor color);

private:
    void ShowUnboundControls() override;
    void ChooseStyle(int index);

    QPointer<TChartPen> m_pen;
    QCheckBox *m_visible;
    QSpinBox *m_width;
    QComboBox *m_style;
    QComboBox *m_endStyle;
    TButtonColor *m_color;
};

// The pen editor as a modal dialog, "Border Editor", with OK and Cancel; Cancel restores the pen.
class TPenDialog : public TStyleDialog
{
    Q_OBJECT

public:
    explicit TPenDialog(TChartPen *pen, QWidget *parent = nullptr);
    TPenEditor *Editor() const { return m_editor; }

private:
    TPenEditor *m_editor;
};

// Opens TPenDialog modally; true on OK.
bool EditChartPen(QWidget *parent, TChartPen *pen);

} // namespace kyr
