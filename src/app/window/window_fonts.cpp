/*
 * Builds the fonts in layers: the bold font starts from the window font, and the heading font from
 * the bold.
 */
#include "app/window/window_fonts.h"

namespace kyr {

QFont WindowFont()
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont BoldFont()
{
    QFont font = WindowFont();
    font.setBold(true);
    return font;
}

QFont HeadingFont()
{
    QFont font = BoldFont();
    font.setPointSize(12);
    return font;
}

} // namespace kyr
