/*
 * Builds the "Panel" sub-page as three tabs. "Background" holds the colour button and the
 * back-image group, "Borders" holds the bevels and the single border, and "Gradient" holds a
 * gradient editor. Properties are bound on the chart through a TPropertyBinder, while the colour
 * button and gradient editor link to the chart on their own. The back image is set outside the
 * binder: one button loads a picture when there is none and clears it when there is one. After
 * that the binder is refreshed and UpdateEnabled relabels the button and enables the image
 * settings only while a picture is present.
 */
#include "chart/editor/chart_panel_page.h"

#include "chart/editor/editor_errors.h"
#include "chart/editor/gradient_editor.h"
#include "chart/editor/page_controls.h"
#include "chart/editor/property_binder.h"
#include "chart/editor/style_buttons.h"
#include "chart/render/custom_chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace kyr {

namespace {

// The inner and outer bevel combos share these captions in the same order.
const QStringList BevelCuts{QStringLiteral("None"), QStringLiteral("Lowered"), QStringLiteral("Raised")};

// The file filter is built from the formats QImageReader can read; with png and jpg it gives
// "Pictures (*.png *.jpg)".
QString PictureFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Pictures (%1)").arg(patterns.join(u' '));
}

} // namespace

TChartPanelPage::TChartPanelPage(TCustomChart &chart, QWidget *parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_binder(new TPropertyBinder(this))
{
    auto *gradient = new TGradientEditor;
    // The gradient editor works on the chart's gradient object directly, not through the binder.
    gradient->SetGradient(chart.Gradient());
    auto *tabs = new QTabWidget;
    tabs->addTab(BuildBackgroundTab(), QStringLiteral("Background"));
    tabs->addTab(BuildBordersTab(), QStringLiteral("Borders"));
    tabs->addTab(gradient, QStringLiteral("Gradient"));
    NewColumn(*this).addWidget(tabs);

    m_binder->SetObject(&chart);
    connect(m_binder, &TPropertyBinder::Changed, this, &TChartPanelPage::UpdateEnabled);
    UpdateEnabled();
}

QWidget *TChartPanelPage::BuildBackgroundTab()
{
    auto *tab = new QWidget;
    auto *row = new QHBoxLayout(tab);
    auto *color = new TButtonColor(QStringLiteral("&Color..."));
    color->Link(&m_chart, "Color");
    auto *left = new QVBoxLayout;
    left->addWidget(color);
    left->addStretch();
    row->addLayout(left);

    auto *image = new QGroupBox(QStringLiteral("Back Image:"));
    auto *imageLayout = new QVBoxLayout(image);
    // The button has no text until UpdateEnabled sets it to "Browse..." or "Clear".
    m_browse = new QPushButton;
    m_browse->setObjectName(QStringLiteral("BBrowse"));
    connect(m_browse, &QPushButton::clicked, this, &TChartPanelPage::BrowseOrClearImage);
    imageLayout->addWidget(m_browse);
    m_imageSettings = new QWidget;
    auto *settings = new QFormLayout(m_imageSettings);
    settings->setContentsMargins(0, 0, 0, 0);
    QComboBox *mode = NewChoice({QStringLiteral("Stretch"), QStringLiteral("Tile"), QStringLiteral("Center")});
    m_binder->BindCombo(mode, "BackImageMode");
    AddRow(*settings, QStringLiteral("St&yle"), mode);
    auto *inside = NewCheckBox(QStringLiteral("I&nside"));
    m_binder->BindCheck(inside, "BackImageInside");
    settings->addRow(inside);
    auto *transparent = NewCheckBox(QStringLiteral("&Transparent"));
    m_binder->BindCheck(transparent, "BackImageTransp");
    settings->addRow(transparent);
    imageLayout->addWidget(m_imageSettings);
    row->addWidget(image);
    return tab;
}

QWidget *TChartPanelPage::BuildBordersTab()
{
    auto *tab = new QWidget;
    auto *form = new QFormLayout(tab);
    QComboBox *inner = NewChoice(BevelCuts);
    m_binder->BindCombo(inner, "BevelInner");
    AddRow(*form, QStringLiteral("Bevel &Inner:"), inner);
    QComboBox *outer = NewChoice(BevelCuts);
    m_binder->BindCombo(outer, "BevelOuter");
    AddRow(*form, QStringLiteral("Bevel &Outer:"), outer);
    QSpinBox *bevelWidth = NewSpinBox(1, 100);
    m_binder->BindSpin(bevelWidth, "BevelWidth");
    AddRow(*form, QStringLiteral("&Width:"), bevelWidth);
    auto *border = NewCheckBox(QStringLiteral("&Border"));
    // The two extra values map the check box onto BorderStyle: checked stands for bsSingle and
    // unchecked for bsNone.
    m_binder->BindCheck(border, "BorderStyle", bsSingle, bsNone);
    QSpinBox *borderWidth = NewSpinBox(0, 100);
    borderWidth->setObjectName(QStringLiteral("EBorderWidth"));
    m_binder->BindSpin(borderWidth, "BorderWidth");
    // The border check box and its width spin box share one form row.
    form->addRow(border, borderWidth);
    return tab;
}

void TChartPanelPage::BrowseOrClearImage()
{
    if (m_chart.BackImage().isNull()) {
        const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), QString(), PictureFilter());
        // A cancelled dialog gives an empty name and leaves the chart unchanged.
        if (file.isEmpty())
            return;
        QImageReader reader(file);
        const QImage picture = reader.read();
        // A file that cannot be read is reported with the reader's error text, and the chart keeps
        // no picture.
        if (picture.isNull()) {
            ReportEditorError(QStringLiteral("Cannot load %1: %2").arg(file, reader.errorString()));
            return;
        }
        m_chart.SetBackImage(picture);
    } else {
        m_chart.SetBackImage(QImage());
    }
    // The picture was set outside the binder, so the bound controls are refreshed from the chart
    // before the button and settings are updated.
    m_binder->Refresh();
    UpdateEnabled();
}

void TChartPanelPage::UpdateEnabled()
{
    const bool hasImage = !m_chart.BackImage().isNull();
    // Both captions use R as the mnemonic, so Alt+R reaches the button in either state.
    m_browse->setText(hasImage ? QStringLiteral("Clea&r") : QStringLiteral("B&rowse..."));
    m_imageSettings->setEnabled(hasImage);
}

} // namespace kyr
