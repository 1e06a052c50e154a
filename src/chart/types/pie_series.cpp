/*
 * Draws the pie: each point's wedge sweeps its share of 360 degrees, that share taken from the sum
 * of the absolute Y values, and wedges follow one another counter-clockwise from the rotation
 * angle. DrawVisiblePoints records the middle angle of every wedge in m_middleAngles, and
 * MarkAnchor reads those angles later, so marks follow the last picture. CircleRect gives drawing
 * and anchors the same box, a square that is smaller while marks are shown. The gallery styles
 * either hide the marks or turn the pie by 90 degrees.
 */
#include "chart/types/pie_series.h"

#include "chart/canvas/chart_canvas_3d.h"
#include "chart/series/series_chart.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kyr {
namespace {

// A ray's end far enough out that its direction survives rounding to whole pixels.
constexpr double RayLength = 100000;

// Y is subtracted because screen Y grows downward, so 90 degrees gives (centre.x(), centre.y() -
// 100000), straight up. DrawPie uses two such points as the directions of a wedge's edges.
QPoint RayPoint(QPoint centre, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x() + int(std::lround(RayLength * std::cos(radians))),
            centre.y() - int(std::lround(RayLength * std::sin(radians)))};
}

} // namespace

TPieSeries::TPieSeries(QObject *parent) : TChartSeries(parent)
{
    SetColorEachPoint(true);
    SetClipsToVisibleRange(false);
    Marks()->SetVisible(true);
}

void TPieSeries::SetRotationAngle(int angle)
{
    // Brings any angle into 0..359, negative ones too: -90 % 360 is -90, and adding 360 then
    // taking % 360 gives 270; 720 gives 0.
    angle = ((angle % 360) + 360) % 360;
    // An unchanged angle causes no repaint.
    if (angle == m_rotationAngle)
        return;
    m_rotationAngle = angle;
    RequestRepaint();
}

TRect TPieSeries::CircleRect() const
{
    const TRect plot = ParentChart()->PlotArea();
    // Room for the marks around the circle when they are shown.
    const int margin = Marks()->Visible() ? std::min(plot.Width(), plot.Height()) / 8 : 2;
    // The diameter is at least 1, so a tiny plot still gives a box. Example: a 400x300 plot with
    // marks has margin 300/8 = 37, diameter 300 - 74 = 226 and left = plot.Left + 87.
    const int diameter = std::max(1, std::min(plot.Width(), plot.Height()) - 2 * margin);
    const int left = plot.Left + (plot.Width() - diameter) / 2;
    const int top = plot.Top + (plot.Height() - diameter) / 2;
    return {left, top, left + diameter, top + diameter};
}

void TPieSeries::DrawVisiblePoints()
{
    // One zeroed angle per point, so MarkAnchor has an entry for each index even when the early
    // return below draws nothing.
    m_middleAngles.assign(std::size_t(PointCount()), 0);
    const double total = MainValues()->AbsSum();
    // With no visible points, or a magnitude sum of 0, nothing is drawn, and the division by total
    // below never runs with zero.
    if (VisibleFirst() < 0 || total <= 0)
        return;
    TChartCanvas3D &canvas = ParentChart()->Canvas();
    const TRect box = CircleRect();
    const QPoint centre((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    canvas.UsePen(*Pen());
    double start = m_rotationAngle;
    for (int i = 0; i < PointCount(); ++i) {
        // Example: values 10 and -30 give a total of 40 and sweeps of 90 and 270; at rotation 0
        // the first wedge spans 0..90 and its middle is 45.
        const double sweep = std::fabs(MainValue(i)) * 360 / total;
        // The middle is stored before the colour check, so wedges that are skipped still anchor
        // their marks.
        m_middleAngles[std::size_t(i)] = start + sweep / 2;
        const TColor color = PointColor(i);
        // A wedge too thin to have a direction of its own would be taken for the whole circle.
        if (color != clNone && sweep > 0.01) {
            canvas.UseBrush(*Brush(), color);
            // A lone non-zero point sweeps all 360 degrees, and its two rays would coincide, so a
            // full ellipse is drawn instead.
            if (sweep >= 360) {
                canvas.EllipseAtDepth(box.Left, box.Top, box.Right - 1, box.Bottom - 1, MiddleZ());
            } else {
                const QPoint from = RayPoint(centre, start);
                const QPoint to = RayPoint(centre, start + sweep);
                canvas.DrawPie(box.Left, box.Top, box.Right, box.Bottom, from.x(), from.y(), to.x(), to.y());
            }
        }
        // Skipped wedges also advance the start, so the wedges after them keep their places.
        start += sweep;
    }
}

QPoint TPieSeries::MarkAnchor(int index) const
{
    const TRect box = CircleRect();
    const QPoint centre((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
    // An index that is not in the last picture's angles (nothing drawn yet, or points added since)
    // anchors at the centre.
    if (index < 0 || index >= int(m_middleAngles.size()))
        return centre;
    const double radians = m_middleAngles[std::size_t(index)] * std::numbers::pi / 180;
    // The box is square, so half its width is the circle's radius.
    const double radius = box.Width() / 2.0;
    return {centre.x() + int(std::lround(radius * std::cos(radians))),
            centre.y() - int(std::lround(radius * std::sin(radians)))};
}

QStringList TPieSeries::SubGalleryStyles() const
{
    return {QStringLiteral("Normal"), QStringLiteral("No Marks"), QStringLiteral("Rotated")};
}

void TPieSeries::PrepareForGallery(int style)
{
    // Style 0, "Normal", keeps the constructor's settings.
    if (style == 1)
        Marks()->SetVisible(false);
    else if (style == 2)
        SetRotationAngle(90);
}

void TPieSeries::AddSampleValues(int count)
{
    QRandomGenerator &random = *QRandomGenerator::global();
    // bounded(90) gives 0..89, so samples run from 10 to 99 and every wedge has a size.
    for (int i = 0; i < count; ++i)
        AddSequential(10 + random.bounded(90));
}

} // namespace kyr
