/*
 * Builds the bitmap options panel and writes each change straight into the given format. The
 * format must outlive the panel, because the connected lambdas hold a reference to it. Building
 * resets the format's depth to Default, while the monochrome box starts from the format's current
 * setting.
 */
#include "chart/export/bmp_options.h"

#include "chart/export/bmp_export_format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace kyr {

TBMPOptions::TBMPOptions(TBMPExportFormat &format, QWidget *parent) : QWidget(parent)
{
    auto *colors = new QComboBox(this);
    colors->setObjectName(QStringLiteral("CBColors"));
    colors->addItems({QStringLiteral("Default"), QStringLiteral("2 (1 bit)"), QStringLiteral("16 (4 bit)"),
                      QStringLiteral("256 (8 bit)"), QStringLiteral("32768 (15 bit)"), QStringLiteral("65536 (16 bit)"),
                      QStringLiteral("16M (24 bit)"), QStringLiteral("16M (32 bit)")});
    colors->setCurrentIndex(0);
    // Set before the connections below, so no signal writes it; the format is set to match the
    // list by hand.
    format.SetColors(TBMPColors::Default);
    auto *monochrome = new QCheckBox(QStringLiteral("&Monochrome"), this);
    monochrome->setObjectName(QStringLiteral("CBMono"));
    monochrome->setChecked(format.Monochrome());
    colors->setEnabled(!format.Monochrome());

    auto *layout = new QFormLayout(this);
    auto *label = new QLabel(QStringLiteral("&Colors:"), this);
    label->setBuddy(colors);
    layout->addRow(label, colors);
    layout->addRow(monochrome);

    connect(colors, &QComboBox::currentIndexChanged, this,
            [&format](int index) { format.SetColors(static_cast<TBMPColors>(index)); });
    connect(monochrome, &QCheckBox::toggled, this, [&format, colors](bool on) {
        format.SetMonochrome(on);
        colors->setEnabled(!on);
    });
}

} // namespace kyr
