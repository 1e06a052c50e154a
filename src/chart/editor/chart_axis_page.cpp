/*
 * Builds the axis page of the chart editor. It has a list of the five standard axes followed by
 * the chart's custom axes, plus and minus buttons that add and remove custom axes, and tabs for
 * the selected axis' scales, title, labels, tick and minor pens, and position. Two binders share
 * the work. One stays on the chart for the page-wide Visible and Behind switches. The other,
 * together with the scales tab, the format box and the pen and font buttons, is repointed by
 * ShowSelectedAxis each time the list's current row changes. List rows serve as axis indexes, so
 * FillList, StandardAxis and SelectedAxis must keep one order.
 */
#include "chart/editor/chart_axis_page.h"

#include "chart/editor/axis_format_box.h"
#include "chart/editor/axis_scales_tab.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/style_buttons.h"
#include "chart/render/custom_chart.h"
#include "platform/number_parse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <span>

namespace kyr {

namespace {

// The standard axes in the order the list shows them.
constexpr int StandardEntries = 5;

// The row order must match the captions FillList adds. Any row from 4 up gives the depth axis, so
// callers resolve custom rows before calling this.
TChartAxis &StandardAxis(const TCustomChart &chart, int row)
{
    switch (row) {
    case 0:
        return *chart.LeftAxis();
    case 1:
        return *chart.RightAxis();
    case 2:
        return *chart.TopAxis();
    case 3:
        return *chart.BottomAxis();
    default:
        return *chart.DepthAxis();
    }
}

// The pens of the "Ticks" and "Minor" tabs: caption, and the pen of an axis.
struct AxisPen
{
    const char *Caption;
    // A pointer to a TChartAxis getter, called on the selected axis each time the selection
    // changes.
    TChartPen *(TChartAxis::*Pen)() const;
};
// The order of these two arrays is the order of the buttons in m_pens, because ShowSelectedAxis
// relinks the buttons by walking both arrays in turn.
constexpr AxisPen TicksPens[] = {{"&Axis...", &TChartAxis::Axis},
                                 {"T&icks...", &TChartAxis::Ticks},
                                 {"I&nner...", &TChartAxis::TicksInner},
                                 {"&Grid...", &TChartAxis::Grid}};
constexpr AxisPen MinorPens[] = {{"&Ticks...", &TChartAxis::MinorTicks}, {"&Grid...", &TChartAxis::MinorGrid}};

// The fields beside those pens: a length or count (a number), or a check box.
struct AxisField
{
    const char *Caption;
    const char *Property;
    // True gives a spin box from 0 to 1000; false gives a check box.
    bool IsLength;
};
constexpr AxisField TicksFields[] = {{"&Length:", "TickLength", true},
                                     {"Inner Len&gth:", "TickInnerLength", true},
                                     {"At Labels Onl&y", "TickOnLabelsOnly", false},
                                     {"C&entered", "GridCentered", false}};
constexpr AxisField MinorFields[] = {{"&Length:", "MinorTickLength", true}, {"&Count:", "MinorTickCount", true}};

// Pen buttons for the axis' lines (kept in `buttons` to be linked to the selected axis) beside
// their lengths and switches.
QWidget *NewPensTab(TPropertyBinder &binder, std::vector<TButtonPen *> &buttons, std::span<const AxisPen> pens,
                    std::span<const AxisField> fields)
{
    auto *tab = new QWidget;
    auto *row = new QHBoxLayout(tab);
    auto *column = new QVBoxLayout;
    for (const AxisPen &pen : pens) {
        // Buttons are appended, not stored by index. The Ticks tab must therefore be built before
        // the Minor tab for m_pens to have the order ShowSelectedAxis walks.
        buttons.push_back(new TButtonPen(QString::fromUtf8(pen.Caption)));
        column->addWidget(buttons.back());
    }
    // The stretch keeps the pen buttons packed at the top of their column.
    column->addStretch();
    row->addLayout(column);
    auto *form = new QFormLayout;
    for (const AxisField &field : fields) {
        const QString caption = QString::fromUtf8(field.Caption);
        if (field.IsLength) {
            // Tick lengths and the minor tick count share the range 0 to 1000.
            QSpinBox *length = NewSpinBox(0, 1000);
            binder.BindSpin(length, field.Property);
            AddRow(*form, caption, length);
        } else {
            auto *box = NewCheckBox(caption);
            binder.BindCheck(box, field.Property);
            form->addRow(box);
        }
    }
    row->addLayout(form);
    return tab;
}

std::optional<QString> RefuseUnless(bool allowed, const char *message)
{
    // Gives no message when the change is allowed, and the refusal text otherwise.
    return allowed ? std::nullopt : std::optional(QString::fromLatin1(message));
}

} // namespace

TChartAxisPage::TChartAxisPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_chartBinder(new TPropertyBinder(this))
    , m_axisBinder(new TPropertyBinder(this))
    , m_list(new QListWidget)
    , m_remove(new QPushButton(QStringLiteral("-")))
    , m_scales(new TAxisScalesTab)
    , m_format(new TAxisFormatBox)
{
    m_list->setObjectName(QStringLiteral("LBAxes"));
    m_remove->setObjectName(QStringLiteral("BDeleteAxis"));
    auto *add = new QPushButton(QStringLiteral("+"));
    add->setObjectName(QStringLiteral("BAddAxis"));
    for (QPushButton *button : {add, m_remove})
        button->setFixedWidth(button->sizeHint().height());
    connect(add, &QPushButton::clicked, this, &TChartAxisPage::AddCustomAxis);
    connect(m_remove, &QPushButton::clicked, this, &TChartAxisPage::RemoveCustomAxis);
    auto *visible = NewCheckBox(QStringLiteral("Visible"));
    m_chartBinder->BindCheck(visible, "AxisVisible");
    auto *behind = NewCheckBox(QStringLiteral("&Behind"));
    m_chartBinder->BindCheck(behind, "AxisBehind");
    // The chart binder is set at once. The axis binder gets its object later, from SelectEntry.
    m_chartBinder->SetObject(&chart);

    auto *listColumn = new QVBoxLayout;
    listColumn->addWidget(m_list, 1);
    auto *plusMinus = new QHBoxLayout;
    plusMinus->addWidget(add);
    plusMinus->addWidget(m_remove);
    plusMinus->addStretch();
    listColumn->addLayout(plusMinus);
    listColumn->addWidget(visible);
    listColumn->addWidget(behind);

    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("AxisTabs"));
    tabs->addTab(m_scales, QStringLiteral("Scales"));
    tabs->addTab(BuildTitleTab(), QStringLiteral("Title"));
    tabs->addTab(BuildLabelsTab(), QStringLiteral("Labels"));
    // The Ticks tab adds four buttons to m_pens and the Minor tab then adds two, six in all, in
    // the order ShowSelectedAxis relinks them.
    tabs->addTab(NewPensTab(*m_axisBinder, m_pens, TicksPens, TicksFields), QStringLiteral("Ticks"));
    tabs->addTab(NewPensTab(*m_axisBinder, m_pens, MinorPens, MinorFields), QStringLiteral("Minor"));
    tabs->addTab(BuildPositionTab(), QStringLiteral("Position"));

    auto *row = new QHBoxLayout(this);
    row->addLayout(listColumn);
    row->addWidget(tabs, 1);
    // Wide enough for the longest standard caption, plus 12 pixels for the frame and margins.
    m_list->setFixedWidth(m_list->fontMetrics().horizontalAdvance(QStringLiteral("Bottom Axis")) + 12);

    // Connected before the first selection, so edits made through the axis binder keep the enabled
    // states current.
    connect(m_axisBinder, &TPropertyBinder::Changed, this, &TChartAxisPage::UpdateEnabled);
    connect(m_list, &QListWidget::currentRowChanged, this, &TChartAxisPage::ShowSelectedAxis);
    // Fills the list and shows the left axis. SelectEntry binds every axis control even if no
    // row-change signal fires.
    FillList();
    SelectEntry(0);
}

QWidget *TChartAxisPage::BuildTitleTab()
{
    auto *tab = new QWidget;
    auto *form = new QFormLayout(tab);
    auto *caption = new QLineEdit;
    m_axisBinder->BindEdit(caption, "Title.Caption");
    AddRow(*form, QStringLiteral("T&itle:"), caption);
    // Angle runs from 0 to 359 in steps of 90, so the arrows move through the quarter turns.
    QSpinBox *angle = NewSpinBox(0, 359, 90);
    m_axisBinder->BindSpin(angle, "Title.Angle");
    AddRow(*form, QStringLiteral("&Angle:"), angle);
    QSpinBox *size = NewSpinBox(0, 1000);
    m_axisBinder->BindSpin(size, "TitleSize");
    AddRow(*form, QStringLiteral("Si&ze:"), size);
    auto *visible = NewCheckBox(QStringLiteral("&Visible"));
    m_axisBinder->BindCheck(visible, "Title.Visible");
    m_titleFont = new TButtonFont(QStringLiteral("&Font..."));
    form->addRow(visible, m_titleFont);
    return tab;
}

QWidget *TChartAxisPage::BuildLabelsTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    int row = 0;
    int column = 0;
    // Places boxes two grid columns wide, two to a row: column alternates 0, 2, 0, … and the row
    // advances after every second box. The seven boxes fill rows 0 to 3, with the last alone in
    // row 3.
    const auto addBox = [&](QWidget *box) {
        grid->addWidget(box, row, column, 1, 2);
        column = 2 - column;
        row += column == 0 ? 1 : 0;
    };
    for (const auto &[caption, property] :
         {std::pair{"V&isible", "Labels"}, std::pair{"Label On A&xis", "LabelsOnAxis"},
          std::pair{"Ro&und First", "RoundFirstLabel"}, std::pair{"Multi-lin&e", "LabelsMultiLine"},
          std::pair{"&Exponential", "LabelsExponent"}}) {
        auto *box = NewCheckBox(QString::fromUtf8(caption));
        m_axisBinder->BindCheck(box, property);
        addBox(box);
    }
    m_defaultAlignment = NewCheckBox(QStringLiteral("&Default Alignment"));
    // Unlike the boolean boxes, this box stands for the LabelsAlign property through the two
    // values alDefault and alOpposite.
    m_axisBinder->BindCheck(m_defaultAlignment, "LabelsAlign", alDefault, alOpposite);
    addBox(m_defaultAlignment);
    m_labelsFont = new TButtonFont(QStringLiteral("&Font..."));
    addBox(m_labelsFont);

    // Two fields side by side in each of the rows below the boxes.
    const auto addField = [&](int fieldRow, int fieldColumn, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        grid->addWidget(label, fieldRow, fieldColumn);
        grid->addWidget(field, fieldRow, fieldColumn + 1);
    };
    // Row 4 is the first free row after the seven boxes.
    row = 4;
    QComboBox *style = NewChoice({QStringLiteral("Auto"), QStringLiteral("None"), QStringLiteral("Value"),
                                  QStringLiteral("Mark"), QStringLiteral("Text")});
    m_axisBinder->BindCombo(style, "LabelStyle");
    addField(row, 0, QStringLiteral("St&yle:"), style);
    QSpinBox *angle = NewSpinBox(0, 359, 90);
    m_axisBinder->BindSpin(angle, "LabelsAngle");
    addField(row, 2, QStringLiteral("An&gle:"), angle);
    QSpinBox *size = NewSpinBox(0, 1000);
    m_axisBinder->BindSpin(size, "LabelsSize");
    addField(row + 1, 0, QStringLiteral("Si&ze:"), size);
    QSpinBox *separation = NewSpinBox(0, 1000);
    m_axisBinder->BindSpin(separation, "LabelsSeparation");
    addField(row + 1, 2, QStringLiteral("Min. Se&paration %:"), separation);
    // The format box spans all four columns below the fields. The stretch row under it keeps the
    // rows packed at the top.
    grid->addWidget(m_format, row + 2, 0, 1, 4);
    grid->setRowStretch(row + 3, 1);
    return tab;
}

QWidget *TChartAxisPage::BuildPositionTab()
{
    auto *tab = new QWidget;
    QBoxLayout &column = NewColumn(*tab);
    m_positions = new QWidget;
    auto *form = new QFormLayout(m_positions);
    form->setContentsMargins(0, 0, 0, 0);
    const auto addEdit = [&](const QString &caption, const char *property) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(property));
        m_axisBinder->BindEdit(edit, property);
        AddRow(*form, caption, edit);
    };
    addEdit(QStringLiteral("&Position %:"), "PositionPercent");
    addEdit(QStringLiteral("St&art %:"), "StartPosition");
    addEdit(QStringLiteral("&End %:"), "EndPosition");
    // Each guard compares with the selected axis' other end as it is now. With the end at 40, a
    // start of 50 is refused, so moving both ends past each other must be done in an order that
    // keeps start below end at every step.
    m_axisBinder->SetGuard("StartPosition", [this](const QVariant &value) {
        return RefuseUnless(value.toDouble() < SelectedAxis().EndPosition(),
                            "Axis Start Position must be lower than End Position");
    });
    m_axisBinder->SetGuard("EndPosition", [this](const QVariant &value) {
        return RefuseUnless(value.toDouble() > SelectedAxis().StartPosition(),
                            "Axis End Position must be greater than Start Position");
    });
    column.addWidget(m_positions);

    // Other side and Horizontal apply only to custom axes, and UpdateEnabled disables this group
    // for the standard ones.
    m_customOnly = new QWidget;
    auto *customRow = new QVBoxLayout(m_customOnly);
    customRow->setContentsMargins(0, 0, 0, 0);
    auto *otherSide = NewCheckBox(QStringLiteral("&Other side"));
    m_axisBinder->BindCheck(otherSide, "OtherSide");
    customRow->addWidget(otherSide);
    auto *horizontal = NewCheckBox(QStringLiteral("&Horizontal"));
    m_axisBinder->BindCheck(horizontal, "Horizontal");
    customRow->addWidget(horizontal);
    column.addWidget(m_customOnly);
    return tab;
}

void TChartAxisPage::FillList()
{
    m_list->clear();
    m_list->addItems({QStringLiteral("Left Axis"), QStringLiteral("Right Axis"), QStringLiteral("Top Axis"),
                      QStringLiteral("Bottom Axis"), QStringLiteral("Depth Axis")});
    // Custom axes are numbered from 0 in the order of their collection, so rows 5, 6, … read
    // "Custom 0", "Custom 1", ….
    for (int i = 0; i < m_chart.Axes().CustomAxisCount(); ++i)
        m_list->addItem(QStringLiteral("Custom %1").arg(i));
}

void TChartAxisPage::SelectEntry(int row)
{
    m_list->setCurrentRow(row);
    // Called directly as well, because setting a row that is already current sends no
    // currentRowChanged. When the row does change, the axis is shown twice.
    ShowSelectedAxis();
}

TChartAxis &TChartAxisPage::SelectedAxis() const
{
    // No current row (-1) falls back to row 0, the left axis, so there is always an axis to bind.
    // Row 6 gives custom axis 1.
    const int row = std::max(0, m_list->currentRow());
    return row < StandardEntries ? StandardAxis(m_chart, row) : m_chart.Axes().CustomAxis(row - StandardEntries);
}

void TChartAxisPage::AddCustomAxis()
{
    m_chart.Axes().AddCustomAxis();
    FillList();
    // The new axis is the last row, so it is selected at once.
    SelectEntry(m_list->count() - 1);
}

void TChartAxisPage::RemoveCustomAxis()
{
    const int row = m_list->currentRow();
    // Standard axes, rows 0 to 4, cannot be removed, and row -1 also stops here.
    if (row < StandardEntries)
        return;
    {
        const QSignalBlocker quiet(m_list); // the list must not show the axis while it goes
        // SelectedAxis is read before FillList, while the current row still points at the axis
        // being removed.
        m_chart.Axes().RemoveCustomAxis(SelectedAxis());
        FillList();
    }
    // Selects the entry before the removed one: removing "Custom 0" at row 5 selects the depth
    // axis at row 4. Because the list's signals were blocked, this call is what rebinds the page.
    SelectEntry(row - 1);
}

void TChartAxisPage::ShowSelectedAxis()
{
    TChartAxis &axis = SelectedAxis();
    // Every part tied to an axis is repointed here: the axis binder, the scales tab, the format
    // box, both font buttons and the six pen buttons.
    m_axisBinder->SetObject(&axis);
    m_scales->SetAxis(axis);
    // Whether the axis holds date-time values is detected again on each selection and passed with
    // the chart's format settings.
    m_format->SetAxis(&axis, axis.DetectDateTime(), m_chart.Formats());
    m_titleFont->Link(axis.Title()->Font());
    m_labelsFont->Link(axis.LabelsFont());
    std::size_t pen = 0;
    // `pen` walks m_pens in the order NewPensTab filled it: the four Ticks pens, then the two
    // Minor pens.
    for (const AxisPen &source : TicksPens)
        m_pens[pen++]->Link((axis.*source.Pen)());
    for (const AxisPen &source : MinorPens)
        m_pens[pen++]->Link((axis.*source.Pen)());
    UpdateEnabled();
}

void TChartAxisPage::UpdateEnabled()
{
    const TChartAxis &axis = SelectedAxis();
    const bool custom = m_list->currentRow() >= StandardEntries;
    // Only custom axes can be removed, so the minus button follows the selected row.
    m_remove->setEnabled(custom);
    // Default Alignment is enabled only for vertical axes other than the depth axis.
    m_defaultAlignment->setEnabled(!axis.Horizontal() && !axis.IsDepthAxis());
    // Position, start and end are disabled for the depth axis.
    m_positions->setEnabled(!axis.IsDepthAxis());
    m_customOnly->setEnabled(custom);
}

} // namespace kyr
