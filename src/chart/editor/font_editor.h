#pragma once

#include "chart/canvas/chart_font.h"
#include "chart/editor/style_dialog.h"
#include "chart/editor/style_editor.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace kyr {

class TButtonColor;
class TButtonPen;

// Edits a chart font in place: typeface, size, bold, italic, underline and strike-out, colour,
// extra pixels between characters, the outline pen ("&Outline...") and the drop shadow (colour and
// offsets), with a sample of the text. Every control writes at once. Embeddable, without OK and
// Cancel.
class TFontEditor : public TStyleEditor
{
    Q_OBJECT

public:
    explicit TFontEditor(QWidget *parent = nullptr);

    // Null: nothing bound, the controls are disabled.
    void SetFont(TChartFont *font);
    TChartFont *Font() const { return m_font; }

private:
    void ShowUnboundControls() override;
    void ShowName();
    void ShowSample();
    void ChooseName(int index);
    void SetStyleBit(TFontStyle bit, bool on);

    QPointer<TChartFont> m_font;
    QComboBox *m_name;
    QSpinBox *m_size;
    QList<QPair<QCheckBox *, TFontStyle>> m_styles;
    TButtonColor *m_color;
    QSpinBox *m_interCharSize;
    TButtonPen *m_outline;
    TButtonColor *m_shadowColor;
    QSpinBox *m_shadowHorizSize;
    QSpinBox *m_shadowVertSize;
    QLabel *m_sample;
};

// The font editor as a modal dialog, "Font Editor", with OK and Cancel; Cancel restores the font
// with its outline and shadow.
class TFontDialog : public TStyleDialog
{
    Q_OBJECT

public:
    explicit TFontDialog(TChartFont *font, QWidget *parent = nullptr);
    TFontEditor *Editor() const { return m_editor; }

private:
    TFontEditor *m_editor;
};

// Opens TFontDialog modally; true on OK.
bool EditChartFont(QWidget *parent, TChartFont *font);

} // namespace kyr
