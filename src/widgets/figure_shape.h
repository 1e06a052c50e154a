#pragma once

#include "widgets/figure_enums.h"
#include "widgets/figure_painter.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace kyr {

// A decorative figure, from a plain rectangle to a valve or a pump, drawn with a pen and a
// brush on its parent's surface (outside the figure the parent shows through), optionally
// filled with a gradient pattern and written over with a caption. It also carries data for the
// application that the drawing ignores (DaqName, ElementName, Active, ActList).
//
// Pen and brush are owned values: setting them copies. The caption is written in the widget's
// font, in its palette's window-text colour.
class TFigureShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(kyr::figure_enums::TFigureKind Shape READ Shape WRITE SetShape)
    Q_PROPERTY(QPen Pen READ Pen WRITE SetPen)
    Q_PROPERTY(QBrush Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(bool Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(QColor GradientColor READ GradientColor WRITE SetGradientColor)
    Q_PROPERTY(kyr::figure_enums::TFillDirection FillDirection READ FillDirection WRITE SetFillDirection)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int CaptionAngle READ CaptionAngle WRITE SetCaptionAngle)
    Q_PROPERTY(int CaptionX READ CaptionX WRITE SetCaptionX)
    Q_PROPERTY(int CaptionY READ CaptionY WRITE SetCaptionY)
    Q_PROPERTY(bool CaptionCentered READ CaptionCentered WRITE SetCaptionCentered)
    Q_PROPERTY(bool byUser READ byUser WRITE SetbyUser)
    Q_PROPERTY(QString DaqName READ DaqName WRITE SetDaqName)
    Q_PROPERTY(QString ElementName READ ElementName WRITE SetElementName)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(QStringList ActList READ ActList WRITE SetActList)

public:
    using TNotifyEvent = std::function<void(TFigureShape &sender)>;
    using TMouseEvent = std::function<void(TFigureShape &sender, Qt::MouseButton button,
                                           Qt::KeyboardModifiers modifiers, QPoint position)>;
    using TMouseMoveEvent = std::function<void(TFigureShape &sender, Qt::MouseButtons buttons,
                                               Qt::KeyboardModifiers modifiers, QPoint position)>;

    explicit TFigureShape(QWidget *parent = nullptr);

    TFigureKind Shape() const { return m_style.Shape; }
    void SetShape(TFigureKind value);
    const QPen &Pen() const { return m_style.Pen; }
    void SetPen(const QPen &value);
    const QBrush &Brush() const { return m_style.Brush; }
    void SetBrush(const QBrush &value);

    bool Gradient() const { return m_style.Gradient; }
    void SetGradient(bool value);
    QColor GradientColor() const { return m_style.GradientColor; }
    void SetGradientColor(const QColor &value);
    TFillDirection FillDirection() const { return m_style.FillDirection; }
    void SetFillDirection(TFillDirection value);

    QString Caption() const { return m_caption; }
    void SetCaption(const QString &value);
    int CaptionAngle() const { return m_captionAngle; }
    void SetCaptionAngle(int value);
    int CaptionX() const { return m_captionX; }
    void SetCaptionX(int value);
    int CaptionY() const { return m_captionY; }
    void SetCaptionY(int value);
    bool CaptionCentered() const { return m_captionCentered; }
    void SetCaptionCentered(bool value);
    bool byUser() const { return m_byUser; }
    void SetbyUser(bool value);

    QString DaqName() const { return m_daqName; }
    void SetDaqName(const QString &value) { m_daqName = value; }
    QString ElementName() const { return m_elementName; }
    void SetElementName(const QString &value) { m_elementName = value; }
    bool Active() const { return m_active; }
    void SetActive(bool value) { m_active = value; }
    QStringList ActList() const { return m_actList; }
    void SetActList(const QStringList &value) { m_actList = value; }

    // The painter of the paint in progress while onUserDraw runs; null at any other time.
    QPainter *Canvas() const { return m_canvas; }

    // Called instead of writing the caption when byUser is true.
    TNotifyEvent onUserDraw;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // Stores a changed value and schedules a repaint; an equal value changes nothing.
    template <typename T>
    void Change(T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        update();
    }

    void DrawForUser(QPainter &painter);
    void WriteCaption(QPainter &painter, FigureFill fill, const QColor &textColour) const;

    FigureStyle m_style;
    FigurePainter m_painter;
    QString m_caption;
    int m_captionAngle = 0;
    int m_captionX = 0;
    int m_captionY = 0;
    bool m_captionCentered = true;
    bool m_byUser = false;
    QString m_daqName;
    QString m_elementName;
    bool m_active = false;
    QStringList m_actList;
    QPainter *m_canvas = nullptr;
};

} // namespace kyr
