/*
 * Builds the font editor and its dialog. The size, inter-character and shadow-offset spin boxes
 * are bound as properties through the TStyleEditor base. The typeface combo and the style check
 * boxes are not bound, so ShowUnboundControls shows them and their handlers write through Write.
 * SetFont stores the font, relinks the three style buttons and passes the font to Follow.
 * TFontDialog pairs the editor with a TStyleDialog given a separate TChartFont, and EditChartFont
 * runs that dialog modally.
 */
#include "chart/editor/font_editor.h"

#include "chart/editor/style_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace kyr {
namespace {

constexpr int MaxFontSize = 200;
// Extra pixels between characters and shadow offsets, either way.
constexpr int MaxOffset = 100;

// The letters have ascenders and descenders, so the sample shows the full height of a line.
const QString SampleText = QStringLiteral("AaBbYyZz");

QSpinBox *NewSpin(QWidget *parent, const QString &name, int minimum, int maximum)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    return spin;
}

} // namespace

TFontEditor::TFontEditor(QWidget *parent)
    : TStyleEditor(parent)
    , m_name(new QComboBox(this))
    , m_size(NewSpin(this, QStringLiteral("SizeEdit"), 1, MaxFontSize))
    , m_color(new TButtonColor(QStringLiteral("&Color..."), this))
    , m_interCharSize(NewSpin(this, QStringLiteral("InterCharSizeEdit"), -MaxOffset, MaxOffset))
    , m_outline(new TButtonPen(QStringLiteral("&Outline..."), this))
    , m_shadowColor(new TButtonColor(QStringLiteral("Colo&r..."), this))
    , m_shadowHorizSize(NewSpin(this, QStringLiteral("ShadowHorizSizeEdit"), -MaxOffset, MaxOffset))
    , m_shadowVertSize(NewSpin(this, QStringLiteral("ShadowVertSizeEdit"), -MaxOffset, MaxOffset))
    , m_sample(new QLabel(SampleText, this))
{
    m_name->setObjectName(QStringLiteral("NameList"));
    // Lists the typefaces installed on the system; ShowName adds any other name a font carries.
    m_name->addItems(QFontDatabase::families());
    m_color->setObjectName(QStringLiteral("ColorButton"));
    m_outline->setObjectName(QStringLiteral("OutlineButton"));
    m_shadowColor->setObjectName(QStringLiteral("ShadowColorButton"));
    m_sample->setObjectName(QStringLiteral("Sample"));
    m_sample->setFrameShape(QFrame::Panel);
    m_sample->setFrameShadow(QFrame::Sunken);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setMinimumHeight(48);
    m_sample->setAutoFillBackground(true);

    auto *layout = new QGridLayout(this);
    AddLabelledField(*layout, 0, 0, QStringLiteral("&Font:"), m_name);
    AddLabelledField(*layout, 1, 0, QStringLiteral("&Size:"), m_size);

    const std::pair<const char *, TFontStyle> styles[]
        = {{"&Bold", fsBold}, {"&Italic", fsItalic}, {"&Underline", fsUnderline}, {"Stri&ke Out", fsStrikeOut}};
    auto *styleRow = new QHBoxLayout;
    for (const auto &[caption, bit] : styles) {
        auto *box = new QCheckBox(QString::fromLatin1(caption), this);
        // Object names drop the accelerator and the spaces: "Stri&ke Out" becomes "StrikeOutBox".
        box->setObjectName(QString::fromLatin1(caption).remove(u'&').remove(u' ') + QStringLiteral("Box"));
        m_styles.append({box, bit});
        styleRow->addWidget(box);
        // A copy: clang does not capture structured bindings.
        connect(box, &QCheckBox::toggled, this, [this, style = bit](bool on) { SetStyleBit(style, on); });
    }
    layout->addLayout(styleRow, 2, 0, 1, 2);
    AddLabelledField(*layout, 3, 0, QStringLiteral("Inter-c&har Size:"), m_interCharSize);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_color);
    buttonRow->addWidget(m_outline);
    buttonRow->addStretch();
    layout->addLayout(buttonRow, 4, 0, 1, 2);

    auto *shadow = new QGroupBox(QStringLiteral("Shadow"), this);
    auto *shadowLayout = new QGridLayout(shadow);
    shadowLayout->addWidget(m_shadowColor, 0, 0, 1, 2, Qt::AlignLeft);
    AddLabelledField(*shadowLayout, 1, 0, QStringLiteral("Hori&z. Size:"), m_shadowHorizSize);
    AddLabelledField(*shadowLayout, 2, 0, QStringLiteral("&Vert. Size:"), m_shadowVertSize);
    layout->addWidget(shadow, 5, 0, 1, 2);
    layout->addWidget(m_sample, 6, 0, 1, 2);

    BindSpin(m_size, "Size");
    BindSpin(m_interCharSize, "InterCharSize");
    BindSpin(m_shadowHorizSize, "Shadow.HorizSize");
    BindSpin(m_shadowVertSize, "Shadow.VertSize");
    // The style buttons write their own properties; their Changed is re-emitted as the editor's
    // own Changed.
    for (TStyleButton *button : std::initializer_list<TStyleButton *>{m_color, m_outline, m_shadowColor})
        connect(button, &TStyleButton::Changed, this, &TFontEditor::Changed);
    connect(m_name, &QComboBox::currentIndexChanged, this, &TFontEditor::ChooseName);
    // Starts with no font, so the controls begin in their unbound state.
    SetFont(nullptr);
}

void TFontEditor::SetFont(TChartFont *font)
{
    m_font = font;
    // With no font, the buttons are linked to null as well, so none of them keeps writing to an
    // earlier font.
    TChartShadow *shadow = font ? font->Shadow() : nullptr;
    m_color->Link(font, "Color");
    m_outline->Link(font ? font->OutLine() : nullptr);
    m_shadowColor->Link(shadow, "Color");
    Follow(font);
}

void TFontEditor::ShowUnboundControls()
{
    m_name->setEnabled(m_font != nullptr);
    for (const auto &[box, bit] : m_styles) {
        // Blocks toggled while syncing, so showing a font's style does not write it back through
        // SetStyleBit.
        const QSignalBlocker blocker(box);
        box->setEnabled(m_font != nullptr);
        box->setChecked(m_font && m_font->Style().testFlag(bit));
    }
    ShowName();
    ShowSample();
}

void TFontEditor::ShowName()
{
    // Blocks currentIndexChanged, so showing the name does not call ChooseName and rewrite the
    // font.
    const QSignalBlocker blocker(m_name);
    if (!m_font) {
        m_name->setCurrentIndex(-1);
        return;
    }
    // A typeface the system lacks (the chart's "Arial" is drawn in a look-alike) is still shown by
    // its own name.
    int index = m_name->findText(m_font->Name());
    if (index < 0) {
        // Inserted at the top, and the item stays in the list for later fonts.
        m_name->insertItem(0, m_font->Name());
        index = 0;
    }
    m_name->setCurrentIndex(index);
}

void TFontEditor::ShowSample()
{
    // Without a font, the sample keeps its previous look.
    if (!m_font)
        return;
    QFont font(m_font->Name(), m_font->Size());
    font.setBold(m_font->Style().testFlag(fsBold));
    font.setItalic(m_font->Style().testFlag(fsItalic));
    font.setUnderline(m_font->Style().testFlag(fsUnderline));
    font.setStrikeOut(m_font->Style().testFlag(fsStrikeOut));
    // InterCharSize is applied as absolute extra pixels between characters, within the spin box's
    // -100 to 100 range.
    font.setLetterSpacing(QFont::AbsoluteSpacing, m_font->InterCharSize());
    m_sample->setFont(font);
    QPalette palette = m_sample->palette();
    // System colours are resolved to RGB before drawing, and the background is white whatever the
    // palette is.
    palette.setColor(QPalette::WindowText, ToQColor(ColorToRGB(m_font->Color())));
    palette.setColor(QPalette::Window, Qt::white);
    m_sample->setPalette(palette);
}

void TFontEditor::ChooseName(int index)
{
    // Ignores an unbound editor and the -1 that means no item is selected.
    if (!m_font || index < 0)
        return;
    // The name is copied into the lambda now, before Write runs it.
    Write([this, name = m_name->itemText(index)] { m_font->SetName(name); });
}

void TFontEditor::SetStyleBit(TFontStyle bit, bool on)
{
    if (!m_font)
        return;
    Write([this, bit, on] {
        // Reads the style, changes one flag and writes it back, so the other styles stay as they
        // are.
        TFontStyles style = m_font->Style();
        style.setFlag(bit, on);
        m_font->SetStyle(style);
    });
}

TFontDialog::TFontDialog(TChartFont *font, QWidget *parent)
    : TStyleDialog(QStringLiteral("Font Editor"), font, std::make_unique<TChartFont>(), parent)
    , m_editor(new TFontEditor(this))
{
    // The editor is bound before SetEditor hands it to the dialog.
    m_editor->SetFont(font);
    SetEditor(m_editor);
}

bool EditChartFont(QWidget *parent, TChartFont *font)
{
    return RunStyleDialog<TFontDialog>(parent, font);
}

} // namespace kyr
