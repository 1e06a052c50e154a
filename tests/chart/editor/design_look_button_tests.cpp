// The General page's "Restore &Design Look" button, shown while the program keeps chart looks.

#include "chart/editor/chart_general_page.h"
#include "chart/editor/editor_page_registry.h"
#include "chart/render/chart.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace kyr {
namespace {

QPushButton *RestoreButton(const QWidget &page)
{
    for (QPushButton *button : page.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Restore &Design Look"))
            return button;
    return nullptr;
}

TEST(DesignLookButton, ShownWithARestorerAndRestoresThePagesChart)
{
    TChart chart;
    {
        TChartGeneralPage page(chart);
        EXPECT_EQ(RestoreButton(page), nullptr);
    }
    TCustomChart *restored = nullptr;
    SetDesignLookRestorer([&restored](TCustomChart &which) { restored = &which; });
    TChartGeneralPage page(chart);
    ASSERT_NE(RestoreButton(page), nullptr);
    RestoreButton(page)->click();
    EXPECT_EQ(restored, &chart);
    SetDesignLookRestorer({});
}

} // namespace
} // namespace kyr
