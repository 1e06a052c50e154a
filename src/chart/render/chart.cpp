#include "chart.h"

namespace kyr {

TChart::TChart(QWidget *parent) : TCustomChart(parent) {}

} // namespace kyr
