#pragma once

#include <QIcon>
#include <QString>

namespace kyr {

class TChartSeries;

// How the editor shows the type of a series: the gallery name of its class, and a small picture
// of the type's gallery miniature (an empty icon for a type the gallery does not know).
QString SeriesTypeName(const TChartSeries &series);
QIcon SeriesTypeIcon(const TChartSeries &series);

} // namespace kyr
