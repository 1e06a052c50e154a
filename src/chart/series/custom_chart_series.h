#pragma once

#include "chart/series/custom_chart_element.h"
#include "chart/series/series_enums.h"

#include <QString>

namespace kyr {

// Pixels a series needs beyond its first and last value along one axis.
struct TSeriesMargins
{
    int Low = 0; // left, or top
    int High = 0; // right, or bottom
};

// A data set of a chart as the legend and the editor see it: title, legend entry and
// the style bits that restrict what the editor offers.
class TCustomChartSeries : public TCustomChartElement
{
    Q_OBJECT
    Q_PROPERTY(bool ShowInLegend READ ShowInLegend WRITE SetShowInLegend)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    using TCustomChartElement::TCustomChartElement;

    bool ShowInLegend() const { return m_showInLegend; }
    void SetShowInLegend(bool show);
    QString Title() const { return m_title; }
    void SetTitle(const QString &title);

    // Stored with the series when not empty, but not edited.
    QString Identifier() const { return m_identifier; }
    void SetIdentifier(const QString &identifier) { m_identifier = identifier; }
    // Bits 0 to 5; stored when not zero.
    int StyleBits() const { return m_styleBits; }
    void SetStyleBits(int bits) { m_styleBits = bits & 0x3F; }

    virtual TSeriesMargins HorizMargins() const { return {}; }
    virtual TSeriesMargins VertMargins() const { return {}; }

protected:
    // Tells the chart's listeners about a change of this series.
    virtual void Broadcast(TChartSeriesEventKind kind) = 0;

private:
    bool m_showInLegend = true;
    QString m_title;
    QString m_identifier;
    int m_styleBits = 0;
};

} // namespace kyr
