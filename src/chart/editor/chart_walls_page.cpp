/*
 * Builds the "Walls" page with two binders. One is bound once to the chart for the "Visible Walls"
 * box; the other follows whichever of the four walls the combo picks. Selecting a wall rebinds
 * that binder, relinks the colour, pen, brush and gradient buttons to the wall, and then updates
 * which controls are enabled. An edit of the gradient can clear transparency outside the binder,
 * so the page refreshes the binder afterwards.
 */
#include "chart/editor/chart_walls_page.h"

#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/style_buttons.h"
#include "chart/render/custom_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>

namespace kyr {

TChartWallsPage::TChartWallsPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_chartBinder(new TPropertyBinder(this))
    , m_wallBinder(new TPropertyBinder(this))
    , m_selector(NewChoice(
          {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Bottom"), QStringLiteral("Back")}))
    , m_color(new TButtonColor(QStringLiteral("&Color...")))
    , m_border(new TButtonPen(QStringLiteral("B&order...")))
    , m_pattern(new TButtonBrush(QStringLiteral("&Pattern...")))
    , m_gradient(new TButtonGradient(QStringLiteral("&Gradient...")))
{
    m_selector->setObjectName(QStringLiteral("CBWall"));
    auto *visibleWalls = NewCheckBox(QStringLiteral("&Visible Walls"));
    m_chartBinder->BindCheck(visibleWalls, "View3DWalls");
    // The chart binder never changes its object, so it is bound here once; only the wall binder
    // follows the combo.
    m_chartBinder->SetObject(&chart);

    auto *wall = new QGroupBox;
    auto *row = new QHBoxLayout(wall);
    auto *buttons = new QVBoxLayout;
    for (QWidget *button : std::initializer_list<QWidget *>{m_color, m_border, m_pattern, m_gradient})
        buttons->addWidget(button);
    buttons->addStretch();
    row->addLayout(buttons);
    connect(m_gradient, &TButtonGradient::Changed, this, &TChartWallsPage::GradientEdited);

    auto *form = new QFormLayout;
    QSpinBox *size = NewSpinBox(0, 100);
    m_wallBinder->BindSpin(size, "Size");
    AddRow(*form, QStringLiteral("Siz&e:"), size);
    for (const auto &[caption, property] : {std::pair{"&Transparent", "Transparent"}, std::pair{"&Dark 3D", "Dark3D"},
                                            std::pair{"V&isible", "Visible"}}) {
        auto *box = NewCheckBox(QString::fromUtf8(caption));
        // The object names become "CBTransparent", "CBDark3D" and "CBVisible".
        box->setObjectName(QStringLiteral("CB") + QString::fromLatin1(property));
        m_wallBinder->BindCheck(box, property);
        form->addRow(box);
        // Kept so that UpdateEnabled can disable "Dark 3D" for a wall without thickness.
        if (QByteArrayView(property) == "Dark3D")
            m_dark3D = box;
    }
    row->addLayout(form);

    QBoxLayout &column = NewColumn(*this);
    column.addWidget(visibleWalls);
    column.addWidget(m_selector);
    column.addWidget(wall);

    connect(m_selector, &QComboBox::currentIndexChanged, this, &TChartWallsPage::SelectWall);
    connect(m_wallBinder, &TPropertyBinder::Changed, this, &TChartWallsPage::UpdateEnabled);
    // Makes the first binding, so the wall binder and the four buttons are linked before any
    // change of selection.
    SelectWall();
}

TChartWall &TChartWallsPage::SelectedWall() const
{
    // Same order as the combo: 1 is Right, 2 Bottom and 3 Back; 0 and any other index fall to
    // Left.
    switch (m_selector->currentIndex()) {
    case 1:
        return *m_chart.RightWall();
    case 2:
        return *m_chart.BottomWall();
    case 3:
        return *m_chart.BackWall();
    default:
        return *m_chart.LeftWall();
    }
}

void TChartWallsPage::SelectWall()
{
    TChartWall &wall = SelectedWall();
    m_wallBinder->SetObject(&wall);
    m_color->Link(&wall, "Color");
    m_border->Link(wall.Pen());
    m_pattern->Link(wall.Brush());
    m_gradient->Link(wall.Gradient());
    UpdateEnabled();
}

void TChartWallsPage::GradientEdited()
{
    TChartWall &wall = SelectedWall();
    // The gradient button writes to the gradient itself. Clearing Transparent here bypasses the
    // binder, so Refresh must follow to untick the "Transparent" box.
    if (wall.Gradient()->Visible())
        wall.SetTransparent(false);
    m_wallBinder->Refresh();
}

void TChartWallsPage::UpdateEnabled()
{
    // A Size of 0 disables "Dark 3D"; a Size of 5, for example, enables it.
    m_dark3D->setEnabled(SelectedWall().Size() > 0);
}

} // namespace kyr
