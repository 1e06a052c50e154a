#pragma once

#include "widgets/figure_enums.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QWidget>

namespace kyr {

// A decorative figure drawn with a pen and a brush on its parent's surface; outside the figure
// the parent shows through. It also carries data for the application that the drawing ignores
// (Active). Pen and brush are owned values: setting them copies.
//
// Drawn so far: the rectangle kinds (fkRectangle and fkSquare). The gradient settings and the
// caption placement are kept for the gradient fill and the caption, which are not drawn yet.
class TFigureShape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(kyr::figure_enums::TFigureKind Shape READ Shape WRITE SetShape)
    Q_PROPERTY(QPen Pen READ Pen WRITE SetPen)
    Q_PROPERTY(QBrush Brush READ Brush WRITE SetBrush)
    Q_PROPERTY(QColor GradientColor READ GradientColor WRITE SetGradientColor)
    Q_PROPERTY(kyr::figure_enums::TFillDirection FillDirection READ FillDirection WRITE SetFillDirection)
    Q_PROPERTY(int CaptionAngle READ CaptionAngle WRITE SetCaptionAngle)
    Q_PROPERTY(int CaptionX READ CaptionX WRITE SetCaptionX)
    Q_PROPERTY(int CaptionY READ CaptionY WRITE SetCaptionY)
    Q_PROPERTY(bool CaptionCentered READ CaptionCentered WRITE SetCaptionCentered)
    Q_PROPERTY(bool byUser READ byUser WRITE SetbyUser)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)

public:
    explicit TFigureShape(QWidget *parent = nullptr);

    TFigureKind Shape() const { return m_shape; }
    void SetShape(TFigureKind value);
    const QPen &Pen() const { return m_pen; }
    void SetPen(const QPen &value);
    const QBrush &Brush() const { return m_brush; }
    void SetBrush(const QBrush &value);

    QColor GradientColor() const { return m_gradientColor; }
    void SetGradientColor(const QColor &value);
    TFillDirection FillDirection() const { return m_fillDirection; }
    void SetFillDirection(TFillDirection value);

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

    bool Active() const { return m_active; }
    void SetActive(bool value) { m_active = value; }

protected:
    void paintEvent(QPaintEvent *event) override;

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

    TFigureKind m_shape = fkRectangle;
    QPen m_pen{Qt::black, 1, Qt::SolidLine};
    QBrush m_brush{Qt::white, Qt::SolidPattern};
    QColor m_gradientColor{Qt::black};
    TFillDirection m_fillDirection = fdUp;
    int m_captionAngle = 0;
    int m_captionX = 0;
    int m_captionY = 0;
    bool m_captionCentered = true;
    bool m_byUser = false;
    bool m_active = false;
};

} // namespace kyr
