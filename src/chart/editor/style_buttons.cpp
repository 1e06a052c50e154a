/*
 * Implements the style buttons: a click runs the subclass's RunEditor and emits Changed only when
 * it reports a confirmed change. The pen, brush, gradient and font buttons just hand their editor
 * functions to TStyleObjectButton. The colour button reads a TColor property by name from any
 * linked object, writes the chosen colour back with WritePublishedProperty and shows it as a
 * swatch icon; for a TChartStyleObject it also redraws the swatch on that object's Changed signal.
 */
#include "chart/editor/style_buttons.h"

#include "chart/canvas/chart_style_object.h"
#include "chart/editor/brush_editor.h"
#include "chart/editor/color_editor.h"
#include "chart/editor/editor_errors.h"
#include "chart/editor/font_editor.h"
#include "chart/editor/gradient_editor.h"
#include "chart/editor/pen_editor.h"
#include "chart/file/property_write.h"

#include <QImage>
#include <QPixmap>

namespace kyr {
namespace {

constexpr QSize SwatchSize(16, 12);

// A framed rectangle in `color`; no picture for clNone and clDefault, which are no colour of their own.
QPixmap Swatch(TColor color)
{
    if (color == clNone || color == clDefault)
        return {};
    QImage image(SwatchSize, QImage::Format_RGB32);
    // The black fill stays as a one-pixel frame; only the inner 14 by 10 pixels of the 16 by 12
    // swatch take the colour.
    image.fill(Qt::black);
    const QRgb inside = ToQColor(ColorToRGB(color)).rgb();
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            image.setPixel(x, y, inside);
    return QPixmap::fromImage(image);
}

} // namespace

TStyleButton::TStyleButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    // Disabled until a Link gives the button an object.
    setEnabled(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (RunEditor())
            emit Changed();
    });
}

TButtonPen::TButtonPen(const QString &caption, QWidget *parent) : TStyleObjectButton(caption, &EditChartPen, parent)
{
}

TButtonBrush::TButtonBrush(const QString &caption, QWidget *parent)
    : TStyleObjectButton(caption, &EditChartBrush, parent)
{
}

TButtonGradient::TButtonGradient(const QString &caption, QWidget *parent)
    : TStyleObjectButton(caption, &EditChartGradient, parent)
{
}

TButtonFont::TButtonFont(const QString &caption, QWidget *parent) : TStyleObjectButton(caption, &EditChartFont, parent)
{
}

TButtonColor::TButtonColor(const QString &caption, QWidget *parent) : TStyleButton(caption, parent)
{
    setIconSize(SwatchSize);
}

void TButtonColor::Link(QObject *object, const char *colorProperty)
{
    // The old object's connection is dropped first so a relinked button never follows a previous
    // object; a plain QObject is not followed, and Refresh has to be called for it.
    disconnect(m_followed);
    m_object = object;
    m_property = colorProperty;
    if (auto *style = qobject_cast<TChartStyleObject *>(object))
        m_followed = connect(style, &TChartStyleObject::Changed, this, &TButtonColor::Refresh);
    setEnabled(object != nullptr);
    Refresh();
}

TColor TButtonColor::Color() const
{
    return m_object ? m_object->property(m_property.constData()).value<TColor>() : clNone;
}

void TButtonColor::Refresh()
{
    setIcon(Swatch(Color()));
}

bool TButtonColor::RunEditor()
{
    if (!m_object)
        return false;
    const std::optional<TColor> chosen = ChooseColor(this, Color());
    // The object is checked again because it may be destroyed while the modal chooser is open,
    // leaving the QPointer null.
    if (!chosen || !m_object)
        return false;
    // Refresh runs even after a failed write so the swatch shows the property's actual value;
    // Changed follows only a successful write.
    const bool written = WriteOrReport(
        [&] { WritePublishedProperty(*m_object, m_property.constData(), QVariant::fromValue(*chosen)); });
    Refresh();
    return written;
}

} // namespace kyr
