#pragma once

#include <QString>

namespace kyr {

// The text with &, <, > and " written as entities, fit for XML and HTML attribute values and
// element content alike.
QString EscapeMarkup(const QString &text);

} // namespace kyr
