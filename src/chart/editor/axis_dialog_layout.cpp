/*
 * Lays out the axis dialogs: OK and Cancel sit in a right-hand column as wide as the widest direct
 * child push button, and label and field rows place the fields between the widest label and that
 * column. NewAxisDialogButton reads the dialog's width, so the dialog's size must be fixed first.
 * Field edges should be asked for only after every button exists, because each new button can
 * widen the column and move the others.
 */
#include "chart/editor/axis_dialog_layout.h"

#include "chart/editor/dialog_button.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace kyr {
namespace {

constexpr int Gap = 6;
// How far a label sits below the top of the field beside it, so that their texts line up.
constexpr int LabelDrop = 4;

// The column is at least DialogButtonSize wide. It grows to the largest size hint of the dialog's
// direct child push buttons, so buttons nested in other widgets do not count.
int ButtonColumnWidth(const QWidget &dialog)
{
    int width = DialogButtonSize.width();
    for (const QPushButton *button : dialog.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        width = std::max(width, button->sizeHint().width());
    return width;
}

} // namespace

QPushButton *NewAxisDialogButton(const QString &caption, const QString &name, int top, QWidget &dialog)
{
    auto *button = new QPushButton(caption, &dialog);
    button->setObjectName(name);
    // The new button is already parented to the dialog here, so its own caption takes part in the
    // width.
    const int width = ButtonColumnWidth(dialog);
    // A wider caption widens the whole column.
    for (QPushButton *other : dialog.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        other->setGeometry(dialog.width() - AxisDialogMargin - width, other == button ? top : other->y(), width,
                           DialogButtonSize.height());
    return button;
}

int AxisDialogFieldsRight(const QWidget &dialog)
{
    // For example, a 327-pixel dialog with a 75-pixel column gives 327 - 8 - 75 - 6 = 238.
    return dialog.width() - AxisDialogMargin - ButtonColumnWidth(dialog) - Gap;
}

int AxisDialogFieldsLeft(std::initializer_list<QLabel *> labels)
{
    int widest = 0;
    for (QLabel *label : labels) {
        // Each label is sized to its caption first, so width() measures the text and not a default
        // size.
        label->adjustSize();
        widest = std::max(widest, label->width());
    }
    return AxisDialogMargin + widest + Gap;
}

void PlaceAxisDialogRow(QLabel &label, QWidget &field, int top, int fieldLeft, int fieldRight)
{
    label.move(AxisDialogMargin, top + LabelDrop);
    field.setGeometry(fieldLeft, top, fieldRight - fieldLeft, AxisDialogFieldHeight);
}

} // namespace kyr
