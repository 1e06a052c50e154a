/*
 * Builds the chart editor dialog's two levels of tabs and makes each page's form only when it is
 * first needed. BuildPages records every tab as a Page: its enum value, the tab widget that owns
 * it, its sheet, and later its form. The first showEvent runs PrepareToShow, which hides pages
 * that are unwanted or have nothing to fill them, sizes and places the dialog, picks the starting
 * tab and creates the forms of the current main page and sub-page. After that, each currentChanged
 * signal and each PageForm call go through CreateFormOf, which asks a factory for a form once and
 * splices it into the Tab order.
 */
#include "chart/editor/chart_edit_form.h"

#include "chart/editor/chart_sub_pages.h"
#include "chart/editor/dialog_button.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/editor_page_registry.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/user_guide.h"
#include "chart/render/custom_chart.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kyr {

namespace {

// The band below the pages that holds the two buttons.
constexpr int ButtonBand = 33;

// A page form made while the dialog is up joins the Tab order right after its page tabs, instead of
// at the end of the dialog.
void FollowInTabOrder(QWidget &tabs, QWidget &form)
{
    // Walks the whole focus chain once round, from the form back to itself, keeping only the
    // form's descendants that accept Tab focus, in their existing chain order.
    QList<QWidget *> controls;
    for (QWidget *widget = form.nextInFocusChain(); widget != &form; widget = widget->nextInFocusChain())
        if (form.isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            controls << widget;
    // Chaining each control after the previous one, starting at the tab widget, moves the form's
    // controls as a block right behind the tabs; for controls A, B and C the order becomes tabs,
    // A, B, C.
    QWidget *previous = &tabs;
    for (QWidget *control : controls) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

// The page a tab of the "Series" family opens.
constexpr TChartEditorTab PageOf(TChartEditorTab tab)
{
    // The "Series General" and "Series Marks" tabs have no sheet of their own, so ShowTab and
    // PageForm look them up as the "Series" main page.
    return tab == cetSeriesGeneral || tab == cetSeriesMarks ? cetAllSeries : tab;
}

} // namespace

TChartEditForm::TChartEditForm(TCustomChart &chart, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_chart(&chart)
{
    setObjectName(QStringLiteral("ChartEditForm"));
    setModal(true);
    // The dialog is written in the font of the window it is opened from.
    setAttribute(Qt::WA_WindowPropagation);
    // The pages are built before the buttons, but their geometry is set only later, in
    // PrepareToShow.
    BuildPages();

    m_help = new QPushButton(QStringLiteral("&Help..."), this);
    m_help->setObjectName(QStringLiteral("BHelp"));
    // Off, so that Enter keeps triggering Close even while Help has the focus.
    m_help->setAutoDefault(false);
    connect(m_help, &QPushButton::clicked, this, [] {
        if (!OpenUserGuide())
            ReportEditorError(QStringLiteral("The user guide %1 could not be opened").arg(UserGuidePath()));
    });
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("BClose"));
    m_close->setDefault(true);
    // Close ends the dialog through reject, the same path as the window's close button and Escape.
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

TChartEditForm::~TChartEditForm() = default;

void TChartEditForm::BuildPages()
{
    m_mainPages = new QTabWidget(this);
    m_mainPages->setObjectName(QStringLiteral("MainPage"));
    // The "Chart" main page is a plain sheet holding the sub-page tab widget. It gets no Page
    // entry and is always index 0 of m_mainPages, which ShowTab and CurrentTab rely on.
    auto *chartSheet = new QWidget;
    chartSheet->setObjectName(QStringLiteral("TabChart"));
    m_mainPages->addTab(chartSheet, QStringLiteral("Chart"));
    m_subPages = new QTabWidget(chartSheet);
    m_subPages->setObjectName(QStringLiteral("SubPage"));
    auto *chartLayout = new QVBoxLayout(chartSheet);
    chartLayout->setContentsMargins(2, 2, 2, 2);
    chartLayout->addWidget(m_subPages);

    // The order of these calls fixes the order of m_pages, which Find and CurrentTab search from
    // first to last.
    AddPage(*m_subPages, cetMain, QStringLiteral("Series"));
    AddPage(*m_subPages, cetGeneral, QStringLiteral("General"));
    AddPage(*m_subPages, cetAxis, QStringLiteral("Axis"));
    AddPage(*m_subPages, cetTitles, QStringLiteral("Titles"));
    AddPage(*m_subPages, cetLegend, QStringLiteral("Legend"));
    AddPage(*m_subPages, cetPanel, QStringLiteral("Panel"));
    AddPage(*m_subPages, cetPaging, QStringLiteral("Paging"));
    AddPage(*m_subPages, cetWalls, QStringLiteral("Walls"));
    AddPage(*m_subPages, cet3D, QStringLiteral("3D"));
    AddPage(*m_mainPages, cetAllSeries, QStringLiteral("Series"));
    AddPage(*m_mainPages, cetSeriesData, QStringLiteral("Data"));
    AddPage(*m_mainPages, cetTools, QStringLiteral("Tools"));
    AddPage(*m_mainPages, cetExport, QStringLiteral("Export"));
    AddPage(*m_mainPages, cetPrintPreview, QStringLiteral("Print"));

    // Switching tabs in either widget makes that page's form on demand; the lambda captures which
    // widget changed, so the index is resolved against that widget.
    for (QTabWidget *owner : {m_mainPages, m_subPages})
        connect(owner, &QTabWidget::currentChanged, this, [this, owner](int index) { CreateFormOf(*owner, index); });
}

void TChartEditForm::AddPage(QTabWidget &owner, TChartEditorTab tab, const QString &caption)
{
    auto *sheet = new QWidget;
    // The object name is the caption without spaces, so "Print" gives "TabPrint".
    sheet->setObjectName(QStringLiteral("Tab") + QString(caption).remove(u' '));
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    owner.addTab(sheet, caption);
    m_pages.push_back(Page{tab, &owner, sheet});
}

void TChartEditForm::SetOptions(TChartEditorOptions options)
{
    m_options = options;
    m_help->setVisible(options.Contains(ceHelp));
}

void TChartEditForm::showEvent(QShowEvent *event)
{
    // Preparation runs only on the first show, so the title, hidden tabs and default tab set
    // between construction and exec are all applied; later shows keep the layout.
    if (!m_prepared) {
        m_prepared = true;
        PrepareToShow();
    }
    QDialog::showEvent(event);
}

void TChartEditForm::PrepareToShow()
{
    // An empty title becomes "Editing " plus the chart's object name. The chart pointer may
    // already be null here, in which case only "Editing " is used.
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Editing %1").arg(m_chart ? m_chart->objectName() : QString()));

    // Only the width scales with the screen's logical DPI: at 144 dpi it is 414 × 144 / 96 = 621
    // pixels, while the height stays 320. Without a screen, 96 dpi is assumed, which gives the
    // design width.
    const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
    int width = qRound(DesignWidth * dpi / 96.0);
    int height = DesignHeight;
    // Tabs are hidden before the size and the default tab are worked out, since SelectDefaultTab
    // only picks visible tabs.
    HidePages();
    if (m_hideTabs.Contains(cetAllSeries)) {
        // With the "Series" main page hidden, the sub-page widget is lifted out of the "Chart"
        // sheet onto the dialog itself and the main tabs vanish. The dialog then shrinks, to 404 ×
        // 294 at 96 dpi.
        ShowOnlySubPages();
        width -= SubPagesOnlyShrinkWidth;
        height -= SubPagesOnlyShrinkHeight;
    }
    setFixedSize(width, height);
    QWidget *pages = m_hideTabs.Contains(cetAllSeries) ? static_cast<QWidget *>(m_subPages) : m_mainPages;
    // The page widget fills everything except the bottom band of ButtonBand pixels.
    pages->setGeometry(0, 0, width, height - ButtonBand);
    // The buttons are centred vertically in that band. With a height of 320 and a button 25 pixels
    // high, the top is 287 + (33 − 25) / 2 = 291.
    const int buttonTop = height - ButtonBand + (ButtonBand - DialogButtonSize.height()) / 2;
    m_help->setGeometry(QRect(QPoint(4, buttonTop), DialogButtonSize));
    m_close->setGeometry(QRect(QPoint(width - 4 - DialogButtonSize.width(), buttonTop), DialogButtonSize));

    SelectDefaultTab();
    // Both forms are created here explicitly, because currentChanged fires only when the index
    // actually changes, and a page left at index 0 never fires it.
    CreateFormOf(*m_mainPages, m_mainPages->currentIndex());
    CreateFormOf(*m_subPages, m_subPages->currentIndex());
    // The keyboard starts on the page tabs, where the arrow keys go from page to page.
    const bool onChartPages = m_hideTabs.Contains(cetAllSeries) || m_mainPages->currentIndex() == 0;
    (onChartPages ? m_subPages : m_mainPages)->setFocus();
    CentreOnScreen();
}

bool TChartEditForm::PageHasForm(TChartEditorTab tab) const
{
    // Every sub-page from General to 3D has a built-in form; every other page, cetMain included,
    // needs a factory registered for its tab.
    return (tab >= cetGeneral && tab <= cet3D) || bool(RegisteredEditorPage(tab));
}

void TChartEditForm::HidePages()
{
    for (const Page &page : m_pages) {
        const bool hidden = m_hideTabs.Contains(page.Tab) || !PageHasForm(page.Tab);
        page.Owner->setTabVisible(page.Owner->indexOf(page.Sheet), !hidden);
    }
}

void TChartEditForm::ShowOnlySubPages()
{
    // Reparenting hides a widget in Qt, hence the explicit show that follows.
    m_subPages->setParent(this);
    m_subPages->show();
    m_mainPages->hide();
}

TChartEditForm::Page *TChartEditForm::Find(TChartEditorTab tab)
{
    const auto found
        = std::find_if(m_pages.begin(), m_pages.end(), [tab](const Page &page) { return page.Tab == tab; });
    // Returns the first match, or null for a tab without a sheet, such as cetSeriesGeneral.
    return found == m_pages.end() ? nullptr : &*found;
}

const TChartEditForm::Page *TChartEditForm::Find(TChartEditorTab tab) const
{
    return const_cast<TChartEditForm *>(this)->Find(tab);
}

bool TChartEditForm::IsVisible(const Page &page) const
{
    return page.Owner->isTabVisible(page.Owner->indexOf(page.Sheet));
}

void TChartEditForm::SelectDefaultTab()
{
    if (ShowTab(m_defaultTab))
        return;
    // A hidden chart sub-page gives way to the next shown one after it, else to the nearest shown
    // one before it; a hidden main page to the first shown chart sub-page.
    const bool subPage = m_defaultTab <= cet3D;
    // A hidden default of cetLegend tries cetPanel up to cet3D, then cetTitles down to cetMain. A
    // main-page default such as cetTools scans cetMain to cet3D and then skips the second loop,
    // whose start of -1 is already below cetMain.
    for (int tab = subPage ? m_defaultTab + 1 : cetMain; tab <= cet3D; ++tab)
        if (ShowTab(TChartEditorTab(tab)))
            return;
    for (int tab = subPage ? m_defaultTab - 1 : -1; tab >= cetMain; --tab)
        if (ShowTab(TChartEditorTab(tab)))
            return;
}

bool TChartEditForm::ShowTab(TChartEditorTab tab)
{
    const Page *page = Find(PageOf(tab));
    if (!page || !IsVisible(*page))
        return false;
    // A sub-page is only on screen when the "Chart" main page (index 0) is current too.
    if (page->Owner == m_subPages) {
        m_mainPages->setCurrentIndex(0);
        m_subPages->setCurrentWidget(page->Sheet);
    } else {
        // A main page cannot be shown while the main tab widget itself is hidden.
        if (m_hideTabs.Contains(cetAllSeries))
            return false;
        m_mainPages->setCurrentWidget(page->Sheet);
    }
    return true;
}

TChartEditorTab TChartEditForm::CurrentTab() const
{
    const QWidget *sheet = m_mainPages->currentIndex() == 0 || m_hideTabs.Contains(cetAllSeries)
        ? m_subPages->currentWidget()
        : m_mainPages->currentWidget();
    for (const Page &page : m_pages)
        if (page.Sheet == sheet)
            return page.Tab;
    // cetMain is the fallback when the current sheet matches no page.
    return cetMain;
}

QWidget *TChartEditForm::PageForm(TChartEditorTab tab)
{
    Page *page = Find(PageOf(tab));
    if (!page)
        return nullptr;
    // Goes through the same on-demand path as a tab switch, so a form asked for before its tab is
    // shown is built now and reused later.
    CreateFormOf(*page->Owner, page->Owner->indexOf(page->Sheet));
    return page->Form;
}

void TChartEditForm::CreateFormOf(QTabWidget &owner, int index)
{
    QWidget *sheet = owner.widget(index);
    const auto found
        = std::find_if(m_pages.begin(), m_pages.end(), [sheet](const Page &p) { return p.Sheet == sheet; });
    // Nothing is made for a sheet that is not a page, such as the "Chart" sheet or the null of
    // index -1. Nothing is made either for a page that already has its form, or once the chart is
    // gone.
    if (found == m_pages.end() || found->Form || !m_chart)
        return;
    const TEditorPageFactory factory = found->Tab >= cetGeneral && found->Tab <= cet3D
        ? ChartSubPageFactory(found->Tab)
        : RegisteredEditorPage(found->Tab);
    if (!factory)
        return;
    found->Form = factory(*this, *m_chart);
    MakeCompact(*found->Form);
    // The sheet's layout, set up in AddPage with zero margins, makes the form fill the sheet.
    sheet->layout()->addWidget(found->Form);
    FollowInTabOrder(owner, *found->Form);
    found->Form->show(); // now, so that the page's first paint has it
}

void TChartEditForm::CentreOnScreen()
{
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    QRect placed(QPoint(), size());
    placed.moveCenter(shownOn->availableGeometry().center());
    move(placed.topLeft());
}

} // namespace kyr
