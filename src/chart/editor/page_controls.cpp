/*
 * Builders that create unparented Qt controls and layouts for the editor pages; each returns a new
 * control that the caller places in a layout, which then parents it. NewColumn makes itself the
 * page's layout, so it is called on a page that has none yet. MakeCompact only adjusts layouts it
 * finds among the page's children, so it runs after the page has been built.
 */
#include "chart/editor/page_controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kyr {

QCheckBox *NewCheckBox(const QString &caption)
{
    return new QCheckBox(caption);
}

QSpinBox *NewSpinBox(int minimum, int maximum, int step)
{
    auto *box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

QComboBox *NewChoice(const QStringList &items)
{
    auto *box = new QComboBox;
    box->addItems(items);
    // As narrow as the pages need; the list that drops down shows the items whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The closed box keeps a width of at least six characters plus an icon, however short or long
    // its items are.
    box->setMinimumContentsLength(6);
    return box;
}

void AddRow(QFormLayout &form, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption);
    label->setBuddy(field);
    form.addRow(label, field);
}

RadioGroup NewRadioGroup(const QString &title, const QStringList &captions, const QList<int> &ids, int columns)
{
    auto *box = new QGroupBox(title);
    auto *buttons = new QButtonGroup(box);
    auto *layout = new QGridLayout(box);
    // Rows round up so that every caption fits: 5 captions in 2 columns give 3 rows, so buttons 0
    // to 2 fill column 0 and buttons 3 and 4 fill column 1, going down each column first. Columns
    // must be at least 1; with no captions rows is 0, but the loop never runs, so it never divides
    // by it.
    const int rows = int(captions.size() + columns - 1) / columns;
    for (int i = 0; i < int(captions.size()); ++i) {
        auto *button = new QRadioButton(captions[i]);
        layout->addWidget(button, i % rows, i / rows);
        // When ids are given there must be at least as many as captions.
        buttons->addButton(button, ids.isEmpty() ? int(i) : ids[i]);
    }
    return RadioGroup{box, buttons};
}

void MakeCompact(QWidget &page)
{
    constexpr int Margin = 4;
    constexpr int Spacing = 3;
    for (QLayout *layout : page.findChildren<QLayout *>()) {
        const QMargins margins = layout->contentsMargins();
        // Only layouts that already had margins get the narrow ones; a layout with zero margins
        // stays flush.
        if (!margins.isNull())
            layout->setContentsMargins(Margin, Margin, Margin, Margin);
        layout->setSpacing(Spacing);
        if (auto *form = qobject_cast<QFormLayout *>(layout))
            form->setVerticalSpacing(Spacing);
    }
    // The page sits in a tab, whose frame is margin enough.
    if (QLayout *outer = page.layout())
        outer->setContentsMargins(1, 1, 1, 1);
}

QBoxLayout &NewColumn(QWidget &page)
{
    auto *column = new QVBoxLayout(&page);
    // Without top alignment a taller page would spread its contents down its height.
    column->setAlignment(Qt::AlignTop);
    return *column;
}

} // namespace kyr
