/*
 * Builds a text style's outline pen and shadow with the font as owner; the setters copy values
 * into them, and a null argument leaves them unchanged.
 */
#include "chart/canvas/chart_font.h"

namespace kyr {

TChartFont::TChartFont(TChartRepaintTarget *owner)
    : TChartStyleObject(owner)
    , m_outLine(std::make_unique<TChartHiddenPen>(this))
    , m_shadow(std::make_unique<TChartShadow>(this))
{
}

TChartFont::~TChartFont() = default;

void TChartFont::SetOutLine(const TChartPen *value)
{
    if (value)
        m_outLine->CopyFrom(*value);
}

void TChartFont::SetShadow(const TChartShadow *value)
{
    if (value)
        m_shadow->CopyFrom(*value);
}

} // namespace kyr
