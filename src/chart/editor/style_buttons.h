#pragma once

#include "chart/canvas/chart_brush.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_gradient.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/color.h"

#include <QByteArray>
#include <QPointer>
#include <QPushButton>

namespace kyr {

// A push button that opens a style editor on a linked object. It is disabled while nothing is
// linked, and emits Changed() after the editor closed with OK (or a colour was chosen).
class TStyleButton : public QPushButton
{
    Q_OBJECT

signals:
    void Changed();

protected:
    TStyleButton(const QString &caption, QWidget *parent);
    // Opens the editor on the linked object; true when the user confirmed it.
    virtual bool RunEditor() = 0;
};

// A button linked to one style object, opening its editor on it.
template <typename Style>
class TStyleObjectButton : public TStyleButton
{
public:
    using Editor = bool (*)(QWidget *parent, Style *object);

    void Link(Style *object)
    {
        m_object = object;
        setEnabled(object != nullptr);
    }
    Style *Linked() const { return m_object; }

protected:
    TStyleObjectButton(const QString &caption, Editor edit, QWidget *parent)
        : TStyleButton(caption, parent)
        , m_edit(edit)
    {
    }

private:
    bool RunEditor() override { return m_object && m_edit(this, m_object); }

    Editor m_edit;
    QPointer<Style> m_object;
};

// Opens the pen editor ("Border Editor").
class TButtonPen final : public TStyleObjectButton<TChartPen>
{
    Q_OBJECT
public:
    explicit TButtonPen(const QString &caption, QWidget *parent = nullptr);
};

// Opens the pattern editor ("Pattern Color Editor").
class TButtonBrush final : public TStyleObjectButton<TChartBrush>
{
    Q_OBJECT
public:
    explicit TButtonBrush(const QString &caption, QWidget *parent = nullptr);
};

// Opens the gradient editor ("Gradient Editor").
class TButtonGradient final : public TStyleObjectButton<TCustomChartGradient>
{
    Q_OBJECT
public:
    explicit TButtonGradient(const QString &caption, QWidget *parent = nullptr);
};

// Opens the font editor.
class TButtonFont final : public TStyleObjectButton<TChartFont>
{
    Q_OBJECT
public:
    explicit TButtonFont(const QString &caption, QWidget *parent = nullptr);
};

// Opens the colour chooser on a colour property (of type TColor) and writes the chosen colour to
// it. A swatch beside the caption shows the property's colour (none for clNone and clDefault).
class TButtonColor final : public TStyleButton
{
    Q_OBJECT

public:
    explicit TButtonColor(const QString &caption, QWidget *parent = nullptr);

    void Link(QObject *object, const char *colorProperty);
    // The linked colour; clNone while nothing is linked.
    TColor Color() const;
    // Shows the linked colour again; follows a linked style object's changes by itself.
    void Refresh();

private:
    bool RunEditor() override;

    QPointer<QObject> m_object;
    QByteArray m_property;
    QMetaObject::Connection m_followed;
};

} // namespace kyr
