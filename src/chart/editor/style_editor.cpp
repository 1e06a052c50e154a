/*
 * Keeps a set of controls in step with the published properties of one followed style object. Each
 * Bind* call records how to show a property in its control. It also connects the control's own
 * signal, so a user edit runs through WriteBound and Write. Write reports a refused write, then
 * ShowValues reads every bound property back with the control's signals blocked, and finally lets
 * the subclass show its unbound controls. Following another object first drops the connection to
 * the previous object's Changed signal.
 */
#include "chart/editor/style_editor.h"

#include "chart/editor/editor_errors.h"
#include "chart/file/property_write.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace kyr {

TStyleEditor::TStyleEditor(QWidget *parent) : QWidget(parent)
{
}

void TStyleEditor::Follow(TChartStyleObject *object)
{
    // Without this, a previously followed object would keep calling ShowValues on each of its
    // changes.
    disconnect(m_followed);
    m_object = object;
    if (object)
        m_followed = connect(object, &TChartStyleObject::Changed, this, &TStyleEditor::ShowValues);
    ShowValues();
}

void TStyleEditor::BindCheck(QAbstractButton *box, const char *property)
{
    Bind(box, property, [box](const QVariant &value) { box->setChecked(value.toBool()); });
    connect(box, &QAbstractButton::toggled, this,
            [this, name = QByteArray(property)](bool checked) { WriteBound(name, checked); });
}

void TStyleEditor::BindSpin(QSpinBox *spin, const char *property)
{
    Bind(spin, property, [spin](const QVariant &value) {
        // Setting the same value again would move the cursor of a spin box being typed into; one
        // not in use is set always, as a new spin box shows no text until it is.
        if (spin->value() != value.toInt() || !spin->hasFocus())
            spin->setValue(value.toInt());
    });
    connect(spin, &QSpinBox::valueChanged, this,
            [this, name = QByteArray(property)](int value) { WriteBound(name, value); });
}

void TStyleEditor::BindCombo(QComboBox *combo, const char *property)
{
    Bind(combo, property, [combo](const QVariant &value) { combo->setCurrentIndex(value.toInt()); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this, name = QByteArray(property)](int index) {
        // currentIndexChanged passes -1 when the list is cleared or has no selection; that is no
        // enumeration value, so nothing is written.
        if (index >= 0)
            WriteBound(name, index);
    });
}

bool TStyleEditor::Write(const std::function<void()> &write)
{
    // With no followed object nothing runs and Changed is not emitted. The values are still shown
    // again, so after a refused write the controls go back to what the object holds.
    const bool written = m_object && WriteOrReport(write);
    ShowValues();
    if (written)
        emit Changed();
    return written;
}

void TStyleEditor::Bind(QWidget *control, const char *property, std::function<void(const QVariant &)> show)
{
    m_bindings.push_back({control, property, std::move(show)});
}

void TStyleEditor::WriteBound(const QByteArray &property, const QVariant &value)
{
    Write([&] { WritePublishedProperty(*m_object, property.constData(), value); });
}

void TStyleEditor::ShowValues()
{
    for (const TBinding &binding : m_bindings) {
        binding.Control->setEnabled(m_object != nullptr);
        if (!m_object)
            continue;
        // Without the blocker, Show would fire toggled or valueChanged and write the value it just
        // read straight back to the object.
        const QSignalBlocker blocker(binding.Control);
        binding.Show(ReadPublishedProperty(*m_object, binding.Property.constData()));
    }
    ShowUnboundControls();
}

void AddLabelledField(QGridLayout &grid, int row, int column, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, grid.parentWidget());
    label->setBuddy(field);
    grid.addWidget(label, row, column);
    grid.addWidget(field, row, column + 1);
}

} // namespace kyr
