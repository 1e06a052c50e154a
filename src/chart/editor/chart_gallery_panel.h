#pragma once

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

namespace kyr {

class TChart;

// A grid of miniature charts, one per item, of which one is chosen: a click or the arrow keys
// select a miniature, a double-click or Return chooses it (Chosen).
class TChartGalleryPanel : public QFrame
{
    Q_OBJECT

public:
    // Fills a miniature chart with the item's sample series.
    using TFill = std::function<void(TChart &chart)>;
    struct TItem
    {
        QString Caption;
        TFill Fill;
    };

    static constexpr int Columns = 4;
    static constexpr int MiniatureWidth = 100;
    static constexpr int MiniatureHeight = 80;

    explicit TChartGalleryPanel(QWidget *parent = nullptr);

    // Replaces the miniatures; the first one is selected.
    void SetItems(const QList<TItem> &items, bool view3D);
    // Switches the miniatures between flat and 3D.
    void SetView3D(bool view3D);
    int Count() const { return int(m_charts.size()); }
    TChart &ChartAt(int index) const { return *m_charts[index]; }
    // -1 when none is.
    int SelectedIndex() const { return m_selected; }
    void Select(int index);

signals:
    void Selected(int index);
    void Chosen(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<TChart *> m_charts;
    int m_selected = -1;
};

} // namespace kyr
