/*
 * AsString runs Prepare before WriteText for the clipboard text. Write encodes WriteText's result
 * through Encode, which gives Windows-1252 unless a format overrides it.
 */
#include "chart/export/text_series_data.h"

#include "platform/code_page.h"

namespace kyr {

QString TTextSeriesData::AsString()
{
    Prepare();
    return WriteText();
}

QByteArray TTextSeriesData::Encode(const QString &text) const
{
    return ToCp1252(text);
}

QByteArray TTextSeriesData::Write()
{
    return Encode(WriteText());
}

} // namespace kyr
