/*
 * Sets the widget to paint opaquely and, on a palette or application palette change, calls the
 * derived panel's SystemColorsChanged before the usual handling.
 */
#include "chart/render/custom_panel_no_caption.h"

#include <QEvent>

namespace kyr {

TCustomPanelNoCaption::TCustomPanelNoCaption(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCustomPanelNoCaption::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        SystemColorsChanged();
    QWidget::changeEvent(event);
}

} // namespace kyr
