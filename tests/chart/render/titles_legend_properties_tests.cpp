/*
 * Checks the starting values of the legend, the titles and the walls. Checks that changing their
 * settings marks the chart's kept picture for redrawing. Checks that CopyFrom copies these parts'
 * settings into another chart, and how a value's legend text is built. Most defaults are read by
 * name through Qt's property system with ExpectDefaults, so each name must be a declared property
 * of the object; the other values are read through getters.
 */
#include "titles_legend_test_support.h"

#include "chart/canvas/chart_gradient.h"
#include "chart/canvas/chart_pen.h"

#include <QMetaProperty>
#include <QVariant>

#include <functional>

namespace kyr::test {
namespace {

struct DefaultCase
{
    const char *property;
    QVariant expected;
};

// Looks each name up in the object's meta-object. A missing name fails the test at that entry and,
// since ASSERT returns from this function, skips the remaining entries.
void ExpectDefaults(const QObject &object, std::initializer_list<DefaultCase> cases)
{
    for (const DefaultCase &c : cases) {
        const int index = object.metaObject()->indexOfProperty(c.property);
        ASSERT_GE(index, 0) << c.property;
        // Enum and TColor values are wrapped with fromValue so the expected QVariant carries the
        // property's own type.
        EXPECT_EQ(object.metaObject()->property(index).read(&object), c.expected) << c.property;
    }
}

TEST(TitlesLegendPropertiesTest, LegendStartsAtItsDefaults)
{
    TChart chart;
    const TChartLegend &legend = *chart.Legend();
    ExpectDefaults(legend,
                   {
                       {"Visible", true},
                       {"Alignment", QVariant::fromValue(laRight)},
                       {"LegendStyle", QVariant::fromValue(lsAuto)},
                       {"TextStyle", QVariant::fromValue(ltsLeftValue)},
                       {"Color", QVariant::fromValue<TColor>(clWhite)},
                       {"ShadowSize", 3},
                       {"ShadowColor", QVariant::fromValue<TColor>(clBlack)},
                       {"Transparent", false},
                       {"Transparency", 0},
                       {"Bevel", QVariant::fromValue(bvNone)},
                       {"BevelWidth", 2},
                       {"ShapeStyle", QVariant::fromValue(fosRectangle)},
                       {"FontSeriesColor", false},
                       {"ColorWidth", 20},
                       {"CheckBoxes", false},
                       {"FirstValue", 0},
                       {"Inverted", false},
                       {"MaxNumRows", 10},
                       {"TopPos", 10},
                       {"HorizMargin", 0},
                       {"VertMargin", 0},
                       {"VertSpacing", 0},
                       {"ResizeChart", true},
                       {"CurrentPage", true},
                       {"CustomPosition", false},
                   });
    EXPECT_TRUE(legend.Frame()->Visible());
    EXPECT_EQ(legend.Frame()->Color(), clBlack);
    EXPECT_EQ(legend.Frame()->Width(), 1);
    // The legend font is checked through getters rather than by property name.
    EXPECT_EQ(legend.Font()->Name(), QStringLiteral("Arial"));
    EXPECT_EQ(legend.Font()->Size(), 8);
    EXPECT_FALSE(legend.DividingLines()->Visible());
    ExpectDefaults(*legend.Symbol(),
                   {{"Width", 20},
                    {"WidthUnits", QVariant::fromValue(lcsPercent)},
                    {"Position", QVariant::fromValue(spLeft)},
                    {"Continuous", false}});
    const TCustomChartGradient &gradient = *legend.Gradient();
    EXPECT_EQ(gradient.Direction(), gdRightLeft);
    EXPECT_EQ(gradient.StartColor(), clSilver);
    EXPECT_EQ(gradient.EndColor(), clWhite);
    EXPECT_FALSE(gradient.Visible());
    // By default no series is chosen for the legend's values.
    EXPECT_EQ(legend.ValuesSeries(), nullptr);
}

TEST(TitlesLegendPropertiesTest, TitlesAndWallsStartAtTheirDefaults)
{
    TChart chart;
    // Title and SubTitle share a blue plain font and sit on top; Foot and SubFoot use an italic
    // red font and sit below the plot.
    for (const TChartTitle *title : {chart.Title(), chart.SubTitle()}) {
        EXPECT_EQ(title->Font()->Color(), clBlue);
        EXPECT_EQ(title->Font()->Style(), TFontStyles());
        EXPECT_TRUE(title->OnTop());
    }
    for (const TChartTitle *foot : {chart.Foot(), chart.SubFoot()}) {
        EXPECT_EQ(foot->Font()->Color(), clRed);
        EXPECT_EQ(foot->Font()->Style(), TFontStyles(fsItalic));
        EXPECT_FALSE(foot->OnTop());
    }
    // Only Title is also checked through its named properties.
    ExpectDefaults(*chart.Title(),
                   {{"Text", QStringList()},
                    {"Visible", true},
                    {"Alignment", QVariant::fromValue(TChartTitle::taCenter)},
                    {"AdjustFrame", true},
                    {"Transparent", true},
                    {"Color", QVariant::fromValue<TColor>(clWhite)},
                    {"ShadowSize", 3},
                    {"BevelWidth", 2},
                    {"CustomPosition", false}});

    struct WallCase
    {
        const TCustomChartWall *wall;
        TColor color;
        bool transparent;
        bool visible;
    };
    // Each wall's Color must equal its DefaultColor. Of these four walls, only the back wall
    // starts transparent and only the right wall starts hidden.
    const WallCase walls[] = {{chart.BackWall(), clSilver, true, true},
                              {chart.LeftWall(), 0x80FFFF, false, true},
                              {chart.BottomWall(), clWhite, false, true},
                              {chart.RightWall(), clSilver, false, false}};
    for (const WallCase &c : walls) {
        EXPECT_EQ(c.wall->Color(), c.color);
        EXPECT_EQ(c.wall->DefaultColor(), c.color);
        EXPECT_EQ(c.wall->Transparent(), c.transparent);
        EXPECT_EQ(c.wall->Visible(), c.visible);
        EXPECT_TRUE(c.wall->Frame()->Visible());
        EXPECT_EQ(c.wall->Frame()->Color(), clBlack);
        EXPECT_EQ(c.wall->Frame()->Width(), 1);
        EXPECT_TRUE(c.wall->Dark3D());
        EXPECT_EQ(c.wall->Size(), 0);
    }
    // The chart-level BackWallColor reads the same silver as the back wall.
    EXPECT_EQ(chart.BackWallColor(), clSilver);
}

TEST(TitlesLegendPropertiesTest, ChangesRepaintTheChart)
{
    TChart chart;
    MakeFlat(chart, 200, 100);
    // Each entry changes one setting of a different part: the legend, its symbol, its dividing
    // lines, a title, a title's font, the walls and the frame.
    const std::function<void()> changes[] = {
        [&] { chart.Legend()->SetTopPos(20); },
        [&] { chart.Legend()->Symbol()->SetWidth(30); },
        [&] { chart.Legend()->DividingLines()->SetVisible(true); },
        [&] { chart.Legend()->SetColorWidth(40); },
        [&] { chart.Title()->SetText({QStringLiteral("Kyr Voltage")}); },
        [&] { chart.Foot()->Font()->SetSize(12); },
        [&] { chart.BackWall()->SetTransparent(false); },
        [&] { chart.LeftWall()->SetSize(3); },
        [&] { chart.Frame()->SetColor(clRed); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        // The grab draws a picture and leaves the buffer clean, so the check after each change
        // sees only that change's effect.
        chart.grab();
        ASSERT_FALSE(chart.Canvas().BufferDirty());
        changes[i]();
        EXPECT_TRUE(chart.Canvas().BufferDirty()) << "change " << i;
    }
    // SetColorWidth(40) ran after Symbol()->SetWidth(30), and the symbol width reads 40, so both
    // setters write the same value.
    EXPECT_EQ(chart.Legend()->Symbol()->Width(), 40) << "ColorWidth is the symbol width";
}

TEST(TitlesLegendPropertiesTest, CopyTakesTitlesLegendAndWallsByValue)
{
    TChart source;
    source.Title()->SetText({QStringLiteral("Kyr Voltage")});
    source.Title()->Font()->SetStyle(fsBold);
    source.Foot()->SetAlignment(TChartTitle::taRightJustify);
    source.Legend()->SetAlignment(laTop);
    source.Legend()->SetLegendStyle(lsSeries);
    source.Legend()->Symbol()->SetContinuous(true);
    source.Legend()->DividingLines()->SetVisible(true);
    source.BackWall()->SetTransparent(false);
    source.BottomWall()->SetSize(6);
    source.Frame()->SetColor(clBlue);

    TChart target;
    // The target starts with its own defaults and takes each setting changed on the source.
    target.CopyFrom(source);
    // The pointers differ: the target keeps its own title object, and only the values are copied.
    EXPECT_NE(target.Title(), source.Title());
    EXPECT_EQ(target.Title()->Text(), QStringList{QStringLiteral("Kyr Voltage")});
    EXPECT_EQ(target.Title()->Font()->Style(), TFontStyles(fsBold));
    EXPECT_EQ(target.Foot()->Alignment(), TChartTitle::taRightJustify);
    // The Foot's default red font is still in place after its alignment is copied.
    EXPECT_EQ(target.Foot()->Font()->Color(), clRed);
    EXPECT_EQ(target.Legend()->Alignment(), laTop);
    EXPECT_EQ(target.Legend()->LegendStyle(), lsSeries);
    // When a style other than lsAuto is chosen, the style in effect is that chosen style.
    EXPECT_EQ(target.Legend()->EffectiveStyle(), lsSeries);
    EXPECT_TRUE(target.Legend()->Symbol()->Continuous());
    EXPECT_TRUE(target.Legend()->DividingLines()->Visible());
    EXPECT_FALSE(target.BackWall()->Transparent());
    EXPECT_EQ(target.BottomWall()->Size(), 6);
    EXPECT_EQ(target.Frame()->Color(), clBlue);
}

TEST(TitlesLegendPropertiesTest, ValueLegendTextFollowsTheLegendTextStyle)
{
    TChart chart;
    TestLineSeries &series = AddSeries(chart, clRed, {{3, 7}});
    // The carriage return in the label shows as a space in the legend text.
    series.SetPointLabel(0, QStringLiteral("a\rb"));
    // With the default ltsLeftValue the text is the value 7, the character with code 6, then the
    // label; ltsPlain keeps only the label.
    EXPECT_EQ(chart.SeriesValueLegendText(series, 0), QStringLiteral("7") + QChar(6) + QStringLiteral("a b"));
    chart.Legend()->SetTextStyle(ltsPlain);
    EXPECT_EQ(chart.SeriesValueLegendText(series, 0), QStringLiteral("a b"));
}

} // namespace
} // namespace kyr::test
