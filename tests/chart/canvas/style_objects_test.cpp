/*
 * Runs every chart style class through the same checks by walking its Qt meta-object: each
 * published property is read, changed to a different value and compared, and properties holding
 * QObject sub-objects are recursed into. Classes are built through factories that take a repaint
 * owner, and a RepaintCounter owner counts how often a change reaches it, so the tests can require
 * a repaint on a real change and none for an equal value. CopyFrom must copy every property,
 * sub-objects included. A table then pins each class's default values and meta class name, and
 * smaller tests cover the gradient's middle colour, the colour property type, transparency
 * clamping, shape positions and the 3D options callbacks.
 */
#include "canvas_test_support.h"
#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_custom_shape.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_gradient.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/chart_shadow.h"
#include "chart/canvas/view_3d_options.h"

#include <QMetaProperty>

#include <functional>
#include <memory>
#include <vector>

namespace kyr::test {
namespace {

using Factory = std::function<std::unique_ptr<TChartStyleObject>(TChartRepaintTarget *)>;

// Wraps the constructor that takes an owner, so all classes fit one Factory type that returns a
// TChartStyleObject pointer.
template <typename T>
Factory Make()
{
    return [](TChartRepaintTarget *owner) { return std::make_unique<T>(owner); };
}

struct StyleClass
{
    const char *Name;
    Factory Create;
};

void PrintTo(const StyleClass &c, std::ostream *out)
{
    *out << c.Name;
}

// Built once on first use; the names become test names, so each must be unique.
const std::vector<StyleClass> &StyleClasses()
{
    static const std::vector<StyleClass> classes{
        {"TChartPen", Make<TChartPen>()},
        {"TChartHiddenPen", Make<TChartHiddenPen>()},
        {"TDottedGrayPen", Make<TDottedGrayPen>()},
        {"TDarkGrayPen", Make<TDarkGrayPen>()},
        {"TChartArrowPen", Make<TChartArrowPen>()},
        {"TChartAxisPen", Make<TChartAxisPen>()},
        {"TChartZoomPen", Make<TChartZoomPen>()},
        {"TChartBrush", Make<TChartBrush>()},
        {"TChartZoomBrush", Make<TChartZoomBrush>()},
        {"TChartShadow", Make<TChartShadow>()},
        {"TChartFont", Make<TChartFont>()},
        {"TChartGradient", Make<TChartGradient>()},
        {"TChartLegendGradient", Make<TChartLegendGradient>()},
        {"TView3DOptions", Make<TView3DOptions>()},
        {"TChartCustomShapeBrushPen", Make<TChartCustomShapeBrushPen>()},
        {"TChartCustomShape", Make<TChartCustomShape>()},
        {"TChartCustomShapePosition", Make<TChartCustomShapePosition>()},
    };
    return classes;
}

// The published properties a generic copy covers (stored, writable, below QObject's own).
std::vector<QMetaProperty> PublishedProperties(const QObject &object)
{
    std::vector<QMetaProperty> properties;
    const QMetaObject *meta = object.metaObject();
    // Starting at QObject's own property count skips the properties QObject declares, such as
    // objectName, and keeps the subclass properties in index order.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable() && property.isStored())
            properties.push_back(property);
    }
    return properties;
}

bool HoldsSubObject(const QMetaProperty &property)
{
    // A property whose type is a pointer to a QObject subclass holds a nested style object;
    // callers recurse into it instead of writing it.
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

QObject *SubObject(const QObject &owner, const QMetaProperty &property)
{
    // Reads the pointer stored in the property's QVariant.
    return property.read(&owner).value<QObject *>();
}

// A valid value that differs from `value`.
QVariant Different(const QMetaProperty &property, const QVariant &value)
{
    // Non-flag enums move to the next declared key, wrapping from the last key to the first; flags
    // are XORed with the first enumerator's value. A value that matches no key falls through to
    // the type checks below.
    if (property.isEnumType()) {
        const QMetaEnum enumeration = property.enumerator();
        if (property.isFlagType())
            return QVariant(value.toInt() ^ enumeration.value(0));
        for (int i = 0; i < enumeration.keyCount(); ++i)
            if (enumeration.value(i) == value.toInt())
                return QVariant(enumeration.value((i + 1) % enumeration.keyCount()));
    }
    // TColor is its own meta type, so it is checked before the switch, whose cases its type id
    // would not match; adding 7 changes the colour's number.
    if (value.metaType() == QMetaType::fromType<TColor>())
        return QVariant::fromValue(TColor(value.value<TColor>() + 7));
    switch (value.typeId()) {
    case QMetaType::Bool:
        return !value.toBool();
    case QMetaType::Int:
        return value.toInt() + 7;
    case QMetaType::QString:
        return value.toString() + QStringLiteral("x");
    // A 2 x 2 red image differs from any null image, such as TChartBrush's default.
    case QMetaType::QImage: {
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
    default:
        break;
    }
    // Any other type fails the test but returns the value unchanged, so the walk goes on and still
    // reports the remaining properties.
    ADD_FAILURE() << "no different value for " << property.name();
    return value;
}

// Gives every published property, sub-objects included, a value different from its current one.
void ChangeEveryProperty(QObject &object)
{
    // Recurses depth-first; ASSERT_TRUE returns from the current call only, at the first write Qt
    // rejects, and leaves that call's later properties unchanged.
    for (const QMetaProperty &property : PublishedProperties(object)) {
        if (HoldsSubObject(property))
            ChangeEveryProperty(*SubObject(object, property));
        else
            ASSERT_TRUE(property.write(&object, Different(property, property.read(&object)))) << property.name();
    }
}

// Compares every published property of two objects of one class; `equal` says which outcome is wanted.
void ExpectProperties(const QObject &a, const QObject &b, bool equal, const QString &path = {})
{
    // Walks a's properties and reads the same property from b, so both must be of one class;
    // nested names are joined with dots, as in Sub.Name, for the failure message.
    for (const QMetaProperty &property : PublishedProperties(a)) {
        const QString name = path + QString::fromLatin1(property.name());
        if (HoldsSubObject(property)) {
            ExpectProperties(*SubObject(a, property), *SubObject(b, property), equal, name + QStringLiteral("."));
            continue;
        }
        EXPECT_EQ(property.read(&a) == property.read(&b), equal) << name.toStdString();
    }
}

class StyleObjectTest : public ::testing::TestWithParam<StyleClass>
{};

TEST_P(StyleObjectTest, CopyFromCopiesEveryPublishedPropertyIncludingSubObjects)
{
    RepaintCounter owner;
    // Source and fresh have no owner, so changing them repaints nothing; fresh keeps the defaults,
    // which proves that every property of source moved away from them.
    const auto source = GetParam().Create(nullptr);
    const auto fresh = GetParam().Create(nullptr);
    ChangeEveryProperty(*source);
    ExpectProperties(*source, *fresh, false); // every property was really changed

    // Only the target has the counting owner, so the count measures the copy alone.
    const auto target = GetParam().Create(&owner);
    target->CopyFrom(*source);
    ExpectProperties(*source, *target, true);
    EXPECT_GT(owner.Count, 0);

    owner.Count = 0;
    // A second copy of the same values must be silent.
    target->CopyFrom(*source);
    EXPECT_EQ(owner.Count, 0) << "copying equal values must not repaint";
}

TEST_P(StyleObjectTest, SettersRepaintOnlyOnRealChange)
{
    RepaintCounter owner;
    const auto object = GetParam().Create(&owner);
    int changedSignals = 0;
    // Counts Changed emissions across the whole loop; only at least one is required.
    QObject::connect(object.get(), &TChartStyleObject::Changed, [&] { ++changedSignals; });
    for (const QMetaProperty &property : PublishedProperties(*object)) {
        if (HoldsSubObject(property))
            continue;
        const QVariant value = property.read(object.get());
        // Reset for each property, so each write is counted on its own: zero for its own value,
        // exactly one for a different value.
        owner.Count = 0;
        property.write(object.get(), value);
        EXPECT_EQ(owner.Count, 0) << property.name() << " written with its own value";
        property.write(object.get(), Different(property, value));
        EXPECT_EQ(owner.Count, 1) << property.name() << " written with a new value";
    }
    EXPECT_GT(changedSignals, 0);
}

TEST_P(StyleObjectTest, SubObjectChangesReachTheOwner)
{
    RepaintCounter owner;
    const auto object = GetParam().Create(&owner);
    for (const QMetaProperty &property : PublishedProperties(*object)) {
        if (!HoldsSubObject(property))
            continue;
        QObject *sub = SubObject(*object, property);
        // front() needs the sub-object to publish at least one property; changing that property
        // must reach the outer owner exactly once.
        const QMetaProperty first = PublishedProperties(*sub).front();
        owner.Count = 0;
        first.write(sub, Different(first, first.read(sub)));
        EXPECT_EQ(owner.Count, 1) << property.name() << "." << first.name();
    }
}

INSTANTIATE_TEST_SUITE_P(AllStyleClasses, StyleObjectTest, ::testing::ValuesIn(StyleClasses()),
                         [](const auto &info) { return std::string(info.param.Name); });

struct DefaultCase
{
    const char *ClassName;
    Factory Create;
    // Expected values as integers: colours, enum values and booleans (0 or 1) are all compared
    // through toLongLong.
    std::vector<std::pair<const char *, qint64>> Values;
    // A variant that differs from its base only in its defaults shares the base's meta-object.
    const char *MetaClassName = nullptr;
};

TEST(StyleDefaultsTest, EveryClassStartsWithItsDefaults)
{
    const std::vector<DefaultCase> cases{
        {"TChartPen",
         Make<TChartPen>(),
         {{"Color", clBlack},
          {"Width", 1},
          {"Style", psSolid},
          {"Mode", pmCopy},
          {"Visible", 1},
          {"SmallDots", 0},
          {"EndStyle", esRound}}},
        {"TChartHiddenPen", Make<TChartHiddenPen>(), {{"Visible", 0}, {"Color", clBlack}}, "TChartPen"},
        {"TDottedGrayPen", Make<TDottedGrayPen>(), {{"Color", clGray}, {"Style", psDot}, {"Visible", 1}}, "TChartPen"},
        {"TDarkGrayPen", Make<TDarkGrayPen>(), {{"Color", clGray}, {"Style", psSolid}}, "TChartPen"},
        {"TChartArrowPen", Make<TChartArrowPen>(), {{"Color", clWhite}}, "TChartPen"},
        {"TChartAxisPen", Make<TChartAxisPen>(), {{"Width", 2}, {"Color", clBlack}}, "TChartPen"},
        {"TChartZoomPen", Make<TChartZoomPen>(), {{"Color", clWhite}, {"Width", 1}}, "TChartPen"},
        {"TChartBrush", Make<TChartBrush>(), {{"Color", clDefault}, {"Style", bsSolid}}},
        {"TChartZoomBrush", Make<TChartZoomBrush>(), {{"Color", clWhite}, {"Style", bsClear}}, "TChartBrush"},
        {"TChartShadow", Make<TChartShadow>(), {{"Color", clSilver}, {"HorizSize", 0}, {"VertSize", 0}}},
        {"TChartFont",
         Make<TChartFont>(),
         {{"Size", 8}, {"Charset", 1}, {"Color", clBlack}, {"Style", 0}, {"InterCharSize", 0}}},
        {"TChartGradient",
         Make<TChartGradient>(),
         {{"Direction", gdTopBottom},
          {"StartColor", clWhite},
          {"EndColor", clYellow},
          {"MidColor", clNone},
          {"Visible", 0}},
         "TCustomChartGradient"},
        {"TChartLegendGradient",
         Make<TChartLegendGradient>(),
         {{"Direction", gdRightLeft}, {"StartColor", clSilver}, {"EndColor", clWhite}, {"Visible", 0}},
         "TCustomChartGradient"},
        {"TView3DOptions",
         Make<TView3DOptions>(),
         {{"Elevation", 345},
          {"Rotation", 345},
          {"Perspective", 15},
          {"Tilt", 0},
          {"HorizOffset", 0},
          {"VertOffset", 0},
          {"OrthoAngle", 45},
          {"Orthogonal", 1},
          {"Zoom", 100},
          {"ZoomText", 1}}},
        {"TChartCustomShape",
         Make<TChartCustomShape>(),
         {{"Visible", 1},
          {"Bevel", bvNone},
          {"BevelWidth", 2},
          {"Color", clWhite},
          {"ShadowColor", clBlack},
          {"ShadowSize", 3},
          {"ShapeStyle", fosRectangle},
          {"Transparency", 0},
          {"Transparent", 0}}},
        {"TChartCustomShapePosition", Make<TChartCustomShapePosition>(), {{"CustomPosition", 0}}},
    };
    for (const DefaultCase &c : cases) {
        const auto object = c.Create(nullptr);
        // className() includes the kyr:: namespace; skipping its five characters compares the bare
        // class name, which for variants that only change defaults is the base's.
        EXPECT_STREQ(object->metaObject()->className() + 5,
                     c.MetaClassName ? c.MetaClassName : c.ClassName); // after "kyr::"
        for (const auto &[name, expected] : c.Values) {
            const QVariant value = object->property(name);
            // A misspelled or missing property would read as 0 through toLongLong, so its validity
            // is asserted first.
            ASSERT_TRUE(value.isValid()) << c.ClassName << "." << name;
            EXPECT_EQ(value.toLongLong(), expected) << c.ClassName << "." << name;
        }
    }
    // Values that are not integers are checked through their getters.
    EXPECT_EQ(TChartFont().Name(), QStringLiteral("Arial"));
    EXPECT_TRUE(TChartBrush().Image().isNull());
    EXPECT_FALSE(TChartFont().OutLine()->Visible());
    EXPECT_EQ(TChartFont().Shadow()->Color(), clSilver);
}

// HasMidColor is false by default and after clNone, and true only while a real colour is set;
// MidColor then reads back clNone.
TEST(GradientTest, MiddleColourExistsOnlyWhileSetToAColour)
{
    TChartGradient gradient;
    EXPECT_FALSE(gradient.HasMidColor());
    gradient.SetMidColor(clRed);
    EXPECT_TRUE(gradient.HasMidColor());
    EXPECT_EQ(gradient.MidColor(), clRed);
    gradient.SetMidColor(clNone);
    EXPECT_FALSE(gradient.HasMidColor());
    EXPECT_EQ(gradient.MidColor(), clNone);
}

// Color properties use the TColor meta type rather than int, yet convert to and from int with the
// same bits.
TEST(ColorPropertyTest, ColorsAreATypeOfTheirOwnThatConvertsLikeTheirNumber)
{
    TChartPen pen;
    const QMetaObject &meta = *pen.metaObject();
    EXPECT_EQ(meta.property(meta.indexOfProperty("Color")).metaType(), QMetaType::fromType<TColor>());
    EXPECT_EQ(meta.property(meta.indexOfProperty("Width")).metaType(), QMetaType::fromType<int>());

    pen.SetColor(SystemColor(15));
    // The set high bit makes the value negative as a 32-bit int, and toInt must give exactly those
    // bits back.
    EXPECT_EQ(pen.property("Color").toInt(), std::int32_t(0x8000000F)) << "the same 32 bits";
    // An int QVariant written to Color converts to TColor.
    ASSERT_TRUE(pen.setProperty("Color", QVariant(0x00FF00)));
    EXPECT_EQ(pen.Color(), clLime);
}

TEST(ShapeTest, TransparencyStaysWithinZeroToHundred)
{
    TChartCustomShape shape;
    // Values outside the range are clamped: -5 becomes 0 and 250 becomes 100, while 40 and 100
    // stay as given.
    for (const auto &[given, kept] : std::vector<std::pair<int, int>>{{-5, 0}, {40, 40}, {100, 100}, {250, 100}}) {
        shape.SetTransparency(given);
        EXPECT_EQ(shape.Transparency(), kept) << given;
    }
}

TEST(ShapeTest, DerivedShapesChooseTheirGradientClassAndOwnIt)
{
    RepaintCounter chart;
    // The shape takes the gradient by unique_ptr and owns it; a change to that gradient repaints
    // the chart once.
    TChartCustomShape shape(&chart, std::make_unique<TChartLegendGradient>());
    EXPECT_TRUE(dynamic_cast<TChartLegendGradient *>(shape.Gradient()));
    shape.Gradient()->SetVisible(true);
    EXPECT_EQ(chart.Count, 1);
}

TEST(ShapePositionTest, LeftAndTopMoveTheShapeAndMakeItCustomPositioned)
{
    RepaintCounter chart;
    TChartCustomShapePosition shape(&chart);
    // Width 100 and height 50 are kept as the shape moves: SetLeft(30) gives right 130, and
    // SetTop(5) gives bottom 55.
    shape.SetShapeRect({10, 20, 110, 70});
    shape.SetLeft(30);
    EXPECT_TRUE(shape.CustomPosition());
    EXPECT_EQ(shape.ShapeRect(), (TRect{30, 20, 130, 70}));
    shape.SetTop(5);
    EXPECT_EQ(shape.ShapeRect(), (TRect{30, 5, 130, 55}));
    EXPECT_GE(chart.Count, 2);
}

TEST(ShapePositionTest, CopyFromTakesThePositionOnlyFromACustomPositionedSource)
{
    TChartCustomShapePosition automatic;
    automatic.SetShapeRect({1, 2, 3, 4});
    TChartCustomShapePosition target;
    target.SetShapeRect({50, 60, 80, 90});
    // The source was never custom-positioned, so target keeps its own Left 50 and Top 60 and stays
    // automatic.
    target.CopyFrom(automatic);
    EXPECT_EQ(target.Left(), 50);
    EXPECT_EQ(target.Top(), 60);
    EXPECT_FALSE(target.CustomPosition());

    TChartCustomShapePosition placed;
    placed.SetShapeRect({0, 0, 10, 10});
    placed.SetLeft(7);
    placed.SetTop(9);
    // A custom-positioned source hands over its position and the CustomPosition flag.
    target.CopyFrom(placed);
    EXPECT_TRUE(target.CustomPosition());
    EXPECT_EQ(target.Left(), 7);
    EXPECT_EQ(target.Top(), 9);
}

TEST(View3DOptionsTest, OffsetsReportScrollingAndZoomIsAnnouncedBeforeItIsStored)
{
    TView3DOptions options;
    std::vector<bool> scrolls;
    int announcedZoom = 0;
    int zoomWhenAnnounced = 0;
    options.OnScrolled = [&](TView3DOptions &, bool horizontal) { scrolls.push_back(horizontal); };
    options.OnZoomChanged = [&](TView3DOptions &sender, int newZoom) {
        announcedZoom = newZoom;
        zoomWhenAnnounced = sender.Zoom();
    };
    options.SetHorizOffset(5);
    // Repeating the same offset reports no scroll, so only one horizontal and one vertical event
    // arrive.
    options.SetHorizOffset(5);
    options.SetVertOffset(-2);
    options.SetZoom(150);
    EXPECT_EQ(scrolls, (std::vector<bool>{true, false}));
    EXPECT_EQ(announcedZoom, 150);
    // Inside the callback Zoom still reads the old 100, so the new value is announced before it is
    // stored.
    EXPECT_EQ(zoomWhenAnnounced, 100);
    EXPECT_EQ(options.Zoom(), 150);
}

} // namespace
} // namespace kyr::test
