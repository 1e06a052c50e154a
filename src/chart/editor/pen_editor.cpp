/*
 * Builds the pen editor's controls and ties them to a bound pen. Visibility, width and end style
 * go through the base editor's generic bindings. The style list and the colour button are handled
 * here, because "Small Dots" is a separate flag of the pen rather than a TPenStyle value.
 * ShowUnboundControls shows the style from the pen and enables the width to match. TPenDialog
 * wraps the editor in a dialog with OK and Cancel.
 */
#include "chart/editor/pen_editor.h"

#include "chart/editor/style_buttons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QSpinBox>

namespace kyr {
namespace {

// The style list: the dash styles in TPenStyle order, then the one-pixel dotted pen.
const QStringList StyleNames{
    QStringLiteral("Solid"),    QStringLiteral("Dash"),         QStringLiteral("Dot"),
    QStringLiteral("Dash Dot"), QStringLiteral("Dash Dot Dot"), QStringLiteral("Small Dots"),
};
// The last entry, index 5 here, stands for the SmallDots flag; every index below it is a TPenStyle
// value.
const int SmallDotsIndex = int(StyleNames.size()) - 1;

const QStringList EndStyleNames{QStringLiteral("Round"), QStringLiteral("Square"), QStringLiteral("Flat")};

constexpr int MaxPenWidth = 999;

int StyleIndexOf(const TChartPen &pen)
{
    if (pen.SmallDots())
        return SmallDotsIndex;
    // A pen with SmallDots maps to its entry whatever its dash style is. A style at or beyond that
    // index has no entry and gives -1, which clears the list's selection.
    return pen.Style() < SmallDotsIndex ? int(pen.Style()) : -1;
}

} // namespace

TPenEditor::TPenEditor(QWidget *parent)
    : TStyleEditor(parent)
    , m_visible(new QCheckBox(QStringLiteral("&Visible"), this))
    , m_width(new QSpinBox(this))
    , m_style(new QComboBox(this))
    , m_endStyle(new QComboBox(this))
    , m_color(new TButtonColor(QStringLiteral("&Color..."), this))
{
    m_visible->setObjectName(QStringLiteral("VisibleBox"));
    m_width->setObjectName(QStringLiteral("WidthEdit"));
    m_width->setRange(1, MaxPenWidth);
    m_style->setObjectName(QStringLiteral("StyleList"));
    m_style->addItems(StyleNames);
    m_endStyle->setObjectName(QStringLiteral("EndStyleList"));
    m_endStyle->addItems(EndStyleNames);
    m_color->setObjectName(QStringLiteral("ColorButton"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_visible, 0, 0, 1, 2);
    AddLabelledField(*layout, 1, 0, QStringLiteral("&Width:"), m_width);
    AddLabelledField(*layout, 2, 0, QStringLiteral("&Style:"), m_style);
    AddLabelledField(*layout, 3, 0, QStringLiteral("&End Style:"), m_endStyle);
    layout->addWidget(m_color, 4, 0, 1, 2, Qt::AlignLeft);

    BindCheck(m_visible, "Visible");
    BindSpin(m_width, "Width");
    BindCombo(m_endStyle, "EndStyle");
    connect(m_style, &QComboBox::currentIndexChanged, this, &TPenEditor::ChooseStyle);
    connect(m_color, &TButtonColor::Changed, this, [this] {
        emit ColorChosen(m_color->Color());
        emit Changed();
    });
    // Binding nothing at the start leaves every control disabled until SetPen binds a pen.
    SetPen(nullptr);
}

void TPenEditor::SetPen(TChartPen *pen)
{
    m_pen = pen;
    m_color->Link(pen, "Color");
    Follow(pen);
}

void TPenEditor::ShowUnboundControls()
{
    // Blocking the list's signals keeps the style shown here from reaching ChooseStyle and being
    // written back.
    const QSignalBlocker blocker(m_style);
    m_style->setEnabled(m_pen != nullptr);
    m_style->setCurrentIndex(m_pen ? StyleIndexOf(*m_pen) : -1);
    // The width is disabled both when no pen is bound and when Small Dots is on, because the width
    // then has no effect.
    m_width->setEnabled(m_pen && !m_pen->SmallDots());
}

void TPenEditor::ChooseStyle(int index)
{
    // Index -1 comes from a cleared selection and writes nothing.
    if (!m_pen || index < 0)
        return;
    Write([this, index] {
        if (index == SmallDotsIndex) {
            // Small Dots only sets the flag and leaves the pen's dash style as it was.
            m_pen->SetSmallDots(true);
        } else {
            m_pen->SetStyle(TPenStyle(index));
            m_pen->SetSmallDots(false);
        }
    });
}

TPenDialog::TPenDialog(TChartPen *pen, QWidget *parent)
    : TStyleDialog(QStringLiteral("Border Editor"), pen, std::make_unique<TChartPen>(), parent)
    , m_editor(new TPenEditor(this))
{
    m_editor->SetPen(pen);
    SetEditor(m_editor);
}

bool EditChartPen(QWidget *parent, TChartPen *pen)
{
    return RunStyleDialog<TPenDialog>(parent, pen);
}

} // namespace kyr
