/*
 * Builds the "Paging" sub-page. A line edit for MaxPointsPerPage takes whole numbers up to 32000
 * or an empty text. Two check boxes are bound to ScaleLastPage and Legend.CurrentPage, and a "Show
 * Page Number" box is added hidden. A row of first/previous/next/last buttons calls the chart's
 * SetPage, and a label reads "Page n of m". The page registers itself as a listener on the chart
 * when it is built and unregisters in its destructor. The label is refreshed on binder changes, on
 * the chart's page-change notifications and each time the page is shown.
 */
#include "chart/editor/chart_paging_page.h"

#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/render/custom_chart.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace kyr {

namespace {

constexpr int MostPointsPerPage = 32000;

// Whole numbers from 0 to 32000; an empty edit is taken too, and means 0.
class PointsPerPageValidator : public QIntValidator
{
public:
    // The range is 0 to MostPointsPerPage, so 32001 or -1 is never Acceptable.
    explicit PointsPerPageValidator(QObject *parent) : QIntValidator(0, MostPointsPerPage, parent) {}

    State validate(QString &input, int &position) const override
    {
        // QIntValidator rates an empty string as Intermediate, which would keep the user from
        // leaving the edit empty.
        return input.isEmpty() ? Acceptable : QIntValidator::validate(input, position);
    }
};

} // namespace

TChartPagingPage::TChartPagingPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
    , m_pageNumber(new QLabel)
{
    m_pageNumber->setObjectName(QStringLiteral("LabelPages"));
    auto *form = new QFormLayout;
    auto *pointsPerPage = new QLineEdit;
    pointsPerPage->setObjectName(QStringLiteral("EPointsPerPage"));
    // The validator is parented to the edit, so it is deleted together with the edit.
    pointsPerPage->setValidator(new PointsPerPageValidator(pointsPerPage));
    m_binder->BindEdit(pointsPerPage, "MaxPointsPerPage");
    AddRow(*form, QStringLiteral("P&oints per Page:"), pointsPerPage);
    auto *scaleLast = NewCheckBox(QStringLiteral("&Scale Last Page"));
    m_binder->BindCheck(scaleLast, "ScaleLastPage");
    form->addRow(scaleLast);
    auto *currentPageLegend = NewCheckBox(QStringLiteral("&Current page Legend"));
    m_binder->BindCheck(currentPageLegend, "Legend.CurrentPage");
    form->addRow(currentPageLegend);
    // No page-number tool can be added to a chart in this program.
    auto *showPageNumber = NewCheckBox(QStringLiteral("Show &Page Number"));
    showPageNumber->setVisible(false);
    form->addRow(showPageNumber);

    QBoxLayout &column = NewColumn(*this);
    column.addLayout(form);
    column.addWidget(BuildNavigator());
    column.addWidget(m_pageNumber);

    m_binder->SetObject(&chart);
    connect(m_binder, &TPropertyBinder::Changed, this, &TChartPagingPage::ShowPageNumber);
    ShowPageNumber();
    // The listener is added last, after the label has its first text. The RemoveListener call in
    // the destructor pairs with it.
    m_chart.AddListener(*this);
}

TChartPagingPage::~TChartPagingPage()
{
    m_chart.RemoveListener(*this);
}

QWidget *TChartPagingPage::BuildNavigator()
{
    auto *navigator = new QWidget;
    navigator->setObjectName(QStringLiteral("PageNavigator"));
    auto *row = new QHBoxLayout(navigator);
    row->setContentsMargins(0, 0, 0, 0);
    // Each button stores a function that works out its target page from the chart at click time.
    // For example, on page 3, "<" asks SetPage for page 2.
    const auto addButton = [&](const QString &name, const QString &text, const QString &tip, auto page) {
        auto *button = new QToolButton;
        button->setObjectName(name);
        button->setText(text);
        button->setToolTip(tip);
        connect(button, &QToolButton::clicked, this, [this, page] { m_chart.SetPage(page(m_chart)); });
        row->addWidget(button);
    };
    addButton(QStringLiteral("BFirst"), QStringLiteral("|<"), QStringLiteral("First page"),
              [](const TCustomChart &) { return 1; });
    addButton(QStringLiteral("BPrior"), QStringLiteral("<"), QStringLiteral("Previous page"),
              [](const TCustomChart &chart) { return chart.Page() - 1; });
    addButton(QStringLiteral("BNext"), QStringLiteral(">"), QStringLiteral("Next page"),
              [](const TCustomChart &chart) { return chart.Page() + 1; });
    addButton(QStringLiteral("BLast"), QStringLiteral(">|"), QStringLiteral("Last page"),
              [](const TCustomChart &chart) { return chart.PageCount(); });
    row->addStretch();
    return navigator;
}

// Any page change on the chart refreshes the label; which chart sent it is not used.
void TChartPagingPage::ChartPageChanged(TCustomChartPanel & /*chart*/)
{
    ShowPageNumber();
}

void TChartPagingPage::showEvent(QShowEvent *event)
{
    ShowPageNumber(); // points may have come in since
    QWidget::showEvent(event);
}

void TChartPagingPage::ShowPageNumber()
{
    // For example, page 2 of 5 reads "Page 2 of 5".
    m_pageNumber->setText(QString::asprintf("Page %d of %d", m_chart.Page(), m_chart.PageCount()));
}

} // namespace kyr
