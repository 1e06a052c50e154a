#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;

namespace kyr {

// Placement shared by the two axis dialogs, which have fixed client sizes: the fields on the left,
// the OK and Cancel buttons in a column at the right edge.
inline constexpr int AxisDialogMargin = 8;
inline constexpr int AxisDialogFieldHeight = 22;

// A button of the right-hand column of `dialog` (whose size is already fixed), `top` pixels down.
QPushButton *NewAxisDialogButton(const QString &caption, const QString &name, int top, QWidget &dialog);
// Where the right-hand column starts, less a gap: the right edge for the fields.
int AxisDialogFieldsRight(const QWidget &dialog);
// Where fields start that have these labels to their left (each label sized to its caption).
int AxisDialogFieldsLeft(std::initializer_list<QLabel *> labels);
// A label at the left margin and its field from `fieldLeft` to `fieldRight`, on the row `top`.
void PlaceAxisDialogRow(QLabel &label, QWidget &field, int top, int fieldLeft, int fieldRight);

} // namespace kyr
