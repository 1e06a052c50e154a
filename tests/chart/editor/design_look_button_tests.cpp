// The General page's "Restore &Design Look" button, shown while the program keeps chart looks.

#include "chart/editor/chart_edit_form.h"
#include "chart/editor/chart_general_page.h"
#include "chart/editor/editor_page_registry.h"
#include "chart/render/chart.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace kyr {
namespace {

// Compares against the full caption, mnemonic ampersand included, and returns the first match or
// nullptr, so a null result means the page built no such button.
QPushButton *RestoreButton(const QWidget &page)
{
    for (QPushButton *button : page.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Restore &Design Look"))
            return button;
    return nullptr;
}

// Without a restorer the General page has no button; once one is set, a click hands the restorer
// the chart the page edits.
TEST(DesignLookButton, ShownWithARestorerAndRestoresThePagesChart)
{
    TChart chart;
    {
        // Lives in its own block so this page is gone before the restorer is set and a second page
        // is built.
        TChartGeneralPage page(chart);
        EXPECT_EQ(RestoreButton(page), nullptr);
    }
    TCustomChart *restored = nullptr;
    SetDesignLookRestorer([&restored](TCustomChart &which) { restored = &which; });
    TChartGeneralPage page(chart);
    ASSERT_NE(RestoreButton(page), nullptr);
    RestoreButton(page)->click();
    EXPECT_EQ(restored, &chart);
    // Clears the restorer so pages built by later tests have no button.
    SetDesignLookRestorer({});
}

TEST(DesignLookButton, TheGeneralPageWithItStillFitsTheDialog)
{
    SetDesignLookRestorer([](TCustomChart &) {});
    QWidget window;
    // The form is a child of this window and inherits its 8-point font, so the size check runs at
    // that font.
    window.setFont(QFont(QStringLiteral("Sans Serif"), 8));
    TChart chart;
    TChartEditForm form(chart, &window);
    form.show();
    ASSERT_TRUE(form.ShowTab(cetGeneral));
    QWidget *page = form.PageForm(cetGeneral);
    ASSERT_NE(page, nullptr);
    // The page's smallest usable size must fit the area its parent gives it, in both directions.
    EXPECT_LE(page->minimumSizeHint().width(), page->parentWidget()->width());
    EXPECT_LE(page->minimumSizeHint().height(), page->parentWidget()->height());
    SetDesignLookRestorer({});
}

} // namespace
} // namespace kyr
