#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace kyr {

class TCustomAxisPanel;

// Buttons that page through a paged chart (first, previous, next, last) and the page shown.
class TPageNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit TPageNavigator(QWidget *parent = nullptr);

    // The chart paged through; null disables the buttons.
    void SetChart(TCustomAxisPanel *chart);
    // Called after every page change the buttons make.
    std::function<void()> OnPageChanged;

private:
    void GoTo(int page);
    void Refresh();

    QPointer<TCustomAxisPanel> m_chart;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_last;
    QLabel *m_page;
};

} // namespace kyr
