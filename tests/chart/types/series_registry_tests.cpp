// The gallery's registry: what it offers, on which tabs and pages, and creating by class.
#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"
#include "chart/types/series_registry.h"

#include <gtest/gtest.h>

namespace kyr {
namespace {

// Collects the gallery names of the shared registry's entries for a tab on its standard page, in
// the order the registry gives them, so the tests below also check that order.
QStringList Names(TGalleryTab tab)
{
    QStringList names;
    for (const TSeriesGalleryEntry *entry : TSeriesRegistry::Instance().Entries(tab, TSeriesRegistry::StandardPage))
        names.append(entry->GalleryName);
    return names;
}

// Exactly one page exists on the series tab, and the twelve series types and seven functions must
// appear in exactly this order.
TEST(SeriesRegistryTest, OffersTheStandardTypesOnTheSeriesTab)
{
    const TSeriesRegistry &registry = TSeriesRegistry::Instance();
    EXPECT_EQ(registry.Pages(TGalleryTab::Series), QStringList{"Standard"});
    EXPECT_EQ(Names(TGalleryTab::Series),
              (QStringList{"Line", "Bar", "Horiz. Bar", "Area", "Point", "Pie", "Fast Line", "Horiz Line", "Shape",
                           "Gantt", "Arrow", "Bubble"}));
    EXPECT_EQ(Names(TGalleryTab::Functions),
              (QStringList{"Add", "Subtract", "Multiply", "Divide", "High", "Low", "Average"}));
}

TEST(SeriesRegistryTest, CreatesASeriesByClassAndNamesItsType)
{
    const TSeriesRegistry &registry = TSeriesRegistry::Instance();
    // Creating by meta-object must give an object of exactly that class, not a base of it, and the
    // registry must give it its gallery name back.
    const auto series = registry.CreateSeries(TFastLineSeries::staticMetaObject);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(series->metaObject(), &TFastLineSeries::staticMetaObject);
    EXPECT_EQ(registry.GalleryName(*series), "Fast Line");
    EXPECT_EQ(registry.FindSeriesClass(TLineSeries::staticMetaObject)->GalleryName, "Line");

    // The base class is no type of its own.
    EXPECT_EQ(registry.CreateSeries(TChartSeries::staticMetaObject), nullptr);
    // A class with no entry gets no gallery name, so its qualified class name stands in for one.
    EXPECT_EQ(registry.GalleryName(TChartSeries()), "kyr::TChartSeries");
}

TEST(SeriesRegistryTest, AnEntryOfTheSameNameIsReplacedAndStandardIsTheFirstPage)
{
    // A registry of its own, so these registrations stay out of the shared instance the other
    // tests read.
    TSeriesRegistry registry;
    registry.RegisterSeries<TLineSeries>("Mine", "Extra");
    registry.RegisterSeries<TLineSeries>("Line");
    // Registering "Mine" again with another class replaces the first entry: only "Mine" and "Line"
    // remain, and "Standard" still comes before "Extra" although "Extra" was registered first.
    registry.RegisterSeries<TFastLineSeries>("Mine", "Extra");
    EXPECT_EQ(registry.Entries().size(), 2u);
    EXPECT_EQ(registry.Find(TGalleryTab::Series, "Mine")->SeriesClass, &TFastLineSeries::staticMetaObject);
    EXPECT_EQ(registry.Find(TGalleryTab::Functions, "Mine"), nullptr);
    EXPECT_EQ(registry.Pages(TGalleryTab::Series), (QStringList{"Standard", "Extra"}));
    // The fast line's only entry in this registry is "Mine", so that is its name here.
    EXPECT_EQ(registry.GalleryName(TFastLineSeries()), "Mine");
}

} // namespace
} // namespace kyr
