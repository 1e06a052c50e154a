#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace kyr {

// Keeps editor controls in step with the published properties of one object. A property is named
// by its path from the bound object ("Zoom.Allow", "Symbol.Width"), or by a function giving the
// path when it depends on other settings. Each control writes its property at once; afterwards
// (also after a refusal) every control shows the object's values again, so a property that
// changes others shows them. Binding an object enables the controls, binding none disables them.
class TPropertyBinder : public QObject
{
    Q_OBJECT

public:
    using TPathFunction = std::function<QByteArray()>;
    // Answers why a value may not be written, or nothing when it may.
    using TGuard = std::function<std::optional<QString>(const QVariant &value)>;

    explicit TPropertyBinder(QObject *parent = nullptr);

    // The object whose properties the controls edit; null disables the controls, anything else
    // enables them.
    void SetObject(QObject *object);
    QObject *Object() const { return m_object; }

    // A check box or radio button on a Boolean property.
    void BindCheck(QAbstractButton *box, const char *path);
    // A check box that writes one of two values of an enumeration property.
    void BindCheck(QAbstractButton *box, const char *path, int checkedValue, int uncheckedValue);
    void BindSpin(QSpinBox *spin, const char *path);
    void BindSpin(QSpinBox *spin, TPathFunction path);
    // Item i of the list stands for the enumeration value i.
    void BindCombo(QComboBox *combo, const char *path);
    // The checked button's id is the enumeration value.
    void BindRadio(QButtonGroup *group, const char *path);
    // A text property is written as it is typed. An integer (an empty edit is 0) or a number is
    // written when the edit is left or Return is pressed, so that the figures typed on the way to
    // a value (a 5 on the way to 50) are not taken, or refused, first; a text that is no number
    // is undone.
    void BindEdit(QLineEdit *edit, const char *path);
    // A list of lines, one per line of the text.
    void BindLines(QPlainTextEdit *memo, const char *path);

    // Checks every value before it is written to the property at `path`.
    void SetGuard(const char *path, TGuard guard);

    // Writes to the bound object as a control does; false when nothing is bound or the value was refused.
    bool Write(const QByteArray &path, const QVariant &value);
    // Shows the bound object's values in every control, without writing anything.
    void Refresh();

signals:
    // After every value written.
    void Changed();

private:
    struct TBinding
    {
        // The control, or the button group, that edits the property.
        QPointer<QObject> Control;
        TPathFunction Path;
        std::function<void(const QVariant &)> Show;
    };

    void Add(QObject *control, TPathFunction path, std::function<void(const QVariant &)> show);
    void SetEnabled(QObject &control, bool enabled);
    void WriteEdit(QLineEdit &edit, const TPathFunction &path, bool finished);

    QPointer<QObject> m_object;
    std::vector<TBinding> m_bindings;
    std::vector<std::pair<QByteArray, TGuard>> m_guards;
};

} // namespace kyr
