#pragma once

#include "chart/export/text_series_data.h"

namespace kyr {

// An HTML table: an optional header row, then a row per point index; a series without a point
// at that row gives empty cells. Texts are escaped.
class TSeriesDataHTML : public TTextSeriesData
{
public:
    using TTextSeriesData::TTextSeriesData;

protected:
    QString WriteText() override;

private:
    QStringList HeaderCells() const;
    QStringList RowCells(int row) const;
};

} // namespace kyr
