// Every control of the chart sub-pages writes its property of the live chart at once.
#include "chart/editor/chart_edit_form.h"
#include "chart/file/property_write.h"
#include "chart_editor_test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

namespace kyr::test {
namespace {

// How a person uses the control.
enum class Use { Tick, Untick, Choose, Set, Type };

// One row of the table: a control found on one page, used one way, and the text the chart property
// must read afterwards.
struct ControlCase
{
    // Names the test case, through PrintTo and the name generator of the instantiation.
    const char *Name;
    // The editor page whose form the control is searched in.
    TChartEditorTab Page;
    // As Locate finds it.
    const char *Control;
    // Buttons accept only Tick and Untick; Choose applies to combos; Set to spin boxes; Type to
    // edits and to editable combos.
    Use How;
    // The item index or number to set, or the text to type.
    QVariant Input;
    // From the chart.
    const char *Property;
    // Compared with ValueText of the property read back, so booleans read "true" or "false" and
    // lists are joined by '|'.
    QString Expected;
};

// gtest prints parameters in failure messages through PrintTo; printing just the name keeps those
// messages readable.
void PrintTo(const ControlCase &c, std::ostream *out)
{
    *out << c.Name;
}

// A property value as text; enumeration values by their names.
QString ValueText(const QVariant &value)
{
    // String lists such as a title's text are joined by '|', so "Kyr\nVolts" set in the memo reads
    // back as "Kyr|Volts".
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(u'|');
    // Everything else uses QVariant's text form, for example 12.5 as "12.5" and -20 as "-20".
    return value.toString();
}

// The order of the branches matters: a button is handled first, then a spin box, a combo only when
// choosing, a memo, and anything left is typed into a line edit.
void Drive(QWidget &control, Use how, const QVariant &input)
{
    if (auto *button = qobject_cast<QAbstractButton *>(&control)) {
        // A button row with any Use other than Tick or Untick is a table error and stops the case.
        ASSERT_TRUE(how == Use::Tick || how == Use::Untick);
        // For radio buttons such as "&Right" or "Position/&Bottom", ticking selects that option
        // among its group.
        button->setChecked(how == Use::Tick);
    } else if (auto *spin = qobject_cast<QSpinBox *>(&control)) {
        // Set rows carry whole numbers, including negative ones such as -20 for the horizontal
        // offset.
        spin->setValue(input.toInt());
    } else if (auto *combo = qobject_cast<QComboBox *>(&control); combo && how == Use::Choose) {
        combo->setCurrentIndex(input.toInt());
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(&control)) {
        // A newline in the input gives the memo two lines, which the chart stores as two title
        // lines.
        memo->setPlainText(input.toString());
    } else {
        // combo is null unless the control was a combo, so a plain control must itself be a
        // QLineEdit or the case fails.
        QLineEdit *edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(&control);
        ASSERT_NE(edit, nullptr);
        // Selecting all and deleting first makes the typed text replace whatever the edit showed
        // instead of joining it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, input.toString());
        // Return is pressed as a person ends an entry; the property is read right after, with no
        // OK in between.
        QTest::keyClick(edit, Qt::Key_Return);
    }
}

// Each row of ControlCases runs as its own test.
class ChartPageControls : public testing::TestWithParam<ControlCase>
{};

TEST_P(ChartPageControls, WriteTheirPropertyAtOnce)
{
    const ControlCase &c = GetParam();
    const auto chart = NewVoltageLikeChart();
    // The form is built straight on the chart without running the dialog, so its page forms can be
    // driven directly.
    TChartEditForm form(*chart);
    QWidget *page = form.PageForm(c.Page);
    ASSERT_NE(page, nullptr);
    // Locate is left at QWidget, so Drive picks its handling from the control's real type.
    auto *control = Locate(*page, QString::fromUtf8(c.Control));
    ASSERT_NE(control, nullptr) << c.Control;

    // The collector is installed after the form is built, so it gathers only what driving the
    // control reports, and it removes its handler when the test ends.
    ReportedErrors errors;
    Drive(*control, c.How, c.Input);

    // The property is read by its dotted path, such as "LeftAxis.Title.Caption"; a match proves
    // the control wrote to the live chart at once.
    EXPECT_EQ(ValueText(ReadPublishedProperty(*chart, c.Property)), c.Expected);
    // Any reported message fails the case and is printed one per line.
    EXPECT_TRUE(errors.Messages().isEmpty()) << errors.Messages().join(u'\n').toStdString();
}

// Rows on the Axis page expect LeftAxis properties, so that page starts with the left axis
// selected; "Title/Si&ze:" there writes the axis' TitleSize. Radio options write enumerations, so
// ticking "Scroll/&Vertical" gives AllowPanning pmVertical and unticking "Labels/&Default
// Alignment" gives alOpposite. Choose rows give an index, for example index 2 on the legend style
// combo reading lsValues. "Borders/#EBorderWidth" finds its spin box by object name inside the
// Borders tab.
const ControlCase ControlCases[] = {
    {"ClipPoints", cetGeneral, "&Clip Points", Use::Untick, {}, "ClipPoints", "false"},
    {"MarginTop", cetGeneral, "#MarginTop", Use::Set, 10, "MarginTop", "10"},
    {"MarginLeft", cetGeneral, "#MarginLeft", Use::Set, 15, "MarginLeft", "15"},
    {"MarginRight", cetGeneral, "#MarginRight", Use::Set, 20, "MarginRight", "20"},
    {"MarginBottom", cetGeneral, "#MarginBottom", Use::Set, 25, "MarginBottom", "25"},
    {"ZoomAllow", cetGeneral, "Zoom/&Allow", Use::Untick, {}, "Zoom.Allow", "false"},
    {"ZoomAnimated", cetGeneral, "Zoom/An&imated", Use::Tick, {}, "Zoom.Animated", "true"},
    {"ZoomSteps", cetGeneral, "Zoom/&Steps:", Use::Set, 4, "Zoom.AnimatedSteps", "4"},
    {"ZoomMinimumPixels", cetGeneral, "Zoom/&Minimum pixels:", Use::Set, 30, "Zoom.MinimumPixels", "30"},
    {"ZoomDirection", cetGeneral, "Zoom/&Direction:", Use::Choose, 0, "Zoom.Direction", "czdHorizontal"},
    {"ZoomMouseButton", cetGeneral, "Zoom/&Mouse Button:", Use::Choose, 2, "Zoom.MouseButton", "mbMiddle"},
    {"AllowScroll", cetGeneral, "Scroll/&Vertical", Use::Tick, {}, "AllowPanning", "pmVertical"},
    {"ScrollMouseButton", cetGeneral, "Scroll/&Mouse Button:", Use::Choose, 0, "ScrollMouseButton", "mbLeft"},

    {"AxisVisible", cetAxis, "Visible", Use::Untick, {}, "AxisVisible", "false"},
    {"AxisBehind", cetAxis, "&Behind", Use::Untick, {}, "AxisBehind", "false"},
    {"Automatic", cetAxis, "Scales/&Automatic", Use::Untick, {}, "LeftAxis.Automatic", "false"},
    {"Inverted", cetAxis, "Scales/&Inverted", Use::Tick, {}, "LeftAxis.Inverted", "true"},
    {"Visible", cetAxis, "Scales/&Visible", Use::Untick, {}, "LeftAxis.Visible", "false"},
    {"Logarithmic", cetAxis, "Scales/Logarith&mic", Use::Tick, {}, "LeftAxis.Logarithmic", "true"},
    {"LogarithmicBase", cetAxis, "Scales/L&og Base:", Use::Set, 2, "LeftAxis.LogarithmicBase", "2"},
    {"TitleCaption", cetAxis, "Title/T&itle:", Use::Type, "Volts", "LeftAxis.Title.Caption", "Volts"},
    {"TitleAngle", cetAxis, "Title/&Angle:", Use::Set, 180, "LeftAxis.Title.Angle", "180"},
    {"TitleSize", cetAxis, "Title/Si&ze:", Use::Set, 20, "LeftAxis.TitleSize", "20"},
    {"TitleVisible", cetAxis, "Title/&Visible", Use::Untick, {}, "LeftAxis.Title.Visible", "false"},
    {"Labels", cetAxis, "Labels/V&isible", Use::Untick, {}, "LeftAxis.Labels", "false"},
    {"LabelStyle", cetAxis, "Labels/St&yle:", Use::Choose, 2, "LeftAxis.LabelStyle", "talValue"},
    {"LabelsOnAxis", cetAxis, "Labels/Label On A&xis", Use::Untick, {}, "LeftAxis.LabelsOnAxis", "false"},
    {"RoundFirstLabel", cetAxis, "Labels/Ro&und First", Use::Untick, {}, "LeftAxis.RoundFirstLabel", "false"},
    {"LabelsMultiLine", cetAxis, "Labels/Multi-lin&e", Use::Tick, {}, "LeftAxis.LabelsMultiLine", "true"},
    {"LabelsExponent", cetAxis, "Labels/&Exponential", Use::Tick, {}, "LeftAxis.LabelsExponent", "true"},
    {"LabelsAngle", cetAxis, "Labels/An&gle:", Use::Set, 90, "LeftAxis.LabelsAngle", "90"},
    {"LabelsSize", cetAxis, "Labels/Si&ze:", Use::Set, 30, "LeftAxis.LabelsSize", "30"},
    {"LabelsSeparation", cetAxis, "Labels/Min. Se&paration %:", Use::Set, 50, "LeftAxis.LabelsSeparation", "50"},
    {"LabelsAlign", cetAxis, "Labels/&Default Alignment", Use::Untick, {}, "LeftAxis.LabelsAlign", "alOpposite"},
    {"ValuesFormat", cetAxis, "Labels/Values For&mat:", Use::Type, "0.0", "LeftAxis.AxisValuesFormat", "0.0"},
    {"TickLength", cetAxis, "Ticks/&Length:", Use::Set, 8, "LeftAxis.TickLength", "8"},
    {"TickInnerLength", cetAxis, "Ticks/Inner Len&gth:", Use::Set, 3, "LeftAxis.TickInnerLength", "3"},
    {"TickOnLabelsOnly", cetAxis, "Ticks/At Labels Onl&y", Use::Untick, {}, "LeftAxis.TickOnLabelsOnly", "false"},
    {"GridCentered", cetAxis, "Ticks/C&entered", Use::Tick, {}, "LeftAxis.GridCentered", "true"},
    {"MinorTickLength", cetAxis, "Minor/&Length:", Use::Set, 5, "LeftAxis.MinorTickLength", "5"},
    {"MinorTickCount", cetAxis, "Minor/&Count:", Use::Set, 7, "LeftAxis.MinorTickCount", "7"},
    {"PositionPercent", cetAxis, "Position/&Position %:", Use::Type, "12.5", "LeftAxis.PositionPercent", "12.5"},
    {"StartPosition", cetAxis, "Position/St&art %:", Use::Type, "10", "LeftAxis.StartPosition", "10"},
    {"EndPosition", cetAxis, "Position/&End %:", Use::Type, "90", "LeftAxis.EndPosition", "90"},

    {"TitleText", cetTitles, "&Text:", Use::Type, "Kyr\nVolts", "Title.Text", "Kyr|Volts"},
    {"ChartTitleVisible", cetTitles, "&Visible", Use::Untick, {}, "Title.Visible", "false"},
    {"AdjustFrame", cetTitles, "&Adjust Frame", Use::Untick, {}, "Title.AdjustFrame", "false"},
    {"TitleAlignment", cetTitles, "&Right", Use::Tick, {}, "Title.Alignment", "taRightJustify"},
    {"TitleCustom", cetTitles, "&Custom:", Use::Tick, {}, "Title.CustomPosition", "true"},
    {"TitleTop", cetTitles, "T&op:", Use::Set, 40, "Title.Top", "40"},

    {"LegendVisible", cetLegend, "Style/&Visible", Use::Untick, {}, "Legend.Visible", "false"},
    {"LegendInverted", cetLegend, "Style/&Inverted", Use::Tick, {}, "Legend.Inverted", "true"},
    {"LegendStyle", cetLegend, "Style/Legend &Style:", Use::Choose, 2, "Legend.LegendStyle", "lsValues"},
    {"LegendTextStyle", cetLegend, "Style/Text St&yle:", Use::Choose, 9, "Legend.TextStyle", "ltsXAndPercent"},
    {"CheckBoxes", cetLegend, "Style/C&heck boxes", Use::Tick, {}, "Legend.CheckBoxes", "true"},
    {"VertSpacing", cetLegend, "Style/V&ert. Spacing:", Use::Set, 4, "Legend.VertSpacing", "4"},
    {"FontSeriesColor", cetLegend, "Style/&Font Series Color", Use::Tick, {}, "Legend.FontSeriesColor", "true"},
    {"ResizeChart", cetLegend, "Position/Resi&ze Chart", Use::Untick, {}, "Legend.ResizeChart", "false"},
    {"TopPos", cetLegend, "Position/&Position Offset %:", Use::Set, 20, "Legend.TopPos", "20"},
    {"SideMargin", cetLegend, "Position/&Margin:", Use::Set, 7, "Legend.HorizMargin", "7"},
    {"LegendAlignment", cetLegend, "Position/&Bottom", Use::Tick, {}, "Legend.Alignment", "laBottom"},
    {"LegendCustom", cetLegend, "Position/&Custom:", Use::Tick, {}, "Legend.CustomPosition", "true"},
    {"LegendLeft", cetLegend, "Position/L&eft:", Use::Set, 33, "Legend.Left", "33"},
    {"SymbolWidth", cetLegend, "Symbols/&Width:", Use::Set, 30, "Legend.Symbol.Width", "30"},
    {"SymbolUnits", cetLegend, "Symbols/Width &Units:", Use::Choose, 1, "Legend.Symbol.WidthUnits", "lcsPixels"},
    {"SymbolPosition", cetLegend, "Symbols/&Position:", Use::Choose, 1, "Legend.Symbol.Position", "spRight"},
    {"SymbolContinuous", cetLegend, "Symbols/&Continuous", Use::Tick, {}, "Legend.Symbol.Continuous", "true"},

    {"BevelInner", cetPanel, "Borders/Bevel &Inner:", Use::Choose, 1, "BevelInner", "bvLowered"},
    {"BevelOuter", cetPanel, "Borders/Bevel &Outer:", Use::Choose, 0, "BevelOuter", "bvNone"},
    {"BevelWidth", cetPanel, "Borders/&Width:", Use::Set, 3, "BevelWidth", "3"},
    {"BorderStyle", cetPanel, "Borders/&Border", Use::Tick, {}, "BorderStyle", "bsSingle"},
    {"BorderWidth", cetPanel, "Borders/#EBorderWidth", Use::Set, 4, "BorderWidth", "4"},

    {"PointsPerPage", cetPaging, "P&oints per Page:", Use::Type, "10", "MaxPointsPerPage", "10"},
    {"ScaleLastPage", cetPaging, "&Scale Last Page", Use::Untick, {}, "ScaleLastPage", "false"},
    {"CurrentPageLegend", cetPaging, "&Current page Legend", Use::Untick, {}, "Legend.CurrentPage", "false"},

    {"VisibleWalls", cetWalls, "&Visible Walls", Use::Untick, {}, "View3DWalls", "false"},
    {"WallSize", cetWalls, "Siz&e:", Use::Set, 5, "LeftWall.Size", "5"},
    {"WallTransparent", cetWalls, "&Transparent", Use::Tick, {}, "LeftWall.Transparent", "true"},
    {"WallDark3D", cetWalls, "&Dark 3D", Use::Untick, {}, "LeftWall.Dark3D", "false"},
    {"WallVisible", cetWalls, "V&isible", Use::Untick, {}, "LeftWall.Visible", "false"},

    {"View3D", cet3D, "&3 Dimensions", Use::Tick, {}, "View3D", "true"},
    {"Chart3DPercent", cet3D, "3&D %:", Use::Set, 30, "Chart3DPercent", "30"},
    {"Orthogonal", cet3D, "&Orthogonal", Use::Untick, {}, "View3DOptions.Orthogonal", "false"},
    {"OrthoAngle", cet3D, "&Angle:", Use::Set, 60, "View3DOptions.OrthoAngle", "60"},
    {"Zoom3D", cet3D, "&Zoom:", Use::Set, 150, "View3DOptions.Zoom", "150"},
    {"Rotation", cet3D, "&Rotation:", Use::Set, 300, "View3DOptions.Rotation", "300"},
    {"Elevation", cet3D, "E&levation:", Use::Set, 310, "View3DOptions.Elevation", "310"},
    {"HorizOffset", cet3D, "&Horiz. Offset:", Use::Set, -20, "View3DOptions.HorizOffset", "-20"},
    {"VertOffset", cet3D, "&Vert. Offset:", Use::Set, 15, "View3DOptions.VertOffset", "15"},
    {"Perspective", cet3D, "&Perspective:", Use::Set, 40, "View3DOptions.Perspective", "40"},
    {"ZoomText", cet3D, "Zoom &Text", Use::Untick, {}, "View3DOptions.ZoomText", "false"},
};

// Each row's Name becomes the test name, so names must stay unique and usable as gtest
// identifiers.
INSTANTIATE_TEST_SUITE_P(EveryPage, ChartPageControls, testing::ValuesIn(ControlCases),
                         [](const testing::TestParamInfo<ControlCase> &info) { return std::string(info.param.Name); });

} // namespace
} // namespace kyr::test
