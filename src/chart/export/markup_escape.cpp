/*
 * Escapes text for markup by handing it to QString::toHtmlEscaped.
 */
#include "chart/export/markup_escape.h"

namespace kyr {

QString EscapeMarkup(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace kyr
