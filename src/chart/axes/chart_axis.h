#pragma once

#include "chart/axes/axis_chart.h"
#include "chart/axes/axis_enums.h"
#include "chart/axes/chart_axis_title.h"
#include "chart/axes/tick_list.h"
#include "chart/axes/time_steps.h"
#include "chart/canvas/chart_font.h"
#include "chart/canvas/chart_pen.h"
#include "chart/canvas/rect.h"
#include "chart/canvas/repaint_target.h"
#include "chart/series/linear_pixel_axis.h"
#include "chart/series/ordered_pixel_axis.h"
#include "chart/series/series_axis.h"

#include <QObject>
#include <QString>

#include <memory>

namespace kyr {

class TChartAxes;
class TChartCanvas3D;
class TChartSeries;

// Where a new axis sits. Custom axes start as vertical axes on the left.
struct TAxisPlacement
{
    bool Horizontal = false;
    bool OtherSide = false;
    int TitleAngle = 0;
    bool Visible = true;
};

// The side of the plot area an axis runs along; the depth axis counts as a right-side axis.
enum class TAxisSide { Bottom, Top, Left, Right };

// One axis of a chart: it maps values to pixels along one edge of the plot area, chooses the
// label step, takes the room its title, labels and ticks need, and draws itself.
//
// The range is fixed (Minimum, Maximum) or taken from the series drawn against the axis. At
// every draw the chart runs ComputeAutoRange, UpdatePixelSpan, ReserveSpace, UpdatePixelSpan,
// ApplySeriesMargins and DrawAxis (TChartAxes does it in the chart's order); the working state
// they leave (RangeMin ... PixelsPerLnUnit, the label positions) serves the series and the mouse
// until the next draw.
class TChartAxis : public QObject,
                   public TSeriesAxis,
                   public TOrderedPixelAxis,
                   public TLinearPixelAxis,
                   public TChartRepaintTarget
{
    Q_OBJECT
    Q_PROPERTY(bool Automatic READ Automatic WRITE SetAutomatic)
    Q_PROPERTY(bool AutomaticMaximum READ AutomaticMaximum WRITE SetAutomaticMaximum)
    Q_PROPERTY(bool AutomaticMinimum READ AutomaticMinimum WRITE SetAutomaticMinimum)
    Q_PROPERTY(double Maximum READ Maximum WRITE SetMaximum)
    Q_PROPERTY(double Minimum READ Minimum WRITE SetMinimum)
    Q_PROPERTY(double Increment READ Increment WRITE SetIncrement)
    Q_PROPERTY(bool ExactDateTime READ ExactDateTime WRITE SetExactDateTime)
    Q_PROPERTY(bool Logarithmic READ Logarithmic WRITE SetLogarithmic)
    Q_PROPERTY(int LogarithmicBase READ LogarithmicBase WRITE SetLogarithmicBase)
    Q_PROPERTY(bool Inverted READ Inverted WRITE SetInverted)
    Q_PROPERTY(bool Horizontal READ Horizontal WRITE SetHorizontal)
    Q_PROPERTY(bool OtherSide READ OtherSide WRITE SetOtherSide)
    Q_PROPERTY(double StartPosition READ StartPosition WRITE SetStartPosition)
    Q_PROPERTY(double EndPosition READ EndPosition WRITE SetEndPosition)
    Q_PROPERTY(double PositionPercent READ PositionPercent WRITE SetPositionPercent)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(kyr::TChartPen *Axis READ Axis WRITE SetAxis)
    Q_PROPERTY(kyr::TChartPen *Grid READ Grid WRITE SetGrid)
    Q_PROPERTY(bool GridCentered READ GridCentered WRITE SetGridCentered)
    Q_PROPERTY(kyr::TChartPen *MinorGrid READ MinorGrid WRITE SetMinorGrid)
    Q_PROPERTY(kyr::TChartPen *MinorTicks READ MinorTicks WRITE SetMinorTicks)
    Q_PROPERTY(int MinorTickCount READ MinorTickCount WRITE SetMinorTickCount)
    Q_PROPERTY(int MinorTickLength READ MinorTickLength WRITE SetMinorTickLength)
    Q_PROPERTY(kyr::TChartPen *Ticks READ Ticks WRITE SetTicks)
    Q_PROPERTY(kyr::TChartPen *TicksInner READ TicksInner WRITE SetTicksInner)
    Q_PROPERTY(int TickLength READ TickLength WRITE SetTickLength)
    Q_PROPERTY(int TickInnerLength READ TickInnerLength WRITE SetTickInnerLength)
    Q_PROPERTY(bool TickOnLabelsOnly READ TickOnLabelsOnly WRITE SetTickOnLabelsOnly)
    Q_PROPERTY(kyr::TChartAxisTitle *Title READ Title WRITE SetTitle)
    Q_PROPERTY(int TitleSize READ TitleSize WRITE SetTitleSize)
    Q_PROPERTY(bool Labels READ Labels WRITE SetLabels)
    Q_PROPERTY(kyr::axis_enums::TAxisLabelAlign LabelsAlign READ LabelsAlign WRITE SetLabelsAlign)
    Q_PROPERTY(int LabelsAngle READ LabelsAngle WRITE SetLabelsAngle)
    Q_PROPERTY(bool LabelsExponent READ LabelsExponent WRITE SetLabelsExponent)
    Q_PROPERTY(kyr::TChartFont *LabelsFont READ LabelsFont WRITE SetLabelsFont)
    Q_PROPERTY(bool LabelsMultiLine READ LabelsMultiLine WRITE SetLabelsMultiLine)
    Q_PROPERTY(bool LabelsOnAxis READ LabelsOnAxis WRITE SetLabelsOnAxis)
    Q_PROPERTY(int LabelsSeparation READ LabelsSeparation WRITE SetLabelsSeparation)
    Q_PROPERTY(int LabelsSize READ LabelsSize WRITE SetLabelsSize)
    Q_PROPERTY(kyr::axis_enums::TAxisLabelStyle LabelStyle READ LabelStyle WRITE SetLabelStyle)
    Q_PROPERTY(QString AxisValuesFormat READ AxisValuesFormat WRITE SetAxisValuesFormat)
    Q_PROPERTY(QString DateTimeFormat READ DateTimeFormat WRITE SetDateTimeFormat)
    Q_PROPERTY(bool RoundFirstLabel READ RoundFirstLabel WRITE SetRoundFirstLabel)

public:
    static constexpr const char *DefaultAxisValuesFormat = "#,##0.###";

    // Made and owned by the chart's axis list (TChartAxes).
    TChartAxis(TChartAxes &axes, const TAxisPlacement &placement);
    ~TChartAxis() override;

    TChartAxes &Axes() const { return m_axes; }
    TAxisChart &ParentChart() const;
    bool IsDepthAxis() const { return m_isDepthAxis; }

    // Copies every published property, the pens, font and title included, and the depth flag.
    // The range, increment and positions are copied as they stand, without the setters' checks.
    void CopyFrom(const TChartAxis &source);

    void RequestRepaint() override;

    // Published properties ------------------------------------------------------------------

    bool Automatic() const { return m_automatic; }
    // Also sets AutomaticMaximum and AutomaticMinimum, except while the chart is being loaded.
    void SetAutomatic(bool value);
    bool AutomaticMaximum() const { return m_automaticMaximum; }
    // False switches Automatic off; True switches it on when AutomaticMinimum is on.
    void SetAutomaticMaximum(bool value);
    bool AutomaticMinimum() const { return m_automaticMinimum; }
    void SetAutomaticMinimum(bool value);
    double Maximum() const { return m_maximum; }
    // Throws AxisException below Minimum (except while the chart is being loaded).
    void SetMaximum(double value);
    double Minimum() const { return m_minimum; }
    // Throws AxisException above Maximum (except while the chart is being loaded).
    void SetMinimum(double value);
    // The smallest label step; 0: none. Throws AxisException when negative.
    double Increment() const { return m_increment; }
    void SetIncrement(double value);
    bool ExactDateTime() const { return m_exactDateTime; }
    void SetExactDateTime(bool value);
    bool Logarithmic() const { return m_logarithmic; }
    // Throws AxisException for a date-time axis or a range below 0.
    void SetLogarithmic(bool value);
    int LogarithmicBase() const { return m_logarithmicBase; }
    // Throws AxisException below 2.
    void SetLogarithmicBase(int value);
    bool Inverted() const override { return m_inverted; }
    void SetInverted(bool value);
    bool Horizontal() const override { return m_horizontal; }
    void SetHorizontal(bool value);
    bool OtherSide() const { return m_otherSide; }
    void SetOtherSide(bool value);
    // Percent of the plot width or height where the axis starts and ends.
    double StartPosition() const { return m_startPosition; }
    void SetStartPosition(double value);
    double EndPosition() const { return m_endPosition; }
    void SetEndPosition(double value);
    // Percent of the plot size by which the axis line, labels and title move into the plot area.
    double PositionPercent() const { return m_positionPercent; }
    void SetPositionPercent(double value);
    bool Visible() const { return m_visible; }
    void SetVisible(bool value);
    TChartPen *Axis() const { return m_axisPen.get(); }
    void SetAxis(const TChartPen *value);
    TChartPen *Grid() const { return m_grid.get(); }
    void SetGrid(const TChartPen *value);
    // Grid lines halfway between the labels instead of at them.
    bool GridCentered() const { return m_gridCentered; }
    void SetGridCentered(bool value);
    TChartPen *MinorGrid() const { return m_minorGrid.get(); }
    void SetMinorGrid(const TChartPen *value);
    TChartPen *MinorTicks() const { return m_minorTicks.get(); }
    void SetMinorTicks(const TChartPen *value);
    int MinorTickCount() const { return m_minorTickCount; }
    void SetMinorTickCount(int value);
    int MinorTickLength() const { return m_minorTickLength; }
    void SetMinorTickLength(int value);
    TChartPen *Ticks() const { return m_ticksPen.get(); }
    void SetTicks(const TChartPen *value);
    TChartPen *TicksInner() const { return m_ticksInner.get(); }
    void SetTicksInner(const TChartPen *value);
    int TickLength() const { return m_tickLength; }
    void SetTickLength(int value);
    int TickInnerLength() const { return m_tickInnerLength; }
    void SetTickInnerLength(int value);
    // Ticks and grid lines only where a label is drawn (else at every label position).
    bool TickOnLabelsOnly() const { return m_tickOnLabelsOnly; }
    void SetTickOnLabelsOnly(bool value);
    TChartAxisTitle *Title() const { return m_title.get(); }
    void SetTitle(const TChartAxisTitle *value);
    // Pixels reserved for the title; 0 measures it.
    int TitleSize() const { return m_titleSize; }
    void SetTitleSize(int value);
    bool Labels() const { return m_labels; }
    void SetLabels(bool value);
    TAxisLabelAlign LabelsAlign() const { return m_labelsAlign; }
    void SetLabelsAlign(TAxisLabelAlign value);
    // Degrees counter-clockwise; stored modulo 360, keeping the sign of the value.
    int LabelsAngle() const { return m_labelsAngle; }
    void SetLabelsAngle(int value);
    // Labels such as 1.5E3 are drawn with a raised, smaller exponent.
    bool LabelsExponent() const { return m_labelsExponent; }
    void SetLabelsExponent(bool value);
    TChartFont *LabelsFont() const { return m_labelsFont.get(); }
    void SetLabelsFont(const TChartFont *value);
    // Every space of a label starts a new line.
    bool LabelsMultiLine() const { return m_labelsMultiLine; }
    void SetLabelsMultiLine(bool value);
    // Labels exactly at the axis ends are drawn too.
    bool LabelsOnAxis() const { return m_labelsOnAxis; }
    void SetLabelsOnAxis(bool value);
    // Percent of a label's size kept free between labels. Throws AxisException when negative.
    int LabelsSeparation() const { return m_labelsSeparation; }
    void SetLabelsSeparation(int value);
    // Pixels reserved for the labels; 0 measures them.
    int LabelsSize() const { return m_labelsSize; }
    void SetLabelsSize(int value);
    TAxisLabelStyle LabelStyle() const { return m_labelStyle; }
    void SetLabelStyle(TAxisLabelStyle value);
    QString AxisValuesFormat() const { return m_axisValuesFormat; }
    void SetAxisValuesFormat(const QString &value);
    // Empty: the locale's short date format over more than one day, else its short time format.
    QString DateTimeFormat() const { return m_dateTimeFormat; }
    void SetDateTimeFormat(const QString &value);
    // The top label sits on a multiple of the step rather than at the range's maximum.
    bool RoundFirstLabel() const { return m_roundFirstLabel; }
    void SetRoundFirstLabel(bool value);

    // Range operations ------------------------------------------------------------------------

    // A fixed range (automatic flags off), the two ends swapped when given in reverse and at
    // least MinAxisRange wide.
    void SetRange(double minimum, double maximum);
    // Shifts the range by `offset`. With `checkLimits`, only towards series values beyond it.
    void ScrollBy(double offset, bool checkLimits);

    // Scale calculation, in the chart's order -------------------------------------------------

    // Whether the first active series drawn against the axis has date-time values along it.
    bool DetectDateTime();
    // Takes Minimum and/or Maximum from the series when automatic, then sets the range.
    void ComputeAutoRange();
    // The pixel ends from the plot area (the depth of the view for the depth axis).
    void UpdatePixelSpan();
    // The span, pixels per unit and logarithms of the current range and pixel ends.
    void RecalcScale();
    // Widens the range so that the series keep the pixels they ask for from the axis ends.
    void ApplySeriesMargins();

    // Working state of the last draw -------------------------------------------------------------

    bool IsDateTimeAxis() const { return m_isDateTimeAxis; }
    // The TimeStepTable index by which the last draw stepped date-time labels by calendar, or
    // NoTimeStep.
    int ExactStepIndex() const { return m_exactStepIndex; }
    double RangeMin() const { return m_rangeMin; }
    double RangeMax() const { return m_rangeMax; }
    double RangeSpan() const { return m_rangeSpan; }
    bool RangeIsZero() const { return m_rangeIsZero; }
    int PixelStart() const { return m_pixelStart; }
    int PixelEnd() const { return m_pixelEnd; }
    int PixelSize() const { return m_pixelSize; }
    int PixelCenter() const { return m_pixelCenter; }
    double PixelsPerUnit() const { return m_pixelsPerUnit; }
    double LnMin() const { return m_lnMin; }
    double LnMax() const { return m_lnMax; }
    double LnSpan() const { return m_lnSpan; }
    double PixelsPerLnUnit() const { return m_pixelsPerLnUnit; }
    // Across the axis: where its line runs, and the edges of the label and title bands nearest
    // the plot area.
    int AxisLinePos() const { return m_axisLinePos; }
    int LabelsPos() const { return m_labelsPos; }
    int TitlePos() const { return m_titlePos; }
    // Where the last draw put ticks and grid lines.
    const TTickList &TickPositions() const { return m_ticks; }
    // Leaves out the back-plane grid of a vertical axis in 3D (while the walls redraw it).
    bool SkipBackGrid() const { return m_skipBackGrid; }
    void SetSkipBackGrid(bool skip) { m_skipBackGrid = skip; }

    // Conversions ---------------------------------------------------------------------------------

    int ValueToPixel(double value) const override;
    int ValueToPixelX(double value) const;
    int ValueToPixelY(double value) const;
    double PixelToValue(int pixel) const override;
    // Straight scales keep the order of values; a logarithmic one puts values at or below zero at one end.
    bool PixelsFollowValueOrder() const override { return !m_logarithmic; }
    std::optional<TLinearPixelScale> LinearPixelScale() const override;
    // The pixel length of a value (a bar's height, say).
    int ValueToPixelSize(double value) const;

    // Steps -----------------------------------------------------------------------------------------

    // The label step of the current range: the smallest step at least Increment whose labels fit.
    // The labels font must be selected and DetectDateTime run.
    double LabelStep() const;
    // Moves a label value one step back, or forward: by calendar for the exact calendar steps of a
    // date-time axis, else by `step`.
    void StepTime(double &value, double step, int stepIndex, bool forward) const;

    // Labels ----------------------------------------------------------------------------------------

    QString LabelText(double value) const override;
    TAxisLabelStyle EffectiveLabelStyle() const;
    // The style talAuto stands for: point labels of a series along the axis, else values when a
    // series is drawn against the axis, else none.
    virtual TAxisLabelStyle AutoLabelStyle() const;
    // Lines of a label text: LabelLineBreak separates them; an empty text has none.
    static int CountTextLines(const QString &text);
    // The width of the widest line with the canvas's current font; `lines` gets the line count.
    int TextBlockWidth(const QString &text, int &lines) const;
    // Draws a label or title text at (x, y), aligned to the axis' side for `angle`.
    void DrawLabelText(int x, int y, const QString &text, int angle);
    // The room the labels take across the axis.
    int LabelAreaSize();
    // The width of the widest value label, with a blank.
    int ValueLabelsWidth();

    // Layout and drawing ----------------------------------------------------------------------------

    TAxisSide Side() const;
    // Room for the axis line and the outer ticks.
    int TickSpace() const;
    // Room for the title across the axis.
    int TitleAreaSize();
    // The edge of `rect` on the axis' side.
    int AxisSideEdge(const TRect &rect) const;
    // `position` moved into `rect` by PositionPercent.
    int ShiftByPositionPercent(int position, const TRect &rect) const;
    // Takes the room of title, labels and ticks from `rect` (a copy of the plot area), and notes
    // where they go. With `shrink` false (custom axes) only the positions are noted.
    void ReserveSpace(TRect &rect, bool shrink);
    // Title, labels, axis line, ticks, grid, minor ticks and minor grid. `placeLine` first puts
    // the line on the plot area's edge.
    void DrawAxis(bool placeLine);
    // The rectangle that counts as the axis for mouse clicks.
    TRect ClickRect() const;
    bool HitTest(int x, int y) const;

protected:
    void SetIsDepthAxis(bool depth) { m_isDepthAxis = depth; }

private:
    // The smallest and largest value of the series drawn against the axis.
    TAxisValueRange SeriesRange() const;
    TAxisValueRange DepthSeriesRange() const;
    bool IsLoading() const;
    // Stores a new value and repaints; false when the value was already there.
    template <typename T>
    bool Change(T &field, const T &value)
    {
        return ChangeAndRepaint(*this, field, value);
    }

    int ValueToPixelAlong(double value, bool horizontal) const;
    // The scale ValueToPixelAlong converts by on a straight axis that is no depth axis.
    std::optional<TLinearPixelScale> LinearScaleAlong(bool horizontal) const;
    int LogValueToPixel(double value, bool horizontal) const;
    double LogPixelToValue(int pixel) const;

    int ExactStepIndexFor(double labelStep) const;
    int LabelExtent(double value) const;
    double StepForLabelCount(int labelCount) const;
    QString FormatLabel(double value) const;
    // Lets the chart's OnGetAxisLabel change the text (unless muted).
    void PassThroughLabelEvent(QString &text, TChartSeries *series, int valueIndex) const;

    // The labels of one draw, from the step and the exact step index.
    void DrawLabels(double step);
    void DrawValueLabels(double step);
    void DrawSteppedLabels(double step);
    void DrawLogarithmicLabels();
    // False when the chart's event declined to supply values.
    bool DrawCustomLabels(const TAxisOnGetNextLabel &nextLabel);
    void DrawPointLabels(TAxisLabelStyle style);
    void DrawDepthTitles();
    void AddValueLabel(double value);
    void DrawLabelAt(int position, const QString &text);
    void RecordTick(int position) { m_ticks.Add(position); }
    int PointLabelExtent(const QString &text) const;
    int WidestPointText(TAxisLabelStyle style) const;
    QString LegendSeriesTitle(int index) const;

    void DrawText(int x, int y, const QString &text, int angle, bool exponent);
    void DrawExponentText(int x, int y, int z, const QString &text, int lineHeight);

    void CutFrom(TRect &rect, int pixels) const;
    int MovedOutwards(int position, int pixels) const;
    void DrawTitle(int x, int y);
    void DrawLines();
    void DrawAxisLine();
    void DrawTick(int position, int offset, int length);
    void DrawGridLine(int position);
    void DrawGrid();
    template <typename Visit>
    void ForEachMinorPosition(Visit visit) const;

    TChartAxes &m_axes;

    bool m_automatic = true;
    bool m_automaticMaximum = true;
    bool m_automaticMinimum = true;
    double m_maximum = 0;
    double m_minimum = 0;
    double m_increment = 0;
    bool m_exactDateTime = true;
    bool m_logarithmic = false;
    int m_logarithmicBase = 10;
    bool m_inverted = false;
    bool m_horizontal;
    bool m_otherSide;
    double m_startPosition = 0;
    double m_endPosition = 100;
    double m_positionPercent = 0;
    bool m_visible;
    std::unique_ptr<TChartAxisPen> m_axisPen;
    std::unique_ptr<TDottedGrayPen> m_grid;
    bool m_gridCentered = false;
    std::unique_ptr<TChartHiddenPen> m_minorGrid;
    std::unique_ptr<TDarkGrayPen> m_minorTicks;
    int m_minorTickCount = 3;
    int m_minorTickLength = 2;
    std::unique_ptr<TDarkGrayPen> m_ticksPen;
    std::unique_ptr<TDarkGrayPen> m_ticksInner;
    int m_tickLength = 4;
    int m_tickInnerLength = 0;
    bool m_tickOnLabelsOnly = true;
    std::unique_ptr<TChartAxisTitle> m_title;
    int m_titleSize = 0;
    bool m_labels = true;
    TAxisLabelAlign m_labelsAlign = alDefault;
    int m_labelsAngle = 0;
    bool m_labelsExponent = false;
    std::unique_ptr<TChartFont> m_labelsFont;
    bool m_labelsMultiLine = false;
    bool m_labelsOnAxis = true;
    int m_labelsSeparation = 10;
    int m_labelsSize = 0;
    TAxisLabelStyle m_labelStyle = talAuto;
    QString m_axisValuesFormat = QString::fromLatin1(DefaultAxisValuesFormat);
    QString m_dateTimeFormat;
    bool m_roundFirstLabel = true;

    bool m_isDepthAxis = false;
    bool m_isDateTimeAxis = false;
    int m_exactStepIndex = NoTimeStep;
    double m_rangeMin = 0;
    double m_rangeMax = 0;
    double m_rangeSpan = 0;
    bool m_rangeIsZero = true;
    int m_pixelStart = 0;
    int m_pixelEnd = 0;
    int m_pixelSize = 0;
    int m_pixelCenter = 0;
    double m_pixelsPerUnit = 0;
    double m_lnMin = 0;
    double m_lnMax = 0;
    double m_lnSpan = 0;
    double m_pixelsPerLnUnit = 0;
    int m_axisLinePos = 0;
    int m_labelsPos = 0;
    int m_titlePos = 0;
    bool m_skipBackGrid = false;
    // The label band of the last layout; alOpposite labels are aligned to its far edge.
    int m_labelBandSize = 0;
    // Set while the value label widths are measured: OnGetAxisLabel is not called then.
    bool m_labelEventMuted = false;
    TTickList m_ticks;
};

} // namespace kyr
