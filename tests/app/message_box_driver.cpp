/*
 * Answers modal message boxes during tests. A 5 ms timer checks the active modal widget and
 * records each visible QMessageBox once, with its texts, icon, buttons and position. It then
 * applies the chosen answer: a click on a standard button, or a key sent to the focused control.
 */
#include "message_box_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

namespace kyr::test {

MessageBoxDriver::MessageBoxDriver(Answer answer)
    : answer_(std::move(answer))
{
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
    poll_.start(5);
}

MessageBoxDriver::Answer MessageBoxDriver::ClickButton(QMessageBox::StandardButton button)
{
    return [button](QMessageBox &box) { box.button(button)->click(); };
}

MessageBoxDriver::Answer MessageBoxDriver::PressKey(Qt::Key key)
{
    return [key](QMessageBox &box) {
        QWidget *target = box.focusWidget() ? box.focusWidget() : &box;
        QTest::keyClick(target, key);
    };
}

void MessageBoxDriver::AnswerOpenBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box stays open across polls until the answer takes effect, so the list of answered boxes
    // keeps it from being recorded and answered twice.
    if (!box || !box->isVisible() || std::find(answered_.begin(), answered_.end(), box) != answered_.end())
        return;
    answered_.emplace_back(box);
    seen_.push_back(SeenMessageBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                                   box->standardButton(box->defaultButton()),
                                   box->standardButton(box->escapeButton()), box->pos()});
    answer_(*box);
}

} // namespace kyr::test
