/*
 * Builds a grid of fixed-size miniature charts from a list of captioned fill callbacks and keeps
 * track of which one is selected. SetItems rebuilds the grid and selects the first miniature.
 * Select recolours the old and the new miniature and emits Selected. The panel filters the mouse
 * events of every miniature: a press selects, a double-click selects and emits Chosen, and moves,
 * releases and wheel turns are swallowed. Arrow keys move the selection through the grid, and
 * Return or Enter emits Chosen.
 */
#include "chart/editor/chart_gallery_panel.h"

#include "chart/editor/gallery_miniature.h"
#include "chart/render/chart.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>

namespace kyr {

namespace {

// The selected miniature's panel colour.
constexpr TColor SelectedColor = 0xFFE0C0;

} // namespace

TChartGalleryPanel::TChartGalleryPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ChartGalleryPanel"));
    // StrongFocus lets the panel take focus by Tab and by click, which keyPressEvent needs to
    // receive the arrow keys and Return.
    setFocusPolicy(Qt::StrongFocus);
    auto *grid = new QGridLayout(this);
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);
}

void TChartGalleryPanel::SetItems(const QList<TItem> &items, bool view3D)
{
    // The old miniatures are deleted before anything else, and the selection is reset, so that
    // Select never recolours a deleted chart.
    qDeleteAll(m_charts);
    m_charts.clear();
    m_selected = -1;
    // The cast relies on the constructor having installed a QGridLayout on this panel.
    auto &grid = static_cast<QGridLayout &>(*layout());
    for (int i = 0; i < items.size(); ++i) {
        auto *chart = new TChart(this);
        chart->setObjectName(items[i].Caption);
        chart->setFixedSize(MiniatureWidth, MiniatureHeight);
        // The panel takes the mouse: a miniature neither zooms nor scrolls.
        chart->installEventFilter(this);
        PrepareMiniature(*chart, items[i].Caption, view3D);
        items[i].Fill(*chart);
        // The placement is row by row: with Columns at 4, item 5 goes to row 1, column 1.
        grid.addWidget(chart, i / Columns, i % Columns);
        m_charts << chart;
    }
    // With no items this does nothing, and SelectedIndex stays -1.
    Select(0);
}

void TChartGalleryPanel::SetView3D(bool view3D)
{
    for (TChart *chart : m_charts)
        chart->SetView3D(view3D);
}

void TChartGalleryPanel::Select(int index)
{
    // Steps that leave the list are ignored; for example, Up from index 2 asks for -2 and changes
    // nothing.
    if (index < 0 || index >= m_charts.size())
        return;
    if (m_selected >= 0)
        m_charts[m_selected]->SetColor(clBtnFace);
    m_selected = index;
    m_charts[index]->SetColor(SelectedColor);
    emit Selected(index);
}

bool TChartGalleryPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only the pointer value is compared, so any object that is not one of the miniatures gets -1
    // and goes to QFrame.
    const int index = m_charts.indexOf(static_cast<TChart *>(watched));
    if (index < 0)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Select(index);
        return true;
    case QEvent::MouseButtonDblClick:
        Select(index);
        emit Chosen(index);
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        return true;
    default:
        // Paint, resize and other events still reach the miniature.
        return false;
    }
}

void TChartGalleryPanel::keyPressEvent(QKeyEvent *event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -Columns;
        break;
    case Qt::Key_Down:
        step = Columns;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selected >= 0)
            emit Chosen(m_selected);
        return;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    // The indexes run row by row, so Right from the last column moves to the first miniature of
    // the next row; Left from 0 gives -1 and is ignored.
    Select(m_selected + step);
}

} // namespace kyr
