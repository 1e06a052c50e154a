// The series gallery: its tabs and miniatures, the 3D box, and how a type is chosen.
#include "chart/editor/chart_gallery.h"
#include "chart/editor/chart_gallery_panel.h"
#include "chart/types/series_registry.h"
#include "chart_editor_test_support.h"
#include "editor_test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

namespace kyr::test {
namespace {

// A miniature's caption is its chart's object name, which the tests compare with the registry's
// gallery names.
QStringList Captions(const TChartGalleryPanel &panel)
{
    QStringList captions;
    for (int i = 0; i < panel.Count(); ++i)
        captions << panel.ChartAt(i).objectName();
    return captions;
}

// Returns the panel whose miniatures include the caption, or nullptr when none has it, which the
// change-type test relies on.
const TChartGalleryPanel *PanelWith(const TChartGallery &gallery, const QString &caption)
{
    for (const TChartGalleryPanel *panel : gallery.Panels())
        if (Captions(*panel).contains(caption))
            return panel;
    return nullptr;
}

class GalleryTest : public testing::Test
{
protected:
    std::unique_ptr<TChart> m_chart = NewVoltageLikeChart();
};

// Every registered entry has its miniature on the panel of its page, in the registry's order, and
// the miniature holds series of the entry's type.
TEST_F(GalleryTest, OffersEveryRegisteredTypeAndFunctionOnItsPage)
{
    // The gallery is sized and shown so the screenshots have a laid-out window.
    TChartGallery gallery(*m_chart, TGalleryPurpose::AddSeries);
    gallery.resize(460, 360);
    gallery.show();
    QTabWidget *upper = gallery.findChild<QTabWidget *>(QStringLiteral("TabPages"));
    ASSERT_NE(upper, nullptr);
    // Adding a series offers two upper tabs, one for series types and one for functions.
    ASSERT_EQ(upper->count(), 2);
    EXPECT_EQ(upper->tabText(0), QStringLiteral("Series"));
    EXPECT_EQ(upper->tabText(1), QStringLiteral("Functions"));
    const TSeriesRegistry &registry = TSeriesRegistry::Instance();
    for (TGalleryTab tab : {TGalleryTab::Series, TGalleryTab::Functions}) {
        for (const QString &page : registry.Pages(tab)) {
            QStringList names;
            for (const TSeriesGalleryEntry *entry : registry.Entries(tab, page))
                names << entry->GalleryName;
            // A page's panel is found through the first entry's name; the whole caption list must
            // then match the registry's order exactly.
            const TChartGalleryPanel *panel = PanelWith(gallery, names.first());
            ASSERT_NE(panel, nullptr) << page.toStdString();
            EXPECT_EQ(Captions(*panel), names);
            for (int i = 0; i < panel->Count(); ++i) {
                const TChart &miniature = panel->ChartAt(i);
                ASSERT_GT(miniature.SeriesList().Count(), 0) << names[i].toStdString();
                // The last series of the miniature is taken as the one showing the entry, and its
                // metaObject must be the entry's SeriesClass.
                const TChartSeries &shown = *miniature.SeriesList().At(miniature.SeriesList().Count() - 1);
                const TSeriesGalleryEntry &entry = *registry.Find(tab, names[i]);
                EXPECT_EQ(shown.metaObject(), entry.SeriesClass) << names[i].toStdString();
            }
        }
    }
    SaveScreenshot(gallery, QStringLiteral("gallery_series"));
    // Switching to the Functions tab before the second screenshot captures that page.
    upper->setCurrentIndex(1);
    SaveScreenshot(gallery, QStringLiteral("gallery_functions"));
}

TEST_F(GalleryTest, ChangingTypeOffersNoFunctions)
{
    TChartGallery gallery(*m_chart, TGalleryPurpose::ChangeType);
    QTabWidget *upper = gallery.findChild<QTabWidget *>(QStringLiteral("TabPages"));
    // Changing a type offers a single upper tab, and no panel holds a miniature captioned "Add".
    ASSERT_EQ(upper->count(), 1);
    EXPECT_EQ(PanelWith(gallery, QStringLiteral("Add")), nullptr);
}

TEST_F(GalleryTest, TheThreeDBoxStartsAsTheChartAndIsWrittenBackOnlyOnOk)
{
    // The chart starts flat, so the box must start unticked in both rounds.
    m_chart->SetView3D(false);
    // The first round rejects and the second accepts; each round builds a fresh gallery from the
    // chart, so a tick leaking from the rejected round would show up as a checked box.
    for (bool accept : {false, true}) {
        TChartGallery gallery(*m_chart, TGalleryPurpose::AddSeries);
        auto *box = gallery.findChild<QCheckBox *>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("&3D"));
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        // Ticking the box turns the miniatures 3D at once, while the real chart changes only when
        // the gallery is accepted.
        EXPECT_TRUE(gallery.Panels().first()->ChartAt(0).View3D());
        accept ? gallery.accept() : gallery.reject();
        EXPECT_EQ(m_chart->View3D(), accept);
    }
}

TEST_F(GalleryTest, ADoubleClickOnAMiniatureChoosesIt)
{
    std::optional<TGalleryChoice> choice;
    // The callback receives the modal dialog that ChooseFromGallery opens, and the double-click
    // inside it ends the choice.
    WhenModalOpens([](QWidget &dialog) {
        auto &gallery = dynamic_cast<TChartGallery &>(dialog);
        const TChartGalleryPanel *panel = PanelWith(gallery, QStringLiteral("Fast Line"));
        // Rejecting when the page is missing ends the modal loop so ChooseFromGallery returns and
        // the test fails instead of waiting.
        if (!panel) {
            ADD_FAILURE() << "no fast line";
            gallery.reject();
            return;
        }
        // The caption's position in the panel's list is the index of its miniature chart.
        TChart &fastLine = panel->ChartAt(int(Captions(*panel).indexOf(QStringLiteral("Fast Line"))));
        QTest::mouseDClick(&fastLine, Qt::LeftButton, {}, fastLine.rect().center());
    });
    choice = ChooseFromGallery(nullptr, *m_chart, TGalleryPurpose::AddSeries);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->Entry->GalleryName, QStringLiteral("Fast Line"));
    // A choice made by double-click carries no sub-style, shown as -1.
    EXPECT_EQ(choice->SubStyle, -1);
}

TEST_F(GalleryTest, TheChosenTypeOffersItsSubStyles)
{
    TChartGallery gallery(*m_chart, TGalleryPurpose::ChangeType);
    const TSeriesGalleryEntry *fastLine
        = TSeriesRegistry::Instance().Find(TGalleryTab::Series, QStringLiteral("Fast Line"));
    // SelectEntry reports whether the entry was found among the gallery's miniatures.
    ASSERT_TRUE(gallery.SelectEntry(*fastLine));
    auto *styles = gallery.findChild<QComboBox *>(QStringLiteral("CBSubStyle"));
    ASSERT_NE(styles, nullptr);
    // Fast Line lists three sub-styles, the third being "Dotted".
    EXPECT_EQ(styles->count(), 3);
    EXPECT_EQ(styles->itemText(2), QStringLiteral("Dotted"));
    styles->setCurrentIndex(2);
    // Picking a sub-style keeps the selected entry and records the combo index as SubStyle.
    EXPECT_EQ(gallery.Choice().Entry, fastLine);
    EXPECT_EQ(gallery.Choice().SubStyle, 2);
}

} // namespace
} // namespace kyr::test
