/*
 * Tests TChart's published properties through Qt's meta-object system (their defaults and how
 * CopyFrom carries them over) and the range checks of a few setters. It also tests the order in
 * which listeners hear of changes, and the chart's ownership of the series that join it.
 * Properties are looked up by name, so the tables depend on the names the chart registers with its
 * meta-object. Sub-objects such as the gradient, 3D options and axes are checked separately to be
 * distinct objects with copied content.
 */
#include "render_test_support.h"

#include "chart/render/chart_listener.h"
#include "chart/series/chart_exception.h"

#include <QMetaProperty>
#include <QPointer>
#include <QVariant>

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

struct DefaultCase
{
    const char *property;
    QVariant expected;
};

TEST(ChartPropertiesTest, PublishedPropertiesStartAtTheirDefaults)
{
    TChart chart;
    const DefaultCase cases[] = {
        {"Color", QVariant::fromValue<TColor>(clBtnFace)},
        {"BevelOuter", QVariant::fromValue(bvRaised)},
        {"BevelInner", QVariant::fromValue(bvNone)},
        {"BevelWidth", 1},
        {"BorderStyle", QVariant::fromValue(bsNone)},
        {"BorderWidth", 0},
        {"MarginLeft", 3},
        {"MarginTop", 4},
        {"MarginRight", 3},
        {"MarginBottom", 4},
        {"BackImageMode", QVariant::fromValue(pbmStretch)},
        {"BackImageInside", false},
        {"BackImageTransp", false},
        {"View3D", true},
        {"Chart3DPercent", 15},
        {"View3DWalls", true},
        {"Monochrome", false},
        {"PrintProportional", true},
        {"AxisVisible", true},
        {"AxisBehind", true},
        {"ClipPoints", true},
        {"MaxPointsPerPage", 0},
        {"Page", 1},
        {"ScaleLastPage", true},
        {"AllowPanning", QVariant::fromValue(pmBoth)},
        {"ScrollMouseButton", QVariant::fromValue(mbRight)},
    };
    for (const DefaultCase &c : cases) {
        // indexOfProperty gives -1 for an unknown name; the ASSERT stops the test before
        // property(-1) could be read.
        const int index = chart.metaObject()->indexOfProperty(c.property);
        ASSERT_GE(index, 0) << c.property;
        EXPECT_EQ(chart.metaObject()->property(index).read(&chart), c.expected) << c.property;
    }
    // Size, gradient, back image, print settings and AutoInvalidate are read through accessors
    // rather than the property table.
    EXPECT_EQ(chart.size(), QSize(400, 250));
    EXPECT_FALSE(chart.Gradient()->Visible());
    EXPECT_TRUE(chart.BackImage().isNull());
    EXPECT_EQ(chart.PrintMargins(), (TChartMargins{15, 15, 15, 15}));
    EXPECT_EQ(chart.PrintShrinkPercent(), 0);
    EXPECT_TRUE(chart.AutoInvalidate());
}

TEST(ChartPropertiesTest, CopyTakesThePublishedPropertiesByValue)
{
    TChart source;
    // Resized so that the last check can show the window size is not copied.
    source.resize(123, 45);
    source.SetColor(clAqua);
    source.SetBevelInner(bvLowered);
    source.SetMarginBottom(9);
    source.SetView3D(false);
    source.SetChart3DPercent(40);
    source.SetAllowPanning(pmVertical);
    source.Gradient()->SetVisible(true);
    source.Gradient()->SetStartColor(clRed);
    source.View3DOptionsObject()->SetOrthogonal(false);
    source.LeftAxis()->SetRange(-0.5, 2.5);
    source.LeftAxis()->Title()->SetCaption(QStringLiteral("Voltage (V)"));
    source.BottomAxis()->SetDateTimeFormat(QStringLiteral("hh:mm:ss M/d/yy"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    source.SetBackImage(picture);
    source.SetBackImageTransp(true);

    TChart target;
    target.CopyFrom(source);

    const QMetaObject &meta = TChart::staticMetaObject;
    // Starting at propertyOffset compares only properties TChart declares itself, not inherited
    // QWidget ones. Pointer-typed properties are skipped because each chart owns its own
    // sub-objects.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.metaType().flags() & QMetaType::PointerToQObject)
            continue;
        EXPECT_EQ(property.read(&target), property.read(&source)) << property.name();
    }
    // Sub-objects are distinct instances whose content was copied, as the checks that follow
    // confirm.
    EXPECT_NE(target.Gradient(), source.Gradient());
    EXPECT_TRUE(target.Gradient()->Visible());
    EXPECT_EQ(target.Gradient()->StartColor(), clRed);
    EXPECT_NE(target.View3DOptionsObject(), source.View3DOptionsObject());
    EXPECT_FALSE(target.View3DOptionsObject()->Orthogonal());
    EXPECT_NE(target.LeftAxis(), source.LeftAxis());
    EXPECT_FALSE(target.LeftAxis()->Automatic());
    EXPECT_EQ(std::pair(target.LeftAxis()->Minimum(), target.LeftAxis()->Maximum()), std::pair(-0.5, 2.5));
    EXPECT_EQ(target.LeftAxis()->Title()->Caption(), QStringLiteral("Voltage (V)"));
    EXPECT_EQ(target.BottomAxis()->DateTimeFormat(), QStringLiteral("hh:mm:ss M/d/yy"));
    // The window itself is not a chart property.
    EXPECT_EQ(target.size(), QSize(400, 250));
}

TEST(ChartPropertiesTest, Chart3DPercentOutsideItsRangeIsRefused)
{
    TChart chart;
    // Each value outside 1..100 throws, and the percent stays at its default 15.
    for (int refused : {0, 101, -5}) {
        try {
            chart.SetChart3DPercent(refused);
            ADD_FAILURE() << refused << " accepted";
        } catch (const ChartException &error) {
            EXPECT_STREQ(error.what(), "3D effect percent must be between 1 and 100");
        }
        EXPECT_EQ(chart.Chart3DPercent(), 15);
    }
    for (int accepted : {1, 100}) {
        chart.SetChart3DPercent(accepted);
        EXPECT_EQ(chart.Chart3DPercent(), accepted);
    }
}

TEST(ChartPropertiesTest, WidthsStayInTheirRanges)
{
    TChart chart;
    // Unlike the 3D percent, out-of-range widths are clamped rather than refused: bevel width to 1
    // and border width to 0.
    chart.SetBevelWidth(0);
    chart.SetBorderWidth(-3);
    EXPECT_EQ(chart.BevelWidth(), 1);
    EXPECT_EQ(chart.BorderWidth(), 0);
}

class RecordingListener : public TChartListener
{
public:
    void ChartViewChanged(TCustomChartPanel &) override { log.emplace_back("view"); }
    void ChartPageChanged(TCustomChartPanel &) override { log.emplace_back("page"); }
    void ChartSeriesEvent(TCustomChartPanel &, TChartSeries &, TChartSeriesEventKind kind) override
    {
        log.push_back("series " + std::to_string(kind));
    }
    std::vector<std::string> log;
};

TEST(ChartListenerTest, ListenersHearOfViewPagesAndSeries)
{
    TChart chart;
    RecordingListener listener;
    chart.AddListener(listener);
    // Adding the same listener twice still yields one entry per event in the log.
    chart.AddListener(listener);

    chart.SetView3D(false);
    // Setting the same value again raises no notice.
    chart.SetView3D(false);
    chart.SetMaxPointsPerPage(5);
    TestLineSeries &series = AddSeries(chart, clRed);
    series.SetTitle(QStringLiteral("Kyr1"));
    delete &series;

    // view from the first SetView3D, page from SetMaxPointsPerPage, then series kinds 0, 2 and 1
    // from joining, retitling and deleting the series.
    const std::vector<std::string> expected{"view", "page", "series 0", "series 2", "series 1"};
    EXPECT_EQ(listener.log, expected);

    chart.RemoveListener(listener);
    chart.SetView3D(true);
    // After removal the listener hears nothing more.
    EXPECT_EQ(listener.log, expected);
}

TEST(ChartListenerTest, ListenerMayLeaveWhileBeingTold)
{
    TChart chart;
    // Each listener removes itself inside its first notice.
    class Leaving : public TChartListener
    {
    public:
        void ChartViewChanged(TCustomChartPanel &chart) override
        {
            ++told;
            chart.RemoveListener(*this);
        }
        int told = 0;
    } first, second;
    chart.AddListener(first);
    chart.AddListener(second);
    chart.SetView3D(false);
    chart.SetView3D(true);
    // Removing the first listener during the notice does not skip the second, and neither hears
    // the later change.
    EXPECT_EQ(first.told, 1);
    EXPECT_EQ(second.told, 1);
}

TEST(ChartSeriesTest, ChartDeletesItsSeries)
{
    // QPointer becomes null once its QObject is deleted, so this shows the chart's destructor
    // deletes its series.
    QPointer<TChartSeries> kept;
    {
        TChart chart;
        kept = &AddSeries(chart, clRed, {{1, 2}});
        AddSeries(chart, clBlue);
        EXPECT_EQ(chart.SeriesList().Count(), 2);
    }
    EXPECT_TRUE(kept.isNull());
}

TEST(ChartSeriesTest, JoiningSeriesTakeFreeColoursAndAxes)
{
    TChart chart;
    chart.SetColor(clRed);
    TestLineSeries &first = AddSeries(chart, clDefault);
    TestLineSeries &second = AddSeries(chart, clDefault);
    // clDefault takes the next colour that differs from the panel colour; red is skipped, so the
    // series get green and then yellow.
    EXPECT_EQ(first.SeriesColor(), clGreen) << "red is the panel colour";
    EXPECT_EQ(second.SeriesColor(), clYellow);
    EXPECT_EQ(first.ResolvedHorizAxis(), chart.BottomAxis());
    EXPECT_EQ(first.ResolvedVertAxis(), chart.LeftAxis());

    chart.SwapSeriesOrder(0, 1);
    EXPECT_EQ(chart.SeriesList().At(0), &second);
    // Detaching removes the series from the chart's list, so the test must delete it itself.
    second.SetParentChart(nullptr);
    EXPECT_EQ(chart.SeriesList().Count(), 1);
    delete &second;
}

} // namespace
} // namespace kyr::test
