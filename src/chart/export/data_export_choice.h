#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace kyr {

// The data page's choices: the "&Format:" list and the "&Delimiter:" list, in their orders.
enum class TDataFormat { Text, XML, HTML, Excel };
enum class TDelimiter { Space, Tab, Comma, Colon, Custom };

// The separator a delimiter stands for: "Colon" is a semicolon, "Custom" the first character of the
// custom edit (a blank when it is empty).
QChar DelimiterCharacter(TDelimiter delimiter, const QString &custom);

// The filter list of the data save dialog: four text entries, then XML, HTML and Excel.
QStringList DataFileFilters();
// The entry preselected for a format (for text, the entry of its delimiter; "Colon" and "Custom"
// share the custom-delimited entry).
int DataFilterIndex(TDataFormat format, TDelimiter delimiter);
// The format an entry stands for (each text entry for "Text").
TDataFormat DataFormatOfFilter(int index);
// The extension of an entry, without the dot.
QString DataFilterExtension(int index);

} // namespace kyr
