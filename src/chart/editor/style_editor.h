#pragma once

#include "chart/canvas/chart_style_object.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QGridLayout;
class QSpinBox;

namespace kyr {

// Base of the embeddable style editors (pen, brush, gradient, font, framed shape). Their controls
// always show the bound object's values: the editor follows the object's changes, whoever makes
// them, and shows the values again after every write, a refused one included.
class TStyleEditor : public QWidget
{
    Q_OBJECT

signals:
    // After every value an editor control wrote.
    void Changed();

protected:
    explicit TStyleEditor(QWidget *parent);

    // Binds the editor to `object` (null: nothing, the bound controls are disabled) and shows its
    // values.
    void Follow(TChartStyleObject *object);
    TChartStyleObject *Followed() const { return m_object; }

    // A control bound to a published property of the followed object (a path such as
    // "Shadow.HorizSize" reaches into an owned sub-object) writes it at once and shows it.
    void BindCheck(QAbstractButton *box, const char *property);
    void BindSpin(QSpinBox *spin, const char *property);
    // Item i of the list stands for the enumeration value i.
    void BindCombo(QComboBox *combo, const char *property);

    // Runs `write`, which changes the followed object; a refusal is reported. Then shows the values
    // again and, when written, emits Changed().
    bool Write(const std::function<void()> &write);

    // Shows the values of the controls the editor did not bind, and applies its enable rules; the
    // followed object may be null.
    virtual void ShowUnboundControls() = 0;

private:
    struct TBinding
    {
        QWidget *Control;
        QByteArray Property;
        std::function<void(const QVariant &)> Show;
    };

    void Bind(QWidget *control, const char *property, std::function<void(const QVariant &)> show);
    void WriteBound(const QByteArray &property, const QVariant &value);
    void ShowValues();

    QPointer<TChartStyleObject> m_object;
    QMetaObject::Connection m_followed;
    std::vector<TBinding> m_bindings;
};

// A caption and its field side by side in `grid`, at `row` from `column` on. The caption's label is
// the field's buddy, so that its mnemonic reaches the field.
void AddLabelledField(QGridLayout &grid, int row, int column, const QString &caption, QWidget *field);

} // namespace kyr
