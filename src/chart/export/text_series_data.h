#pragma once

#include "chart/export/series_data.h"

namespace kyr {

// A data writer whose file is text: the text also goes to the clipboard.
class TTextSeriesData : public TSeriesData
{
public:
    using TSeriesData::TSeriesData;

    QString AsString();

protected:
    // The file's text, every line ending in CR LF.
    virtual QString WriteText() = 0;
    // The text as the file's bytes: Windows-1252 unless the format says otherwise.
    virtual QByteArray Encode(const QString &text) const;

private:
    QByteArray Write() final;
};

// Every line of a data file ends so.
inline const QString LineEnd = QStringLiteral("\r\n");

} // namespace kyr
