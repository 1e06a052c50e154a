/*
 * A row of four tool buttons around a page label pages through a TCustomAxisPanel. Each button
 * calls GoTo with a target taken from the chart's current page or page count. GoTo sets the page,
 * Refresh re-enables the buttons from the new page and count, and OnPageChanged then tells the
 * owner. Because the chart is held in a QPointer, a deleted chart reads as null.
 */
#include "chart/print/page_navigator.h"

#include "chart/render/custom_axis_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace kyr {
namespace {

// A flat, auto-raised text button with a tooltip; the constructor's layout takes it over as a
// child.
QToolButton *NavigatorButton(const QString &text, const QString &tip)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TPageNavigator::TPageNavigator(QWidget *parent)
    : QWidget(parent)
    , m_first(NavigatorButton(QStringLiteral("|<"), QStringLiteral("First page")))
    , m_previous(NavigatorButton(QStringLiteral("<"), QStringLiteral("Previous page")))
    , m_next(NavigatorButton(QStringLiteral(">"), QStringLiteral("Next page")))
    , m_last(NavigatorButton(QStringLiteral(">|"), QStringLiteral("Last page")))
    , m_page(new QLabel)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_page, 1, Qt::AlignCenter);
    layout->addWidget(m_next);
    layout->addWidget(m_last);
    connect(m_first, &QToolButton::clicked, this, [this] { GoTo(1); });
    connect(m_previous, &QToolButton::clicked, this, [this] { GoTo(m_chart->Page() - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { GoTo(m_chart->Page() + 1); });
    connect(m_last, &QToolButton::clicked, this, [this] { GoTo(m_chart->PageCount()); });
    Refresh();
}

void TPageNavigator::SetChart(TCustomAxisPanel *chart)
{
    m_chart = chart;
    Refresh();
}

void TPageNavigator::GoTo(int page)
{
    if (!m_chart)
        return;
    m_chart->SetPage(page);
    Refresh();
    if (OnPageChanged)
        OnPageChanged();
}

void TPageNavigator::Refresh()
{
    // Buttons are enabled from the page alone: first and previous once past page 1, next and last
    // below the count. With no chart both values are 0 and all four are disabled; on page 3 of 3,
    // only first and previous are enabled.
    const int page = m_chart ? m_chart->Page() : 0;
    const int count = m_chart ? m_chart->PageCount() : 0;
    m_first->setEnabled(page > 1);
    m_previous->setEnabled(page > 1);
    m_next->setEnabled(page < count);
    m_last->setEnabled(page < count);
    m_page->setText(m_chart ? QStringLiteral("%1 of %2").arg(page).arg(count) : QString());
}

} // namespace kyr
