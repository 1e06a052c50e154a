#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace kyr::test {

// What a message box showed when it was open.
struct SeenMessageBox
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QPoint position;
};

// Answers the modal message boxes that open while it lives, from inside their event loops: it
// notes what each box showed, then runs the answer on it (a click, a key). Boxes opened on top
// of an open one are answered too, so a test sees every box that was stacked.
class MessageBoxDriver
{
public:
    using Answer = std::function<void(QMessageBox &)>;

    explicit MessageBoxDriver(Answer answer = ClickButton(QMessageBox::Ok));

    const std::vector<SeenMessageBox> &Seen() const { return m_seen; }

    static Answer ClickButton(QMessageBox::StandardButton button);
    static Answer PressKey(Qt::Key key);

private:
    void AnswerOpenBox();

    Answer m_answer;
    QTimer m_poll;
    std::vector<QPointer<QMessageBox>> m_answered;
    std::vector<SeenMessageBox> m_seen;
};

} // namespace kyr::test
