#pragma once

#include "chart/export/text_series_data.h"

namespace kyr {

// XML: a series element per written series (inside a chart element when all are written) with
// one empty point element per point, whose attributes hold the index, the label and the values.
// The type is the series' class name. Texts are escaped; the file is UTF-8, the encoding an XML
// declaration without one stands for.
class TSeriesDataXML : public TTextSeriesData
{
public:
    using TTextSeriesData::TTextSeriesData;

protected:
    QString WriteText() override;
    QByteArray Encode(const QString &text) const override;

private:
    void AppendSeriesBlock(QString &text, const TChartSeries &series) const;
};

} // namespace kyr
