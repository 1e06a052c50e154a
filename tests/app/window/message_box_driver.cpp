/*
 * Polls every 5 ms for the active modal widget, from a timer started in the constructor, so it
 * acts while a box's own event loop runs. When that widget is a visible message box not answered
 * before, it records what the box shows and then runs the chosen answer on it.
 */
#include "message_box_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

namespace kyr::test {

MessageBoxDriver::MessageBoxDriver(Answer answer) : m_answer(std::move(answer))
{
    QObject::connect(&m_poll, &QTimer::timeout, [this] { AnswerOpenBox(); });
    m_poll.start(5);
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
    // Answered boxes are kept as QPointer, so a box still open after its answer is skipped on
    // later polls rather than recorded twice.
    if (!box || !box->isVisible() || std::find(m_answered.begin(), m_answered.end(), box) != m_answered.end())
        return;
    m_answered.emplace_back(box);
    m_seen.push_back(SeenMessageBox{box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                                    box->standardButton(box->defaultButton()), box->standardButton(box->escapeButton()),
                                    box->pos()});
    m_answer(*box);
}

} // namespace kyr::test
