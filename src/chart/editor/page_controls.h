#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QSpinBox;
class QWidget;

namespace kyr {

// Builders of the controls the editor pages are made of. Captions keep their "&" mnemonics.

QCheckBox *NewCheckBox(const QString &caption);
QSpinBox *NewSpinBox(int minimum, int maximum, int step = 1);
// A drop-down list of fixed items.
QComboBox *NewChoice(const QStringList &items);
// A row of a form: the caption's label is the field's buddy, so its mnemonic reaches the field.
void AddRow(QFormLayout &form, const QString &caption, QWidget *field);
// A framed group of radio buttons, laid out top to bottom in `columns` columns; button i gets
// the id ids[i] (i when no ids are given).
struct RadioGroup
{
    QGroupBox *Box;
    QButtonGroup *Buttons;
};
RadioGroup NewRadioGroup(const QString &title, const QStringList &captions, const QList<int> &ids = {},
                         int columns = 1);
// A page or tab laid out top to bottom; its contents stay at the top.
QBoxLayout &NewColumn(QWidget &page);
// Narrow margins and spacing in every layout of a page, so that the pages fit the dialog's
// designed size.
void MakeCompact(QWidget &page);

} // namespace kyr
