#pragma once

#include "chart/canvas/chart_style_object.h"

#include <QDialog>
#include <QPointer>

#include <memory>

namespace kyr {

// A modal editor of one style object: an editor widget that writes to the object at once, with
// OK and Cancel below it. Cancel (also Escape and closing the window) puts back the values the
// object had when the dialog opened.
class TStyleDialog : public QDialog
{
    Q_OBJECT

public:
    void reject() override;

protected:
    // `saved` is an empty object of a class publishing the same properties, which keeps the values
    // to put back.
    TStyleDialog(const QString &caption, TChartStyleObject *object, std::unique_ptr<TChartStyleObject> saved,
                 QWidget *parent);
    // Places the editor above the buttons.
    void SetEditor(QWidget *editor);

private:
    QPointer<TChartStyleObject> m_object;
    std::unique_ptr<TChartStyleObject> m_saved;
};

// Runs a style dialog on `object` modally; true when it closed with OK. Nothing to edit: false.
template <typename Dialog, typename Style>
bool RunStyleDialog(QWidget *parent, Style *object)
{
    if (!object)
        return false;
    Dialog dialog(object, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace kyr
