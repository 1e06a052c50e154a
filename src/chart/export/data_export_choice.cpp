/*
 * Maps the data page's format and delimiter choices to entries of one fixed filter list and back:
 * four text entries, one per delimiter with the last two delimiters sharing one, then XML, HTML
 * and Excel. The index arithmetic depends on the enum orders matching the table order.
 */
#include "chart/export/data_export_choice.h"

#include <array>

namespace kyr {
namespace {

struct TDataFilter
{
    const char *text;
    const char *extension;
};

constexpr std::array<TDataFilter, 7> Filters{{
    {"Space delimited text files (*.txt)", "txt"},
    {"Tab delimited text files (*.txt)", "txt"},
    {"Comma delimited text files (*.csv)", "csv"},
    {"Custom delimited text files (*.txt)", "txt"},
    {"XML files (*.xml)", "xml"},
    {"HTML files (*.htm)", "htm"},
    {"Microsoft Excel files (*.xls)", "xls"},
}};
constexpr int CustomTextFilter = 3;
constexpr int FirstNonTextFilter = 4;

} // namespace

QChar DelimiterCharacter(TDelimiter delimiter, const QString &custom)
{
    switch (delimiter) {
    case TDelimiter::Space:
        return u' ';
    case TDelimiter::Tab:
        return u'\t';
    case TDelimiter::Comma:
        return u',';
    case TDelimiter::Colon:
        return u';';
    case TDelimiter::Custom:
        break;
    }
    // Custom with an empty edit falls back to a space.
    return custom.isEmpty() ? QChar(u' ') : custom.at(0);
}

QStringList DataFileFilters()
{
    QStringList filters;
    for (const TDataFilter &filter : Filters)
        filters.append(QString::fromLatin1(filter.text));
    return filters;
}

int DataFilterIndex(TDataFormat format, TDelimiter delimiter)
{
    if (format != TDataFormat::Text)
        return FirstNonTextFilter + static_cast<int>(format) - 1;
    // Colon (3) and Custom (4) both clamp to entry 3, the custom-delimited entry.
    return std::min(static_cast<int>(delimiter), CustomTextFilter);
}

TDataFormat DataFormatOfFilter(int index)
{
    if (index < FirstNonTextFilter)
        return TDataFormat::Text;
    // Entries 0 to 3 all give Text, so the delimiter cannot be read back from the entry.
    return static_cast<TDataFormat>(index - FirstNonTextFilter + 1);
}

QString DataFilterExtension(int index)
{
    // std::array::at throws std::out_of_range for an index outside 0 to 6.
    return QString::fromLatin1(Filters.at(static_cast<std::size_t>(index)).extension);
}

} // namespace kyr
