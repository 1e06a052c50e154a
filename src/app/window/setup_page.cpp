/*
 * Builds the setup page from Qt widgets placed at fixed pixel positions: the frame figure, a
 * caption row, four device rows, the Save button with its note, the error total, and four reply
 * columns. Every control is parented to the page, which owns it. Controls that the window looks up
 * get the object names it searches for. Device rows are spaced down the page and reply columns
 * across it by the device number.
 */
#include "app/window/setup_page.h"

#include "app/monitor/fixed_names.h"
#include "app/window/address_edit.h"
#include "app/window/reply_box.h"
#include "app/window/window_fonts.h"
#include "widgets/figure_shape.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kyr {

namespace {

// This is the vertical distance between device rows, so row 3 sits 48 pixels below row 1.
constexpr int kRowStep = 24;

// Plain text format keeps a caption from being read as rich text. adjustSize sizes the label to
// its text in the given font. An empty name leaves the label without an object name.
QLabel *AddLabel(QWidget &page, const QString &name, QPoint position, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, &page);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->move(position);
    label->adjustSize();
    return label;
}

// The figure sits behind the device rows, inactive and filled with the page's button brush.
void AddFrameFigure(QWidget &page)
{
    auto *figure = new TFigureShape(&page);
    figure->setObjectName(QStringLiteral("FigureShape1"));
    figure->setGeometry(16, 48, 369, 161);
    figure->SetActive(false);
    figure->SetBrush(page.palette().button());
    figure->SetGradientColor(Qt::black);
    figure->SetFillDirection(fdUp);
    figure->SetCaptionX(0);
    figure->SetCaptionY(0);
    figure->SetCaptionCentered(true);
    figure->SetCaptionAngle(0);
    figure->SetbyUser(false);
}

void AddDeviceRow(QWidget &page, int number)
{
    // For example, number 3 gives an offset of 48, so its check box is at y 120 and its edits at y
    // 118.
    const int offset = kRowStep * (number - 1);
    const QString digit = QString::number(number);

    auto *enabled = new QCheckBox(QStringLiteral("Kyr ") + digit, &page);
    enabled->setObjectName(QStringLiteral("cb_Kyr") + digit);
    enabled->setGeometry(36, 72 + offset, 65, 17);

    // The default address and the tag are made by appending the device number to fixed text, e.g.
    // device 2 gets "TM2" as its tag.
    auto *address = new TAddressEdit(QStringLiteral("192.168.1.24") + digit, &page);
    address->setObjectName(QStringLiteral("IPKyr") + digit);
    address->setGeometry(112, 70 + offset, 97, 21);

    auto *tag = new QLineEdit(QStringLiteral("TM") + digit, &page);
    tag->setObjectName(QStringLiteral("TagKyr") + digit);
    tag->setGeometry(216, 70 + offset, 57, 21);

    auto *chartUnit = new QComboBox(&page);
    chartUnit->setObjectName(QStringLiteral("cbKyr") + digit);
    chartUnit->setGeometry(281, 70 + offset, 72, 21);
    // The box is editable, but with NoInsert typed text is never added to the list. It starts at
    // the first entry of ChartUnitNames.
    chartUnit->setEditable(true);
    chartUnit->setInsertPolicy(QComboBox::NoInsert);
    for (const QStringView unit : ChartUnitNames)
        chartUnit->addItem(unit.toString());
    chartUnit->setCurrentIndex(0);
}

void AddReplyColumn(QWidget &page, int number)
{
    const QString digit = QString::number(number);
    // For example, column 3 has left 320, so its caption sits at x 848 and its 145-pixel-wide
    // reply box at x 792.
    const int left = 160 * (number - 1);
    // The captions of columns 1 to 4 are named Label5 to Label8.
    AddLabel(page, QStringLiteral("Label%1").arg(number + 4), {528 + left, 80}, QStringLiteral("Kyr ") + digit,
             BoldFont());
    // The page owns the box. Its constructor sets the object name MemoKyr<number> and fixes the
    // wrap width to this geometry.
    new TReplyBox(QStringLiteral("MemoKyr") + digit, QRect(472 + left, 100, 145, 317), &page);
}

} // namespace

void BuildSetupPage(QWidget &page)
{
    // Made first, so that everything after it is drawn in front of it.
    AddFrameFigure(page);

    AddLabel(page, QStringLiteral("Label2"), {32, 24}, QStringLiteral("Kyr Setup:"), HeadingFont());
    AddLabel(page, QStringLiteral("Label3"), {40, 52}, QStringLiteral("Enabled?"), BoldFont());
    AddLabel(page, QStringLiteral("Label1"), {128, 52}, QStringLiteral("IP Address:"), BoldFont());
    AddLabel(page, QStringLiteral("Label10"), {232, 52}, QStringLiteral("Tag:"), BoldFont());
    // This caption and the scale note have no object name.
    AddLabel(page, QString(), {297, 52}, QStringLiteral("Chart As:"), BoldFont());
    for (int number = 1; number <= 4; ++number)
        AddDeviceRow(page, number);

    // The button lies inside the frame figure, which spans x 16 to 385 and y 48 to 209.
    auto *save = new QPushButton(QStringLiteral("Save"), &page);
    save->setObjectName(QStringLiteral("btnSave"));
    save->setGeometry(272, 176, 75, 25);
    AddLabel(page, QString(), {24, 192}, QStringLiteral("* Chart Scale resets all plotted data"), WindowFont());

    AddLabel(page, QStringLiteral("Label11"), {16, 240}, QStringLiteral("Get Errors:  "), HeadingFont());
    // The error total starts at "0" and is later replaced through the window's SetCaption.
    AddLabel(page, QStringLiteral("lbl_error"), {120, 240}, QStringLiteral("0"), HeadingFont());

    AddLabel(page, QStringLiteral("Label4"), {720, 40}, QStringLiteral("Incoming Data"), HeadingFont());
    for (int number = 1; number <= 4; ++number)
        AddReplyColumn(page, number);
}

} // namespace kyr
