#pragma once

#include "chart/canvas/color.h"
#include "chart/editor/editor_errors.h"

#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include <functional>

namespace kyr::test {

// Collects what the editors report instead of showing message boxes, while it lives.
class EditorErrors
{
public:
    EditorErrors();
    ~EditorErrors();
    EditorErrors(const EditorErrors &) = delete;
    EditorErrors &operator=(const EditorErrors &) = delete;

    QStringList Messages;
};

// Runs `drive` on the next modal dialog as soon as it is open; call it right before the code that
// opens the dialog. `drive` must close the dialog. Without a dialog within a few seconds the test fails.
void WhenModalOpens(std::function<void(QWidget &dialog)> drive);

// The next modal dialog is the colour chooser: it takes `color` and closes with OK.
void ChooseColorWhenAsked(TColor color);

// Every published property of `object` and of its owned sub-objects, by path ("Shadow.HorizSize").
QVariantMap PublishedValues(const QObject &object);

// Saves a picture of `widget` as <name>.png into the folder KYR_SCREENSHOT_DIR names, if it does.
void SaveScreenshot(QWidget &widget, const QString &name);

} // namespace kyr::test
