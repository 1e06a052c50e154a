#pragma once

#include "chart/export/text_series_data.h"

#include <QChar>

namespace kyr {

// Delimited text: an optional header line of column names, then one line per row, the fields
// joined by Separator. Labels come from the first written series only.
class TSeriesDataText : public TTextSeriesData
{
public:
    using TTextSeriesData::TTextSeriesData;

    QChar Separator() const { return m_separator; }
    void SetSeparator(QChar separator) { m_separator = separator; }

protected:
    QString WriteText() override;

private:
    QStringList HeaderFields() const;
    QStringList RowFields(int row) const;

    QChar m_separator = u'\t';
};

} // namespace kyr
