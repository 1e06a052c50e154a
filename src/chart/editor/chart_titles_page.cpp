/*
 * Builds the "Titles" page. A combo picks one of the chart's four titles, and one property binder
 * feeds that title to the text box, the check boxes, the alignment radios and the position spin
 * boxes, while the shape editor edits the same title directly. Changing the combo rebinds both the
 * binder and the shape editor, so every control shows the picked title. Each write through the
 * binder re-evaluates whether the position row is enabled. The constructor binds everything to the
 * combo's current entry before returning.
 */
#include "chart/editor/chart_titles_page.h"

#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/shape_editor.h"
#include "chart/render/custom_chart.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace kyr {

TChartTitlesPage::TChartTitlesPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
    , m_selector(NewChoice(
          {QStringLiteral("Title"), QStringLiteral("SubTitle"), QStringLiteral("SubFoot"), QStringLiteral("Foot")}))
    , m_shape(new TCustomShapeEditor)
{
    m_selector->setObjectName(QStringLiteral("CBTitles"));
    auto *text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("MText"));
    // At least three lines tall, so a title with several lines can be seen while editing it.
    text->setMinimumHeight(text->fontMetrics().lineSpacing() * 3);
    m_binder->BindLines(text, "Text");
    auto *textLabel = new QLabel(QStringLiteral("&Text:"));
    textLabel->setBuddy(text);

    auto *visible = NewCheckBox(QStringLiteral("&Visible"));
    m_binder->BindCheck(visible, "Visible");
    auto *adjust = NewCheckBox(QStringLiteral("&Adjust Frame"));
    m_binder->BindCheck(adjust, "AdjustFrame");
    const RadioGroup alignment = NewRadioGroup(
        QStringLiteral("Alignment:"), {QStringLiteral("&Left"), QStringLiteral("&Center"), QStringLiteral("&Right")},
        {TChartTitle::taLeftJustify, TChartTitle::taCenter, TChartTitle::taRightJustify});
    m_binder->BindRadio(alignment.Buttons, "Alignment");

    // "Custom:" and, enabled by it, the title's place.
    auto *custom = NewCheckBox(QStringLiteral("&Custom:"));
    m_binder->BindCheck(custom, "CustomPosition");
    m_position = new QWidget;
    auto *position = new QHBoxLayout(m_position);
    position->setContentsMargins(0, 0, 0, 0);
    // Both spin boxes sit in the row that "Custom:" enables, and each takes values from -5000 to
    // 5000, negatives included.
    for (const auto &[caption, property] : {std::pair{"L&eft:", "Left"}, std::pair{"T&op:", "Top"}}) {
        QSpinBox *place = NewSpinBox(-5000, 5000);
        m_binder->BindSpin(place, property);
        auto *label = new QLabel(QString::fromUtf8(caption));
        label->setBuddy(place);
        position->addWidget(label);
        position->addWidget(place);
    }
    auto *placement = new QHBoxLayout;
    placement->addWidget(custom);
    placement->addWidget(m_position, 1);

    auto *options = new QVBoxLayout;
    options->addWidget(visible);
    options->addWidget(adjust);
    options->addWidget(alignment.Box);
    options->addStretch();

    auto *textColumn = new QVBoxLayout;
    textColumn->addWidget(m_selector);
    textColumn->addWidget(textLabel);
    textColumn->addWidget(text, 1);
    textColumn->addLayout(placement);
    textColumn->addWidget(m_shape);
    auto *row = new QHBoxLayout(this);
    row->addLayout(textColumn, 1);
    row->addLayout(options);

    connect(m_selector, &QComboBox::currentIndexChanged, this, &TChartTitlesPage::SelectTitle);
    // Any write through the binder, ticking "Custom:" among them, reruns UpdateEnabled, so the
    // position row follows CustomPosition.
    connect(m_binder, &TPropertyBinder::Changed, this, &TChartTitlesPage::UpdateEnabled);
    // Makes the first binding by hand, so the controls show a title before the selection ever
    // changes.
    SelectTitle(0);
}

TChartTitle &TChartTitlesPage::SelectedTitle() const
{
    // Indexes follow the combo's items: 1 is SubTitle, 2 SubFoot and 3 Foot; 0 and any other
    // index, -1 included, fall to Title.
    switch (m_selector->currentIndex()) {
    case 1:
        return *m_chart.SubTitle();
    case 2:
        return *m_chart.SubFoot();
    case 3:
        return *m_chart.Foot();
    default:
        return *m_chart.Title();
    }
}

// The index argument is ignored. SelectedTitle reads the combo again, so the binder, the shape
// editor and the enabled state all follow the same title.
void TChartTitlesPage::SelectTitle(int /*index*/)
{
    TChartTitle &title = SelectedTitle();
    m_binder->SetObject(&title);
    m_shape->SetShape(&title);
    UpdateEnabled();
}

void TChartTitlesPage::UpdateEnabled()
{
    // Reads the title's own CustomPosition rather than the check box, so the row is right straight
    // after a rebind as well as after an edit.
    m_position->setEnabled(SelectedTitle().CustomPosition());
}

} // namespace kyr
