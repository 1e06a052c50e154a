#pragma once

#include "chart/export/series_data.h"

namespace kyr {

class TBiffWriter;

// A spreadsheet (BIFF) with a cell per value: the index and values as numbers, labels as text,
// blank cells where a point is null or a series has no point at that row.
class TSeriesDataXLS : public TSeriesData
{
public:
    using TSeriesData::TSeriesData;

    // A sheet's rows are numbered in 16 bits; a longer table is refused rather than wrapped.
    static constexpr int MaxRows = 65536;

protected:
    QByteArray Write() override;

private:
    int ColumnCount() const;
    void WriteHeader(TBiffWriter &biff) const;
    void WriteRow(TBiffWriter &biff, int row, int sheetRow) const;
};

} // namespace kyr
