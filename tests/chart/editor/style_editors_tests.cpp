// The pen, pattern, gradient, font and framed-shape editors: what each control writes, which
// controls are enabled when, and that the editors show changes made elsewhere.
#include "editor_test_support.h"

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_custom_shape.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_gradient.h"
#include "chart/canvas/chart_pen.h"
#include "chart/editor/brush_editor.h"
#include "chart/editor/brush_patterns.h"
#include "chart/editor/font_editor.h"
#include "chart/editor/gradient_editor.h"
#include "chart/editor/pen_editor.h"
#include "chart/editor/shape_editor.h"
#include "chart/editor/style_buttons.h"
#include "chart/file/property_write.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QFileDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kyr::test {
namespace {

// The objects the editors of one test are bound to.
struct StyleObjects
{
    // Each test or case builds its own set, so every object starts from its default values.
    TChartPen pen;
    TChartBrush brush;
    TChartGradient gradient;
    TChartFont font;
    TChartCustomShape shape;
};

enum class EditorKind { Pen, Brush, Gradient, Font, Shape };

// The names array is indexed by the enum's value, so its order must match EditorKind.
const char *NameOf(EditorKind kind)
{
    static const char *const names[] = {"pen", "brush", "gradient", "font", "shape"};
    return names[int(kind)];
}

// An editor of `kind` bound to its object, or to nothing.
std::unique_ptr<QWidget> MakeEditor(EditorKind kind, StyleObjects *objects)
{
    switch (kind) {
    case EditorKind::Pen: {
        auto editor = std::make_unique<TPenEditor>();
        editor->SetPen(objects ? &objects->pen : nullptr);
        return editor;
    }
    case EditorKind::Brush: {
        auto editor = std::make_unique<TBrushEditor>();
        editor->SetBrush(objects ? &objects->brush : nullptr);
        return editor;
    }
    case EditorKind::Gradient: {
        auto editor = std::make_unique<TGradientEditor>();
        editor->SetGradient(objects ? &objects->gradient : nullptr);
        return editor;
    }
    case EditorKind::Font: {
        auto editor = std::make_unique<TFontEditor>();
        editor->SetFont(objects ? &objects->font : nullptr);
        return editor;
    }
    case EditorKind::Shape: {
        auto editor = std::make_unique<TCustomShapeEditor>();
        editor->SetShape(objects ? &objects->shape : nullptr);
        return editor;
    }
    }
    // Reached only for a value outside EditorKind.
    return nullptr;
}

// Returns the object the editor of `kind` edits. Shape leaves the switch and takes the final
// return.
QObject &BoundObject(EditorKind kind, StyleObjects &objects)
{
    switch (kind) {
    case EditorKind::Pen:
        return objects.pen;
    case EditorKind::Brush:
        return objects.brush;
    case EditorKind::Gradient:
        return objects.gradient;
    case EditorKind::Font:
        return objects.font;
    case EditorKind::Shape:
        break;
    }
    return objects.shape;
}

// What a test does to a control.
enum class Action { Tick, Untick, Spin, Pick, PickText, Row, Color, Click };

// A missing control throws with its name. The test then fails with that name instead of going
// through a null pointer.
template <typename Control>
Control &Find(QWidget &parent, const char *name)
{
    auto *control = parent.findChild<Control *>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(std::string("no control ") + name);
    return *control;
}

// Turns one Action into a call on the named control. Tick and Untick share setChecked, and Color
// arms the colour dialog's answer before clicking, because the dialog is modal.
void Drive(QWidget &editor, const char *control, Action action, const QVariant &input)
{
    switch (action) {
    case Action::Tick:
    case Action::Untick:
        Find<QAbstractButton>(editor, control).setChecked(action == Action::Tick);
        break;
    case Action::Spin:
        Find<QSpinBox>(editor, control).setValue(input.toInt());
        break;
    case Action::Pick:
        Find<QComboBox>(editor, control).setCurrentIndex(input.toInt());
        break;
    case Action::PickText: {
        auto &combo = Find<QComboBox>(editor, control);
        // ASSERT in a void function returns from Drive at once, so a font that is not listed sets
        // nothing.
        ASSERT_GE(combo.findText(input.toString()), 0) << input.toString().toStdString();
        combo.setCurrentIndex(combo.findText(input.toString()));
        break;
    }
    case Action::Row:
        Find<QListWidget>(editor, control).setCurrentRow(input.toInt());
        break;
    case Action::Color:
        ChooseColorWhenAsked(input.value<TColor>());
        Find<QAbstractButton>(editor, control).click();
        break;
    case Action::Click:
        Find<QAbstractButton>(editor, control).click();
        break;
    }
}

// Streams the value through QDebug into text, so a failed case shows what was actually read.
std::string Describe(const QVariant &value)
{
    QString text;
    QDebug(&text) << value;
    return text.toStdString();
}

QVariant Color(TColor color)
{
    return QVariant::fromValue(color);
}

// Each case builds fresh objects and a fresh editor, drives one control, reads the named property
// from the bound object and expects exactly one Changed.
TEST(StyleEditorsTest, EachControlWritesItsProperty)
{
    const struct
    {
        const char *name;
        EditorKind kind;
        const char *control;
        Action action;
        QVariant input;
        const char *property;
        QVariant expected;
    } cases[] = {
        {"pen hidden", EditorKind::Pen, "VisibleBox", Action::Untick, {}, "Visible", false},
        {"pen width", EditorKind::Pen, "WidthEdit", Action::Spin, 3, "Width", 3},
        {"pen dash dot", EditorKind::Pen, "StyleList", Action::Pick, 3, "Style", QVariant::fromValue(psDashDot)},
        {"pen small dots", EditorKind::Pen, "StyleList", Action::Pick, 5, "SmallDots", true},
        {"pen flat ends", EditorKind::Pen, "EndStyleList", Action::Pick, 2, "EndStyle", QVariant::fromValue(esFlat)},
        {"pen colour", EditorKind::Pen, "ColorButton", Action::Color, Color(clRed), "Color", Color(clRed)},
        {"brush cross", EditorKind::Brush, "PatternList", Action::Row, 6, "Style", QVariant::fromValue(bsCross)},
        {"brush none", EditorKind::Brush, "PatternList", Action::Row, 1, "Style", QVariant::fromValue(bsClear)},
        {"brush fill 40%", EditorKind::Brush, "PatternList", Action::Row, 10, "Image", BrushPatternImage(10)},
        {"brush colour", EditorKind::Brush, "ColorButton", Action::Color, Color(clGreen), "Color", Color(clGreen)},
        {"gradient shown", EditorKind::Gradient, "VisibleBox", Action::Tick, {}, "Visible", true},
        {"gradient from centre", EditorKind::Gradient, "DirectionList", Action::Pick, 4, "Direction",
         QVariant::fromValue(gdFromCenter)},
        {"gradient start", EditorKind::Gradient, "StartColorButton", Action::Color, Color(clBlue), "StartColor",
         Color(clBlue)},
        {"gradient end", EditorKind::Gradient, "EndColorButton", Action::Color, Color(clNavy), "EndColor",
         Color(clNavy)},
        {"gradient swap", EditorKind::Gradient, "SwapButton", Action::Click, {}, "StartColor", Color(clYellow)},
        {"gradient gets a middle halfway",
         EditorKind::Gradient,
         "NoMiddleBox",
         Action::Untick,
         {},
         "MidColor",
         Color(RGBColor(255, 255, 127))},
        {"font name", EditorKind::Font, "NameList", Action::PickText, QStringLiteral("DejaVu Sans"), "Name",
         QStringLiteral("DejaVu Sans")},
        {"font size", EditorKind::Font, "SizeEdit", Action::Spin, 12, "Size", 12},
        {"font bold", EditorKind::Font, "BoldBox", Action::Tick, {}, "Style", QVariant::fromValue(TFontStyles(fsBold))},
        {"font strike out",
         EditorKind::Font,
         "StrikeOutBox",
         Action::Tick,
         {},
         "Style",
         QVariant::fromValue(TFontStyles(fsStrikeOut))},
        {"font colour", EditorKind::Font, "ColorButton", Action::Color, Color(clMaroon), "Color", Color(clMaroon)},
        {"font spacing", EditorKind::Font, "InterCharSizeEdit", Action::Spin, 2, "InterCharSize", 2},
        {"font shadow across", EditorKind::Font, "ShadowHorizSizeEdit", Action::Spin, -3, "Shadow.HorizSize", -3},
        {"font shadow down", EditorKind::Font, "ShadowVertSizeEdit", Action::Spin, 4, "Shadow.VertSize", 4},
        {"font shadow colour", EditorKind::Font, "ShadowColorButton", Action::Color, Color(clTeal), "Shadow.Color",
         Color(clTeal)},
        {"shape fill colour", EditorKind::Shape, "ColorButton", Action::Color, Color(clAqua), "Color", Color(clAqua)},
        {"shape shadow colour", EditorKind::Shape, "ShadowColorButton", Action::Color, Color(clGray), "ShadowColor",
         Color(clGray)},
        {"shape shadow size", EditorKind::Shape, "ShadowSizeEdit", Action::Spin, -5, "ShadowSize", -5},
    };
    for (const auto &c : cases) {
        StyleObjects objects;
        const std::unique_ptr<QWidget> editor = MakeEditor(c.kind, &objects);
        // The editor is held as a plain QWidget, so the spy names the Changed signal by its string
        // signature.
        QSignalSpy changed(editor.get(), SIGNAL(Changed()));
        Drive(*editor, c.control, c.action, c.input);
        const QVariant value = ReadPublishedProperty(BoundObject(c.kind, objects), c.property);
        EXPECT_EQ(value, c.expected) << c.name << ": " << Describe(value);
        EXPECT_EQ(changed.count(), 1) << c.name;
    }
}

// With nothing bound, every button, spin box, combo box and list is off. Once bound, every control
// whose name ends in Button or Edit is on, except MidColorButton.
TEST(StyleEditorsTest, NothingBoundDisablesEveryControl)
{
    for (const EditorKind kind :
         {EditorKind::Pen, EditorKind::Brush, EditorKind::Gradient, EditorKind::Font, EditorKind::Shape}) {
        const std::unique_ptr<QWidget> editor = MakeEditor(kind, nullptr);
        const QList<QWidget *> controls = editor->findChildren<QWidget *>();
        for (QWidget *control : controls)
            if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QSpinBox *>(control)
                || qobject_cast<QComboBox *>(control) || qobject_cast<QListWidget *>(control)) {
                EXPECT_FALSE(control->isEnabled()) << NameOf(kind) << ": " << control->objectName().toStdString();
            }

        StyleObjects objects;
        const std::unique_ptr<QWidget> bound = MakeEditor(kind, &objects);
        // The bound editor is saved as "<kind>_editor", for example "pen_editor".
        SaveScreenshot(*bound, QStringLiteral("%1_editor").arg(QString::fromLatin1(NameOf(kind))));
        for (QWidget *control : bound->findChildren<QWidget *>())
            if (control->objectName().endsWith(QStringLiteral("Button"))
                || control->objectName().endsWith(QStringLiteral("Edit"))) {
                EXPECT_EQ(control->isEnabled(), control->objectName() != QStringLiteral("MidColorButton"))
                    << NameOf(kind) << ": " << control->objectName().toStdString();
            }
    }
}

// Choosing Small Dots (index 5) turns the width off, and index 1 turns it back on. The pen ends
// with SmallDots false and Style psDash.
TEST(StyleEditorsTest, SmallDotsLeaveTheWidthWithoutEffect)
{
    StyleObjects objects;
    const std::unique_ptr<QWidget> editor = MakeEditor(EditorKind::Pen, &objects);
    auto &width = Find<QSpinBox>(*editor, "WidthEdit");
    auto &style = Find<QComboBox>(*editor, "StyleList");
    EXPECT_EQ(style.itemText(5), QStringLiteral("Small Dots"));
    EXPECT_TRUE(width.isEnabled());
    style.setCurrentIndex(5);
    EXPECT_FALSE(width.isEnabled());
    style.setCurrentIndex(1);
    EXPECT_TRUE(width.isEnabled());
    EXPECT_FALSE(objects.pen.SmallDots());
    EXPECT_EQ(objects.pen.Style(), psDash);
}

// A new gradient has no middle, so the box is ticked and the middle colour button is off.
// Unticking gives it a middle; ticking again sets MidColor back to clNone.
TEST(StyleEditorsTest, TheMiddleColourIsEditableOnlyWithAMiddle)
{
    StyleObjects objects;
    const std::unique_ptr<QWidget> editor = MakeEditor(EditorKind::Gradient, &objects);
    auto &noMiddle = Find<QAbstractButton>(*editor, "NoMiddleBox");
    auto &middle = Find<TButtonColor>(*editor, "MidColorButton");
    EXPECT_TRUE(noMiddle.isChecked());
    EXPECT_FALSE(middle.isEnabled());
    noMiddle.setChecked(false);
    EXPECT_TRUE(middle.isEnabled());
    EXPECT_TRUE(objects.gradient.HasMidColor());
    noMiddle.setChecked(true);
    EXPECT_FALSE(middle.isEnabled());
    EXPECT_EQ(objects.gradient.MidColor(), clNone);
}

// A 4x4 red PNG is written to a temporary folder that is removed when the test ends.
TEST(StyleEditorsTest, ABrushTakesAPictureFileAndLetsItGo)
{
    QTemporaryDir folder;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = folder.filePath(QStringLiteral("fill.png"));
    ASSERT_TRUE(picture.save(file));

    StyleObjects objects;
    // The brush starts as a cross pattern, so the change to bsSolid after loading the picture can
    // be seen.
    objects.brush.SetStyle(bsCross);
    const std::unique_ptr<QWidget> editor = MakeEditor(EditorKind::Brush, &objects);
    auto &image = Find<QAbstractButton>(*editor, "ImageButton");
    auto &patterns = Find<QListWidget>(*editor, "PatternList");
    EXPECT_EQ(image.text(), QStringLiteral("&Image..."));

    // The file dialog handler selects the saved file and accepts, so the click loads it without
    // any user input.
    WhenModalOpens([&file](QWidget &dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(&dialog);
        ASSERT_NE(chooser, nullptr);
        chooser->selectFile(file);
        static_cast<QDialog *>(chooser)->accept();
    });
    image.click();
    // With a picture loaded, the style is solid, no pattern row is selected, and the button now
    // offers to clear the image.
    EXPECT_EQ(objects.brush.Image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(objects.brush.Style(), bsSolid);
    EXPECT_EQ(patterns.currentRow(), -1);
    EXPECT_EQ(image.text(), QStringLiteral("Clea&r Image"));

    // The second click clears the picture and selects the row whose index equals bsSolid's value.
    image.click();
    EXPECT_TRUE(objects.brush.Image().isNull());
    EXPECT_EQ(patterns.currentRow(), int(bsSolid));
    EXPECT_EQ(image.text(), QStringLiteral("&Image..."));
}

// The objects are changed directly after their editors are bound. Each editor's controls must then
// show the new values without being touched.
TEST(StyleEditorsTest, EditorsShowChangesMadeElsewhere)
{
    StyleObjects objects;
    const std::unique_ptr<QWidget> pen = MakeEditor(EditorKind::Pen, &objects);
    const std::unique_ptr<QWidget> brush = MakeEditor(EditorKind::Brush, &objects);
    const std::unique_ptr<QWidget> font = MakeEditor(EditorKind::Font, &objects);
    objects.pen.SetWidth(7);
    objects.pen.SetColor(clRed);
    objects.brush.SetImage(BrushPatternImage(13));
    objects.font.Shadow()->SetVertSize(6);
    objects.font.SetStyle(fsItalic);
    EXPECT_EQ(Find<QSpinBox>(*pen, "WidthEdit").value(), 7);
    // Pixel (8,6) is the centre of the 16x12 icon, which must show the new red pen colour.
    const QImage swatch = Find<TButtonColor>(*pen, "ColorButton").icon().pixmap(16, 12).toImage();
    EXPECT_EQ(swatch.pixelColor(8, 6), QColor(Qt::red));
    EXPECT_EQ(Find<QListWidget>(*brush, "PatternList").currentItem()->text(), QStringLiteral("Zig zag"));
    EXPECT_EQ(Find<QSpinBox>(*font, "ShadowVertSizeEdit").value(), 6);
    EXPECT_TRUE(Find<QAbstractButton>(*font, "ItalicBox").isChecked());
}

// ColorChosen carries the chosen colour as its first argument.
TEST(StyleEditorsTest, ThePenEditorPassesTheChosenColourOn)
{
    StyleObjects objects;
    TPenEditor editor;
    editor.SetPen(&objects.pen);
    QSignalSpy chosen(&editor, &TPenEditor::ColorChosen);
    Drive(editor, "ColorButton", Action::Color, Color(clFuchsia));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<TColor>(), clFuchsia);
}

} // namespace
} // namespace kyr::test
