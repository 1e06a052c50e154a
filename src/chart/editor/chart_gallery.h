#pragma once

#include <QDialog>
#include <QHash>
#include <QList>

#include <optional>

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace kyr {

class TChartGalleryPanel;
class TCustomChart;
struct TSeriesGalleryEntry;

// What the gallery was asked for: a series to add (series types and functions) or a new type for
// series (series types only, no "Functions" tab).
enum class TGalleryPurpose { AddSeries, ChangeType };

// The user's choice in the gallery: a registered entry and one of its type's sub-styles.
struct TGalleryChoice
{
    const TSeriesGalleryEntry *Entry = nullptr;
    // -1 for the type's first ("Normal") style, which is no sub-style at all.
    int SubStyle = -1;
};

// The series gallery: upper tabs "Series" and "Functions", lower tabs one per gallery page
// ("Standard" first), each a panel of miniature charts, one per registered entry of the page; the
// chosen type's sub-styles below; the "&3D" box, which starts as the chart's View3D and is written
// back to the chart on OK. A double-click on a miniature or OK chooses.
class TChartGallery : public QDialog
{
    Q_OBJECT

public:
    TChartGallery(TCustomChart &chart, TGalleryPurpose purpose, QWidget *parent = nullptr);

    // The entry of the selected miniature on the shown page, with the chosen sub-style.
    TGalleryChoice Choice() const;
    // The panels, one per page of each upper tab.
    QList<TChartGalleryPanel *> Panels() const;
    // Selects the miniature of an entry (showing its tab and page); false when it is not offered.
    bool SelectEntry(const TSeriesGalleryEntry &entry);

    void accept() override;

protected:
    // The keyboard starts on the miniatures.
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *NewPages(int upperTab);
    TChartGalleryPanel *ShownPanel() const;
    void ShowStyles();

    TCustomChart &m_chart;
    QTabWidget *m_upper;
    QCheckBox *m_view3D;
    QComboBox *m_styles;
    // The entries each panel shows, in the order of its miniatures.
    QHash<TChartGalleryPanel *, QList<const TSeriesGalleryEntry *>> m_entries;
};

// Runs the gallery modally, on the miniature of `current` when given; nothing when cancelled.
std::optional<TGalleryChoice> ChooseFromGallery(QWidget *parent, TCustomChart &chart, TGalleryPurpose purpose,
                                                const TSeriesGalleryEntry *current = nullptr);

} // namespace kyr
