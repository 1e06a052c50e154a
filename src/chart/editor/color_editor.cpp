/*
 * Opens a modal colour dialog on a chart colour and converts the colour the user picks back into a
 * chart colour.
 */
#include "chart/editor/color_editor.h"

#include <QColorDialog>

namespace kyr {

std::optional<TColor> ChooseColor(QWidget *parent, TColor current)
{
    const bool hasColor = current != clNone && current != clDefault;
    QColorDialog dialog(hasColor ? ToQColor(ColorToRGB(current)) : QColor(Qt::white), parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

} // namespace kyr
