/*
 * Gives editor tests four helpers: a map of an object's published properties, keyed by path
 * through its QObject sub-objects, and a guard that collects error reports while it lives. A third
 * drives the next modal dialog from a polling timer and a fourth saves widget screenshots. The
 * timer starts before the dialog opens and keeps firing inside the dialog's own event loop, so it
 * can find the dialog and close it.
 */
#include "editor_test_support.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QMetaProperty>
#include <QTimer>

#include <gtest/gtest.h>

namespace kyr::test {
namespace {

// 10 ms polls, at most 500 of them: about five seconds before the test fails for want of a dialog.
constexpr int PollMilliseconds = 10;
constexpr int PollLimit = 500;

void CollectValues(const QObject &object, const QString &prefix, QVariantMap &values)
{
    const QMetaObject &meta = *object.metaObject();
    // Starting past QObject's own properties leaves out objectName. A property holding a QObject
    // pointer is walked in turn, its names joined with a dot, as in "Shadow.HorizSize".
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant value = property.read(&object);
        const QString path = prefix + QString::fromLatin1(property.name());
        if (property.metaType().flags().testFlag(QMetaType::PointerToQObject))
            CollectValues(*value.value<QObject *>(), path + u'.', values);
        else
            values.insert(path, value);
    }
}

} // namespace

QVariantMap PublishedValues(const QObject &object)
{
    QVariantMap values;
    CollectValues(object, QString(), values);
    return values;
}

EditorErrors::EditorErrors()
{
    // The destructor clears this handler, so reports never reach a destroyed collector.
    SetEditorErrorHandler([this](const QString &message) { Messages << message; });
}

EditorErrors::~EditorErrors()
{
    SetEditorErrorHandler({});
}

void WhenModalOpens(std::function<void(QWidget &dialog)> drive)
{
    auto *timer = new QTimer;
    // The count is shared so every run of the copied lambda sees the same counter.
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, polls, drive = std::move(drive)] {
        QWidget *dialog = QApplication::activeModalWidget();
        // Keeps polling until a dialog is active or the 500th poll has passed.
        if (!dialog && ++*polls < PollLimit)
            return;
        timer->stop();
        // The timer is deleted through the event loop, because it is still running its own timeout
        // when this line runs.
        timer->deleteLater();
        if (dialog)
            drive(*dialog);
        else
            ADD_FAILURE() << "no modal dialog opened";
    });
    timer->start(PollMilliseconds);
}

void ChooseColorWhenAsked(TColor color)
{
    WhenModalOpens([color](QWidget &dialog) {
        auto *chooser = qobject_cast<QColorDialog *>(&dialog);
        if (!chooser) {
            ADD_FAILURE() << "not the colour chooser: " << dialog.metaObject()->className();
            dialog.close();
            return;
        }
        chooser->setCurrentColor(ToQColor(color));
        chooser->accept();
    });
}

void SaveScreenshot(QWidget &widget, const QString &name)
{
    // An unset or empty variable turns screenshots off.
    const QString folder = qEnvironmentVariable("KYR_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace kyr::test
