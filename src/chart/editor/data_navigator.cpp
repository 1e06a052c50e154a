/*
 * Builds a row of nine tool buttons, one for each Button value. Each button shows a text glyph
 * from the Looks table and takes its entry's name as object name, tooltip and accessible name. A
 * click emits Clicked with the button's position cast to the enum. The buttons are stored in enum
 * order, so ButtonAt and SetEnabled index them directly.
 */
#include "chart/editor/data_navigator.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kyr {

namespace {

struct TButtonLook
{
    const char *Name;
    const char *Glyph;
};

// Pictures drawn with text, so that they follow the dialog's font and palette.
constexpr std::array<TButtonLook, TDataNavigator::ButtonCount> Looks{{
    {"First", "|\u25C0"},
    {"Prior", "\u25C0"},
    {"Next", "\u25B6"},
    {"Last", "\u25B6|"},
    {"Insert", "+"},
    {"Delete", "\u2212"},
    {"Edit", "\u25B2"},
    {"Post", "\u2713"},
    {"Cancel", "\u2715"},
}};

} // namespace

TDataNavigator::TDataNavigator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DBNavigator"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new QToolButton;
        const QString name = QString::fromLatin1(Looks[std::size_t(i)].Name);
        button->setObjectName(name);
        button->setToolTip(name);
        button->setAccessibleName(name);
        button->setText(QString::fromUtf8(Looks[std::size_t(i)].Glyph));
        button->setMinimumWidth(26);
        // i is captured by value, so each button reports its own position.
        connect(button, &QToolButton::clicked, this, [this, i] { emit Clicked(Button(i)); });
        row->addWidget(button);
        m_buttons[std::size_t(i)] = button;
    }
    // The stretch keeps the buttons packed at the left end.
    row->addStretch();
}

void TDataNavigator::SetEnabled(Button button, bool enabled)
{
    m_buttons[button]->setEnabled(enabled);
}

} // namespace kyr
