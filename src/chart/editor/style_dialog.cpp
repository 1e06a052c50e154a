/*
 * Builds the shared frame of the style dialogs: a fixed-size vertical layout with OK and Cancel,
 * above which a subclass inserts its editor. The object's values are copied into m_saved at
 * construction, and reject copies them back, undoing the editor's live edits on Cancel.
 */
#include "chart/editor/style_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace kyr {

TStyleDialog::TStyleDialog(const QString &caption, TChartStyleObject *object, std::unique_ptr<TChartStyleObject> saved,
                           QWidget *parent)
    : QDialog(parent)
    , m_object(object)
    , m_saved(std::move(saved))
{
    setWindowTitle(caption);
    if (object)
        m_saved->CopyFrom(*object);
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TStyleDialog::SetEditor(QWidget *editor)
{
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, editor);
}

void TStyleDialog::reject()
{
    // m_object is a QPointer, so an object destroyed while the dialog was open is skipped.
    if (m_object)
        m_object->CopyFrom(*m_saved);
    QDialog::reject();
}

} // namespace kyr
