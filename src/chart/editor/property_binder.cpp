/*
 * Each Bind call records a binding (control, path function, show function) through Add, then
 * connects the control's change signal to Write. Write runs the guards, writes through
 * WritePublishedProperty with errors reported, and then Refresh reads every bound property back
 * into its control under a signal blocker, so showing a value never starts another write.
 * SetObject swaps the target, enables or disables every control and refreshes. Line edits go
 * through WriteEdit, which reads the text as the property's current type and, depending on that
 * type, writes it on each keystroke or only when editing finishes.
 */
#include "chart/editor/property_binder.h"

#include "chart/editor/editor_errors.h"
#include "chart/file/property_write.h"
#include "platform/format_settings.h"
#include "platform/general_number.h"
#include "platform/number_parse.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>

namespace kyr {

namespace {

TPropertyBinder::TPathFunction FixedPath(const char *path)
{
    return [path = QByteArray(path)] { return path; };
}

// Numbers in edits are written and read as the desktop's locale has them.
const FormatSettings &EditFormats()
{
    // Built once, on first use, from the system locale; a later change of locale is not picked up.
    static const FormatSettings formats = FormatSettings::FromSystemLocale();
    return formats;
}

QStringList LinesOf(const QPlainTextEdit &memo)
{
    const QString text = memo.toPlainText();
    // An empty text gives no lines; split would give one empty line.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// The edit's text as a value of the property's type; none when it does not read as one.
std::optional<QVariant> ReadEdit(const QString &text, QMetaType type)
{
    const QString trimmed = text.trimmed();
    switch (type.id()) {
    case QMetaType::Int: {
        int value = 0;
        // Any non-empty text must parse as an integer; otherwise there is no value, and the caller
        // undoes the edit.
        if (!trimmed.isEmpty() && !TryStrToInt(trimmed, value))
            return std::nullopt;
        return QVariant(value);
    }
    case QMetaType::Double: {
        double value = 0;
        // Unlike the Int case, an empty text is handed to the parser.
        if (!TryStrToFloat(trimmed, value, EditFormats()))
            return std::nullopt;
        return QVariant(value);
    }
    default:
        // Every other type gets the untrimmed text, so the spaces in a text property are kept.
        return QVariant(text);
    }
}

QString EditText(const QVariant &value)
{
    // Doubles use precision 15 and the locale's format, the same format ReadEdit parses.
    if (value.metaType().id() == QMetaType::Double)
        return FloatToStrGeneral(value.toDouble(), 15, EditFormats());
    return value.toString();
}

} // namespace

TPropertyBinder::TPropertyBinder(QObject *parent) : QObject(parent)
{
}

void TPropertyBinder::SetObject(QObject *object)
{
    m_object = object;
    // A binding whose control was deleted has a null QPointer and is skipped.
    for (const TBinding &binding : m_bindings)
        if (binding.Control)
            SetEnabled(*binding.Control, object != nullptr);
    Refresh();
}

void TPropertyBinder::SetEnabled(QObject &control, bool enabled)
{
    if (auto *group = qobject_cast<QButtonGroup *>(&control)) {
        for (QAbstractButton *button : group->buttons())
            button->setEnabled(enabled);
    } else if (auto *widget = qobject_cast<QWidget *>(&control)) {
        widget->setEnabled(enabled);
    }
}

void TPropertyBinder::Add(QObject *control, TPathFunction path, std::function<void(const QVariant &)> show)
{
    m_bindings.push_back({control, std::move(path), std::move(show)});
    // A new control takes on the current enabled state and shows the current value at once.
    SetEnabled(*control, m_object != nullptr);
    Refresh();
}

void TPropertyBinder::BindCheck(QAbstractButton *box, const char *path)
{
    Add(box, FixedPath(path), [box](const QVariant &value) { box->setChecked(value.toBool()); });
    connect(box, &QAbstractButton::toggled, this, [this, path](bool checked) { Write(path, checked); });
}

void TPropertyBinder::BindCheck(QAbstractButton *box, const char *path, int checkedValue, int uncheckedValue)
{
    Add(box, FixedPath(path),
        [box, checkedValue](const QVariant &value) { box->setChecked(value.toInt() == checkedValue); });
    connect(box, &QAbstractButton::toggled, this,
            [this, path, checkedValue, uncheckedValue](bool on) { Write(path, on ? checkedValue : uncheckedValue); });
}

void TPropertyBinder::BindSpin(QSpinBox *spin, const char *path)
{
    BindSpin(spin, FixedPath(path));
}

void TPropertyBinder::BindSpin(QSpinBox *spin, TPathFunction path)
{
    Add(spin, path, [spin](const QVariant &value) {
        // Setting the same value again would move the cursor of a spin box being typed into.
        if (spin->value() != value.toInt())
            spin->setValue(value.toInt());
    });
    // The path function is called at every write, so the property written follows whatever
    // settings it depends on at that moment.
    connect(spin, &QSpinBox::valueChanged, this, [this, path](int value) { Write(path(), value); });
}

void TPropertyBinder::BindCombo(QComboBox *combo, const char *path)
{
    Add(combo, FixedPath(path), [combo](const QVariant &value) { combo->setCurrentIndex(value.toInt()); });
    connect(combo, &QComboBox::currentIndexChanged, this, [this, path](int index) {
        // Index -1 comes from a cleared list and writes nothing.
        if (index >= 0)
            Write(path, index);
    });
}

void TPropertyBinder::BindRadio(QButtonGroup *group, const char *path)
{
    Add(group, FixedPath(path), [group](const QVariant &value) {
        // An id with no button leaves the group as it was.
        if (QAbstractButton *button = group->button(value.toInt()))
            button->setChecked(true);
    });
    // idToggled also fires for the button losing the check; only the button gaining it writes.
    connect(group, &QButtonGroup::idToggled, this, [this, path](int id, bool checked) {
        if (checked)
            Write(path, id);
    });
}

void TPropertyBinder::BindEdit(QLineEdit *edit, const char *path)
{
    const TPathFunction fixed = FixedPath(path);
    Add(edit, fixed, [edit](const QVariant &value) {
        // Setting only a text that differs keeps the cursor of an edit being typed in from
        // jumping.
        if (const QString text = EditText(value); edit->text() != text)
            edit->setText(text);
    });
    connect(edit, &QLineEdit::textEdited, this, [this, edit, fixed] { WriteEdit(*edit, fixed, false); });
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, fixed] { WriteEdit(*edit, fixed, true); });
}

void TPropertyBinder::WriteEdit(QLineEdit &edit, const TPathFunction &path, bool finished)
{
    if (!m_object)
        return;
    const QMetaType type = ReadPublishedProperty(*m_object, path().constData()).metaType();
    const bool isText = type.id() == QMetaType::QString;
    // textEdited (finished false) writes only text properties, and editingFinished (finished true)
    // writes only the others. For an Int property, typing "50" writes nothing until the edit is
    // left, and then 50 is written once.
    if (isText == finished)
        return;
    // A text that does not read as the type is replaced by the property's value through Refresh.
    if (const std::optional<QVariant> value = ReadEdit(edit.text(), type))
        Write(path(), *value);
    else
        Refresh();
}

void TPropertyBinder::BindLines(QPlainTextEdit *memo, const char *path)
{
    Add(memo, FixedPath(path), [memo](const QVariant &value) {
        if (LinesOf(*memo) != value.toStringList())
            memo->setPlainText(value.toStringList().join(u'\n'));
    });
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, path] {
        // Written only when the lines differ.
        if (m_object && ReadPublishedProperty(*m_object, path).toStringList() != LinesOf(*memo))
            Write(path, LinesOf(*memo));
    });
}

void TPropertyBinder::SetGuard(const char *path, TGuard guard)
{
    // Guards are kept in the order they were set, and several may share one path.
    m_guards.emplace_back(QByteArray(path), std::move(guard));
}

bool TPropertyBinder::Write(const QByteArray &path, const QVariant &value)
{
    if (!m_object)
        return false;
    std::optional<QString> refusal;
    // The first guard on the path that refuses supplies the message; the guards after it are not
    // called.
    for (const auto &[guarded, guard] : m_guards)
        if (guarded == path && !refusal)
            refusal = guard(value);
    if (refusal)
        ReportEditorError(*refusal);
    // A refusal skips the write entirely. WriteOrReport reports a failed write and returns false
    // for it.
    const bool written = !refusal && WriteOrReport([&] { WritePublishedProperty(*m_object, path.constData(), value); });
    // Refresh runs in every case: a refused or failed value is replaced in its control by the
    // property's value, and a write that changed other properties shows them as well.
    Refresh();
    if (written)
        emit Changed();
    return written;
}

void TPropertyBinder::Refresh()
{
    if (!m_object)
        return;
    for (const TBinding &binding : m_bindings) {
        if (!binding.Control)
            continue;
        // Blocking the control's signals keeps Show from starting a write. For a button group this
        // silences idToggled, which the group emits.
        const QSignalBlocker quiet(binding.Control.get());
        binding.Show(ReadPublishedProperty(*m_object, binding.Path().constData()));
    }
}

} // namespace kyr
