/*
 * Builds the widgets of a series' "Format" tab: a hand-made editor for fast lines, one for lines,
 * and a generic one made from the Qt meta-properties a series class adds. Each editor owns a
 * TPropertyBinder, binds its controls to property paths (dotted, as in "Pointer.Style", to reach a
 * sub-object), and only after all bindings hands the binder the series through SetObject. Pens,
 * brushes, gradients, fonts and colours bypass the binder: their buttons are linked straight to
 * the object they edit.
 */
#include "chart/editor/series_format_editors.h"

#include "chart/editor/page_controls.h"
#include "chart/editor/pen_editor.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/style_buttons.h"
#include "chart/series/fast_line_series.h"
#include "chart/series/line_series.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSpinBox>

namespace kyr {

namespace {

// Bounds of the spin box given to every int property, so it runs from -100000 to 100000.
constexpr int NumberLimit = 100000;

// "DrawAllPoints" is shown as "Draw All Points".
QString CaptionOf(const char *propertyName)
{
    // The pattern matches the empty gap between a lowercase letter or digit and a capital, so
    // "HorizSize" becomes "Horiz Size"; a run of capitals is not split, so "XValues" stays as it
    // is.
    static const QRegularExpression wordStart(QStringLiteral("(?<=[a-z0-9])(?=[A-Z])"));
    return QString::fromLatin1(propertyName).replace(wordStart, QStringLiteral(" "));
}

// "psRectangle" is shown as "Rectangle".
QStringList ChoicesOf(const QMetaEnum &enumeration)
{
    // Only a leading run of lowercase letters is removed; a key that starts with a capital is kept
    // whole. Choice i is always the enumeration's i-th key, in declaration order.
    static const QRegularExpression prefix(QStringLiteral("^[a-z]+"));
    QStringList choices;
    for (int i = 0; i < enumeration.keyCount(); ++i)
        choices << QString::fromLatin1(enumeration.key(i)).remove(prefix);
    return choices;
}

// Adds the controls for the published properties of `object` from `firstProperty` on, reached
// from the series by `prefix`. Sub-objects that are no style object get a group of their own.
void AddPropertyControls(QFormLayout &form, TPropertyBinder &binder, QObject &object, int firstProperty,
                         const QByteArray &prefix)
{
    // Properties are tried in meta-object order. Read-only or non-stored ones are skipped, and so
    // are any whose type matches no branch below.
    const QMetaObject &meta = *object.metaObject();
    for (int i = firstProperty; i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!property.isWritable() || !property.isStored())
            continue;
        // The binder keeps a copy of the path.
        const QByteArray path = prefix + property.name();
        const QString caption = CaptionOf(property.name());
        const QMetaType type = property.metaType();
        // Bool is tested before the enum test and the enum test before Int, so an enumerated
        // property always gets a list, never a number box.
        if (type.id() == QMetaType::Bool) {
            QCheckBox *box = NewCheckBox(caption);
            binder.BindCheck(box, path.constData());
            form.addRow(box);
        } else if (property.isEnumType()) {
            QComboBox *choice = NewChoice(ChoicesOf(property.enumerator()));
            binder.BindCombo(choice, path.constData());
            AddRow(form, caption + u':', choice);
        } else if (type.id() == QMetaType::Int) {
            QSpinBox *spin = NewSpinBox(-NumberLimit, NumberLimit);
            binder.BindSpin(spin, path.constData());
            AddRow(form, caption + u':', spin);
        } else if (type.id() == QMetaType::Double || type.id() == QMetaType::QString) {
            auto *edit = new QLineEdit;
            binder.BindEdit(edit, path.constData());
            AddRow(form, caption + u':', edit);
        } else if (type == QMetaType::fromType<TColor>()) {
            auto *button = new TButtonColor(caption + QStringLiteral("..."));
            button->Link(&object, property.name());
            form.addRow(button);
        } else if (type.flags().testFlag(QMetaType::PointerToQObject)) {
            QObject *child = property.read(&object).value<QObject *>();
            if (auto *pen = qobject_cast<TChartPen *>(child)) {
                auto *button = new TButtonPen(caption + QStringLiteral("..."));
                button->Link(pen);
                form.addRow(button);
            } else if (auto *brush = qobject_cast<TChartBrush *>(child)) {
                auto *button = new TButtonBrush(caption + QStringLiteral("..."));
                button->Link(brush);
                form.addRow(button);
            } else if (auto *gradient = qobject_cast<TCustomChartGradient *>(child)) {
                auto *button = new TButtonGradient(caption + QStringLiteral("..."));
                button->Link(gradient);
                form.addRow(button);
            } else if (auto *font = qobject_cast<TChartFont *>(child)) {
                auto *button = new TButtonFont(caption + QStringLiteral("..."));
                button->Link(font);
                form.addRow(button);
            } else if (child && prefix.isEmpty()) {
                auto *group = new QGroupBox(caption);
                auto *inner = new QFormLayout(group);
                AddPropertyControls(*inner, binder, *child, QObject::staticMetaObject.propertyCount(), path + '.');
                form.addRow(group);
            }
        }
    }
}

} // namespace

// The pen editor works on LinePen directly, outside the binder; only "DrawAllPoints" goes through
// the binder.
TFastLineSeriesEditor::TFastLineSeriesEditor(TFastLineSeries &series, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TFastLineSeriesEditor"));
    auto *pen = new TPenEditor;
    pen->SetPen(series.LinePen());
    auto *binder = new TPropertyBinder(this);
    QCheckBox *drawAll = NewCheckBox(QStringLiteral("Draw &All"));
    binder->BindCheck(drawAll, "DrawAllPoints");
    binder->SetObject(&series);
    QBoxLayout &column = NewColumn(*this);
    column.addWidget(pen);
    column.addWidget(drawAll);
}

// The line group binds Stairs and InvertedStairs on the series; the point group binds through the
// dotted "Pointer." paths to the series' pointer sub-object.
TLineSeriesEditor::TLineSeriesEditor(TCustomSeries &series, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TLineSeriesEditor"));
    auto *binder = new TPropertyBinder(this);
    auto *line = new QGroupBox(QStringLiteral("Line"));
    auto *lineColumn = new QVBoxLayout(line);
    auto *pen = new TPenEditor;
    pen->SetPen(series.LinePen());
    lineColumn->addWidget(pen);
    auto *stairs = NewCheckBox(QStringLiteral("&Stairs"));
    binder->BindCheck(stairs, "Stairs");
    lineColumn->addWidget(stairs);
    auto *inverted = NewCheckBox(QStringLiteral("&Inverted"));
    binder->BindCheck(inverted, "InvertedStairs");
    lineColumn->addWidget(inverted);

    auto *point = new QGroupBox(QStringLiteral("Point"));
    auto *pointForm = new QFormLayout(point);
    auto *visible = NewCheckBox(QStringLiteral("V&isible"));
    binder->BindCheck(visible, "Pointer.Visible");
    pointForm->addRow(visible);
    // The style list is built from TSeriesPointerStyle's keys, so its entries follow that
    // enumeration's order.
    QComboBox *style = NewChoice(ChoicesOf(QMetaEnum::fromType<TSeriesPointerStyle>()));
    binder->BindCombo(style, "Pointer.Style");
    AddRow(*pointForm, QStringLiteral("St&yle:"), style);
    // Marker width and height are limited to 1..100.
    QSpinBox *width = NewSpinBox(1, 100);
    binder->BindSpin(width, "Pointer.HorizSize");
    AddRow(*pointForm, QStringLiteral("W&idth:"), width);
    QSpinBox *height = NewSpinBox(1, 100);
    binder->BindSpin(height, "Pointer.VertSize");
    AddRow(*pointForm, QStringLiteral("&Height:"), height);
    auto *border = new TButtonPen(QStringLiteral("B&order..."));
    // The border button is linked to the pointer's pen as it is while the editor is built.
    border->Link(series.Pointer()->Pen());
    pointForm->addRow(border);
    binder->SetObject(&series);

    auto *row = new QHBoxLayout(this);
    row->addWidget(line);
    // The point group is aligned to the top instead of stretching to the height of the line group.
    row->addWidget(point, 0, Qt::AlignTop);
}

TSeriesPropertyEditor::TSeriesPropertyEditor(TChartSeries &series, QWidget *parent)
    : QWidget(parent)
    , m_binder(new TPropertyBinder(this))
{
    // The object name is the last "::" section of the class name plus "Editor", so a class
    // "kyr::TAreaSeries" gives "TAreaSeriesEditor".
    setObjectName(QString::fromLatin1(series.metaObject()->className()).section(u':', -1) + QStringLiteral("Editor"));
    auto *form = new QFormLayout(this);
    // Starting at TChartSeries' property count shows only the properties a subclass declares; the
    // empty prefix lets its top-level sub-objects get groups.
    AddPropertyControls(*form, *m_binder, series, TChartSeries::staticMetaObject.propertyCount(), {});
    m_binder->SetObject(&series);
}

} // namespace kyr
