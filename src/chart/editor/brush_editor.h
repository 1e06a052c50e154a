#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/editor/style_dialog.h"
#include "chart/editor/style_editor.h"

#include <QPointer>

class QListWidget;
class QPushButton;

namespace kyr {

class TButtonColor;

// Edits a brush in place: the list of the twenty fills (brush styles and patterns), "&Color..."
// and a picture of the user's own ("&Image...", which reads "Clea&r Image" while a picture is
// loaded). Every control writes at once. Embeddable, without OK and Cancel.
class TBrushEditor : public TStyleEditor
{
    Q_OBJECT

public:
    explicit TBrushEditor(QWidget *parent = nullptr);

    // Null: nothing bound, the controls are disabled.
    void SetBrush(TChartBrush *brush);
    TChartBrush *Brush() const { return m_brush; }

private:
    void ShowUnboundControls() override;
    void ChoosePattern(int index);
    void ChooseOrClearImage();
    bool HasOwnImage() const;

    QPointer<TChartBrush> m_brush;
    QListWidget *m_patterns;
    TButtonColor *m_color;
    QPushButton *m_image;
};

// The brush editor as a modal dialog, "Pattern Color Editor", with OK and Cancel; Cancel restores
// the brush.
class TBrushDialog : public TStyleDialog
{
    Q_OBJECT

public:
    explicit TBrushDialog(TChartBrush *brush, QWidget *parent = nullptr);
    TBrushEditor *Editor() const { return m_editor; }

private:
    TBrushEditor *m_editor;
};

// Opens TBrushDialog modally; true on OK.
bool EditChartBrush(QWidget *parent, TChartBrush *brush);

} // namespace kyr
