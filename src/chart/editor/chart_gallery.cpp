/*
 * Lets the user pick a series type or a function from miniature previews. Each registry page
 * becomes a TChartGalleryPanel inside a bottom-tabbed widget for one upper tab: "Series", plus
 * "Functions" only when adding a series. m_entries remembers which registry entries each panel
 * shows, in panel order. Every tab change or selection refreshes the Style combo through
 * ShowStyles, and Choice reads the shown panel's selected entry together with the chosen style.
 * ChooseFromGallery runs the dialog and returns that choice only when it was accepted.
 */
#include "chart/editor/chart_gallery.h"

#include "chart/editor/chart_gallery_panel.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/gallery_miniature.h"
#include "chart/editor/page_controls.h"
#include "chart/render/custom_chart.h"
#include "chart/series/chart_series.h"
#include "chart/types/series_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kyr {

namespace {

} // namespace

TChartGallery::TChartGallery(TCustomChart &chart, TGalleryPurpose purpose, QWidget *parent)
    : QDialog(parent)
    , m_chart(chart)
    , m_upper(new QTabWidget)
    , m_view3D(NewCheckBox(QStringLiteral("&3D")))
    , m_styles(new QComboBox)
{
    setObjectName(QStringLiteral("TeeGallery"));
    setWindowTitle(QStringLiteral("Gallery"));
    m_upper->setObjectName(QStringLiteral("TabPages"));
    m_upper->addTab(NewPages(int(TGalleryTab::Series)), QStringLiteral("Series"));
    if (purpose == TGalleryPurpose::AddSeries)
        m_upper->addTab(NewPages(int(TGalleryTab::Functions)), QStringLiteral("Functions"));
    connect(m_upper, &QTabWidget::currentChanged, this, &TChartGallery::ShowStyles);

    m_view3D->setChecked(chart.View3D());
    // The 3D box only redraws the previews here; the chart's own View3D is written in accept.
    connect(m_view3D, &QCheckBox::toggled, this, [this](bool on) {
        for (TChartGalleryPanel *panel : Panels())
            panel->SetView3D(on);
    });
    m_styles->setObjectName(QStringLiteral("CBSubStyle"));
    auto *styleLabel = new QLabel(QStringLiteral("&Style:"));
    styleLabel->setBuddy(m_styles);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_view3D);
    bottom->addWidget(styleLabel);
    bottom->addWidget(m_styles);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_upper, 1);
    layout->addLayout(bottom);
    ShowStyles();
}

QTabWidget *TChartGallery::NewPages(int upperTab)
{
    const TSeriesRegistry &registry = TSeriesRegistry::Instance();
    const auto tab = TGalleryTab(upperTab);
    auto *pages = new QTabWidget;
    pages->setTabPosition(QTabWidget::South);
    for (const QString &page : registry.Pages(tab)) {
        const QList<const TSeriesGalleryEntry *> entries = registry.Entries(tab, page);
        QList<TChartGalleryPanel::TItem> items;
        for (const TSeriesGalleryEntry *entry : entries)
            items.append({entry->GalleryName, [entry](TChart &miniature) { AddGallerySamples(miniature, *entry); }});
        auto *panel = new TChartGalleryPanel;
        // The entries list is kept in the same order as the items, so a panel's selected index is
        // also an index into this list.
        m_entries.insert(panel, entries);
        panel->SetItems(items, m_chart.View3D());
        connect(panel, &TChartGalleryPanel::Selected, this, &TChartGallery::ShowStyles);
        // Choosing an item accepts the dialog directly, through the same check as OK.
        connect(panel, &TChartGalleryPanel::Chosen, this, &TChartGallery::accept);
        pages->addTab(panel, page);
    }
    connect(pages, &QTabWidget::currentChanged, this, &TChartGallery::ShowStyles);
    return pages;
}

QList<TChartGalleryPanel *> TChartGallery::Panels() const
{
    return m_entries.keys();
}

TChartGalleryPanel *TChartGallery::ShownPanel() const
{
    const auto *pages = qobject_cast<QTabWidget *>(m_upper->currentWidget());
    return pages ? qobject_cast<TChartGalleryPanel *>(pages->currentWidget()) : nullptr;
}

TGalleryChoice TChartGallery::Choice() const
{
    TChartGalleryPanel *panel = ShownPanel();
    // No shown panel, or no selection in it, gives an empty choice.
    if (!panel || panel->SelectedIndex() < 0)
        return {};
    const int style = m_styles->currentIndex();
    // Style index 0 and an empty combo (-1) are both reported as -1, so only a later combo entry
    // counts as a chosen sub-style; index 2 is passed on as 2.
    return {m_entries.value(panel).value(panel->SelectedIndex()), style > 0 ? style : -1};
}

bool TChartGallery::SelectEntry(const TSeriesGalleryEntry &entry)
{
    for (TChartGalleryPanel *panel : Panels()) {
        const int index = m_entries.value(panel).indexOf(&entry);
        if (index < 0)
            continue;
        // The panel's parent is the tab widget's internal page stack, whose parent is the
        // bottom-tabbed widget itself.
        auto *pages = qobject_cast<QTabWidget *>(panel->parentWidget()->parentWidget());
        m_upper->setCurrentWidget(pages);
        pages->setCurrentWidget(panel);
        // Only the first panel that lists the entry is selected; the result is false when no panel
        // lists it.
        panel->Select(index);
        return true;
    }
    return false;
}

void TChartGallery::ShowStyles()
{
    m_styles->clear();
    const TGalleryChoice choice = Choice();
    if (choice.Entry && !choice.Entry->IsFunction())
        m_styles->addItems(choice.Entry->CreateSeries()->SubGalleryStyles());
    // With one style or none there is nothing to pick, so the combo is disabled.
    m_styles->setEnabled(m_styles->count() > 1);
}

void TChartGallery::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus moves to the shown panel after the base show event, so the keyboard starts on the
    // previews.
    if (TChartGalleryPanel *panel = ShownPanel())
        panel->setFocus();
}

void TChartGallery::accept()
{
    // OK without a selected entry leaves the dialog open.
    if (!Choice().Entry)
        return;
    // The 3D choice reaches the chart only on acceptance.
    WriteOrReport([this] { m_chart.SetView3D(m_view3D->isChecked()); });
    QDialog::accept();
}

std::optional<TGalleryChoice> ChooseFromGallery(QWidget *parent, TCustomChart &chart, TGalleryPurpose purpose,
                                                const TSeriesGalleryEntry *current)
{
    TChartGallery gallery(chart, purpose, parent);
    if (current)
        gallery.SelectEntry(*current);
    if (gallery.exec() != QDialog::Accepted)
        return std::nullopt;
    // Choice is read after exec, while the dialog and its widgets still exist.
    return gallery.Choice();
}

} // namespace kyr
