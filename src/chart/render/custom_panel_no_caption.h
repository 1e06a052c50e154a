#pragma once

#include <QWidget>

namespace kyr {

// A plain panel control that never shows a caption. It paints its whole client area itself, so
// the windowing system is told not to erase the background first, and it reports a change of the
// system colours to the derived panel.
class TCustomPanelNoCaption : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomPanelNoCaption(QWidget *parent = nullptr);

protected:
    // The desktop's colours (the application palette) changed.
    virtual void SystemColorsChanged() = 0;

    void changeEvent(QEvent *event) override;
};

} // namespace kyr
