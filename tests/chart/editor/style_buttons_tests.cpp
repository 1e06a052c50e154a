// The buttons that open the style editors: each opens its dialog on the linked object, OK keeps
// the edit and reports it, Cancel puts every value back.
#include "editor_test_support.h"

#include "chart/canvas/chart_custom_shape.h"
#include "chart/editor/shape_editor.h"
#include "chart/editor/style_buttons.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>

namespace kyr::test {
namespace {

// A framed shape with an editor whose buttons open the style dialogs.
class StyleButtonsTest : public testing::Test
{
protected:
    // The editor is bound to the shape, which enables its style buttons.
    StyleButtonsTest() { editor.SetShape(&shape); }

    // Finds one of the editor's style buttons by its object name.
    TStyleButton &Button(const char *name)
    {
        auto *button = editor.findChild<TStyleButton *>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }

    TChartCustomShape shape;
    TCustomShapeEditor editor;
};

// What the test changes inside a dialog.
using DialogEdit = std::function<void(QWidget &dialog)>;

void Tick(QWidget &dialog, const char *name)
{
    dialog.findChild<QAbstractButton *>(QString::fromLatin1(name))->setChecked(true);
}

// Each button is run twice, with Cancel and then OK. The dialog must change the shape while it is
// open. Afterwards the shape must hold the edited values after OK or the starting values after
// Cancel, and Changed must fire once only for OK.
TEST_F(StyleButtonsTest, OkKeepsTheEditCancelPutsEverythingBack)
{
    const struct
    {
        const char *button;
        const char *caption;
        DialogEdit edit;
    } cases[] = {
        {"FrameButton", "Border Editor",
         [](QWidget &dialog) {
             dialog.findChild<QSpinBox *>(QStringLiteral("WidthEdit"))->setValue(4);
             dialog.findChild<QCheckBox *>(QStringLiteral("VisibleBox"))->setChecked(false);
         }},
        {"PatternButton", "Pattern Color Editor",
         [](QWidget &dialog) { dialog.findChild<QListWidget *>(QStringLiteral("PatternList"))->setCurrentRow(15); }},
        {"GradientButton", "Gradient Editor",
         [](QWidget &dialog) {
             Tick(dialog, "VisibleBox");
             dialog.findChild<QAbstractButton *>(QStringLiteral("NoMiddleBox"))->setChecked(false);
             dialog.findChild<QAbstractButton *>(QStringLiteral("SwapButton"))->click();
         }},
        {"FontButton", "Font Editor",
         [](QWidget &dialog) {
             dialog.findChild<QSpinBox *>(QStringLiteral("SizeEdit"))->setValue(20);
             Tick(dialog, "UnderlineBox");
             dialog.findChild<QSpinBox *>(QStringLiteral("ShadowHorizSizeEdit"))->setValue(2);
         }},
    };
    for (const auto &c : cases) {
        // Cancel runs first, so OK starts from the restored values. `before` is read again on each
        // pass.
        for (const QDialogButtonBox::StandardButton close : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
            const bool ok = close == QDialogButtonBox::Ok;
            const QVariantMap before = PublishedValues(shape);
            QVariantMap during;
            WhenModalOpens([&](QWidget &dialog) {
                EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(c.caption));
                c.edit(dialog);
                during = PublishedValues(shape);
                // The caption is lower-cased with spaces turned into underscores, so "Border
                // Editor" is saved as "border_editor".
                SaveScreenshot(dialog, QString::fromLatin1(c.caption).toLower().replace(u' ', u'_'));
                dialog.findChild<QDialogButtonBox *>()->button(close)->click();
            });
            // The spy is created before the click, so it records only the signal from this dialog.
            QSignalSpy changed(&Button(c.button), &TStyleButton::Changed);
            Button(c.button).click();
            EXPECT_NE(during, before) << c.caption << ": the dialog edits in place";
            EXPECT_EQ(PublishedValues(shape), ok ? during : before) << c.caption << (ok ? " OK" : " Cancel");
            EXPECT_EQ(changed.count(), ok ? 1 : 0) << c.caption;
        }
    }
}

// Buttons without a linked object start disabled. Linking enables them, and linking nullptr
// disables them again, with the colour button then reporting clNone.
TEST_F(StyleButtonsTest, ButtonsWithoutAnObjectAreDisabled)
{
    TButtonPen pen(QStringLiteral("B&order..."));
    TButtonBrush brush(QStringLiteral("&Pattern..."));
    TButtonGradient gradient(QStringLiteral("&Gradient..."));
    TButtonFont font(QStringLiteral("&Font..."));
    TButtonColor color(QStringLiteral("&Color..."));
    for (const TStyleButton *button :
         std::initializer_list<const TStyleButton *>{&pen, &brush, &gradient, &font, &color})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();

    pen.Link(shape.Frame());
    color.Link(&shape, "Color");
    EXPECT_TRUE(pen.isEnabled());
    EXPECT_TRUE(color.isEnabled());
    // The shape's Color starts as clWhite, which the colour button reports once it is linked.
    EXPECT_EQ(color.Color(), clWhite);
    pen.Link(nullptr);
    color.Link(nullptr, "Color");
    EXPECT_FALSE(pen.isEnabled());
    EXPECT_FALSE(color.isEnabled());
    EXPECT_EQ(color.Color(), clNone);

    // Unbinding the editor disables every style button it holds.
    editor.SetShape(nullptr);
    for (const TStyleButton *button : editor.findChildren<TStyleButton *>())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
}

// Closing the colour dialog without a choice leaves the shape white and sends no Changed. Choosing
// olive writes it and sends Changed once.
TEST_F(StyleButtonsTest, AColourButtonWritesOnlyWhenAColourIsChosen)
{
    TStyleButton &color = Button("ColorButton");
    QSignalSpy changed(&color, &TStyleButton::Changed);
    WhenModalOpens([](QWidget &dialog) { dialog.close(); });
    color.click();
    EXPECT_EQ(shape.Color(), clWhite);
    EXPECT_EQ(changed.count(), 0);

    ChooseColorWhenAsked(clOlive);
    color.click();
    EXPECT_EQ(shape.Color(), clOlive);
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace kyr::test
