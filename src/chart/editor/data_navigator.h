#pragma once

#include <QWidget>

#include <array>

class QToolButton;

namespace kyr {

// The navigator bar of the data page: "First", "Prior", "Next", "Last", "Insert", "Delete",
// "Edit", "Post" and "Cancel" (the buttons' hints and object names), in this order.
class TDataNavigator : public QWidget
{
    Q_OBJECT

public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, ButtonCount };

    explicit TDataNavigator(QWidget *parent = nullptr);

    QToolButton *ButtonAt(Button button) const { return m_buttons[button]; }
    void SetEnabled(Button button, bool enabled);

signals:
    void Clicked(kyr::TDataNavigator::Button button);

private:
    std::array<QToolButton *, ButtonCount> m_buttons{};
};

} // namespace kyr
