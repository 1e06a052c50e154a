/*
 * Renders the shape control into one image with four sections: all figure kinds, every fill
 * direction on a rectangle and on an ellipse, and a set of caption cases. Each section is a list
 * of Items, each a label plus a setup function for a fresh TFigureShape. DrawSection lays the
 * items out ten to a row and returns where the next section starts, so the sections are drawn top
 * to bottom in turn. ShapeSheet sizes the image in advance from the same constants and enum
 * ranges.
 */
#include "shape_sheet.h"

#include "widgets/figure_shape.h"

#include <QMetaEnum>
#include <QPainter>

#include <functional>

namespace kyr::tools {

namespace {

const QSize kControl(84, 60);
constexpr int kColumns = 10;
constexpr int kGap = 12;
constexpr int kLabelHeight = 14;
constexpr int kHeadingHeight = 26;
const QColor kPatch(224, 224, 224);
const QColor kBrush(255, 224, 128);
const QColor kGradientColour(32, 64, 160);

// With the constants above a cell is 96 by 86 pixels: the control, its label below and a gap.
const QSize kCell(kControl.width() + kGap, kControl.height() + kLabelHeight + kGap);

using Setup = std::function<void(TFigureShape &)>;

struct Item
{
    QString label;
    Setup setup;
};

// Draws the items in rows under a heading from `top` on; answers the top of what comes next.
int DrawSection(QPainter &painter, int top, const QString &heading, const std::vector<Item> &items)
{
    QFont headingFont = painter.font();
    headingFont.setBold(true);
    headingFont.setPixelSize(14);
    painter.setFont(headingFont);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(kGap, top + 18), heading);
    top += kHeadingHeight;

    QFont labelFont = painter.font();
    labelFont.setBold(false);
    labelFont.setPixelSize(10);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Item i sits in column i % 10 and row i / 10, so item 13 is at x = 12 + 3 * 96 = 300, y =
        // top + 86.
        const QPoint corner(kGap + int(i % kColumns) * kCell.width(), top + int(i / kColumns) * kCell.height());
        painter.fillRect(QRect(corner, kControl), kPatch);
        TFigureShape shape;
        shape.resize(kControl);
        // The brush is set before setup runs, so an item's setup can still override it.
        shape.SetBrush(kBrush);
        items[i].setup(shape);
        // Only DrawChildren is passed, not DrawWindowBackground, so the control's background is
        // not painted and the grey patch shows wherever the control leaves pixels untouched.
        shape.render(&painter, corner, QRegion(), QWidget::DrawChildren);
        // Font and pen are set again for each label, after the control has drawn with the same
        // painter.
        painter.setFont(labelFont);
        painter.setPen(Qt::black);
        painter.drawText(QRect(corner + QPoint(0, kControl.height() + 1), QSize(kCell.width(), kLabelHeight)),
                         Qt::AlignLeft | Qt::AlignTop, items[i].label);
    }
    // Rounds up, so 11 items take 2 rows and 10 take 1; the next section starts one gap below the
    // last row.
    const int rows = (int(items.size()) + kColumns - 1) / kColumns;
    return top + rows * kCell.height() + kGap;
}

template <typename Enum>
QString KeyOf(Enum value)
{
    // The enum must be registered with Qt's meta-object system, and a value without a key gives an
    // empty label.
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(value));
}

std::vector<Item> Figures()
{
    std::vector<Item> items;
    // Steps through every integer from fkRectangle to fkflower and casts each one back to
    // TFigureKind.
    for (int kind = fkRectangle; kind <= fkflower; ++kind)
        items.push_back({KeyOf(TFigureKind(kind)), [kind](TFigureShape &s) { s.SetShape(TFigureKind(kind)); }});
    return items;
}

std::vector<Item> Gradients(TFigureKind kind)
{
    std::vector<Item> items;
    for (int direction = fdUp; direction <= fdLeftRight; ++direction) {
        items.push_back({KeyOf(TFillDirection(direction)), [kind, direction](TFigureShape &s) {
                             s.SetShape(kind);
                             s.SetGradient(true);
                             s.SetGradientColor(kGradientColour);
                             s.SetFillDirection(TFillDirection(direction));
                         }});
    }
    return items;
}

std::vector<Item> Captions()
{
    const auto captioned = [](int angle, bool centred) {
        return [angle, centred](TFigureShape &s) {
            s.SetShape(fkEllipse);
            s.SetCaption(QStringLiteral("Kyr 1"));
            s.SetCaptionAngle(angle);
            s.SetCaptionCentered(centred);
            s.SetCaptionX(8);
            s.SetCaptionY(52);
        };
    };
    return {{QStringLiteral("angle 0"), captioned(0, true)},
            {QStringLiteral("angle 90, centred"), captioned(90, true)},
            {QStringLiteral("angle 45 at 8, 52"), captioned(45, false)},
            {QStringLiteral("on a gradient"),
             [](TFigureShape &s) {
                 s.SetShape(fkRoundRect);
                 s.SetGradient(true);
                 s.SetGradientColor(kGradientColour);
                 s.SetCaption(QStringLiteral("Kyr 2"));
             }},
            {QStringLiteral("on a line"),
             [](TFigureShape &s) {
                 s.SetShape(fkLine);
                 s.SetCaption(QStringLiteral("Kyr 3"));
             }},
            {QStringLiteral("thick pen"), [](TFigureShape &s) {
                 s.SetShape(fkValveAuto);
                 s.SetPen(QPen(Qt::darkBlue, 4));
             }}};
}

} // namespace

QImage ShapeSheet()
{
    const int width = kGap + kColumns * kCell.width();
    const int figureRows = (fkflower + 1 + kColumns - 1) / kColumns;
    const int gradientRows = (fdLeftRight + 1 + kColumns - 1) / kColumns;
    // Adds four headings with their gaps to every row of items. The caption section is counted as
    // a single row, which holds while Captions has at most ten items.
    const int height = 4 * (kHeadingHeight + kGap) + (figureRows + 2 * gradientRows + 1) * kCell.height();
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int top = kGap / 2;
    top = DrawSection(painter, top, QStringLiteral("Figures"), Figures());
    top = DrawSection(painter, top, QStringLiteral("Gradients on a rectangle"), Gradients(fkRectangle));
    top = DrawSection(painter, top, QStringLiteral("Gradients on an ellipse"), Gradients(fkEllipse));
    DrawSection(painter, top, QStringLiteral("Captions"), Captions());
    return sheet;
}

} // namespace kyr::tools
