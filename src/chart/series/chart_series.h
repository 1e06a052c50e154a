#pragma once

#include "chart/canvas/canvas_enums.h"
#include "chart/canvas/color.h"
#include "chart/canvas/rect.h"
#include "chart/series/custom_chart_series.h"
#include "chart/series/series_enums.h"
#include "chart/series/series_marks.h"
#include "chart/series/value_list.h"
#include "chart/series/value_list_owner.h"
#include "chart/series/value_lists.h"

#include <QFlags>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kyr {

class TChartSeries;
struct FormatSettings;
class TPointTracker;
class TSeriesAxis;

// A calculation that fills a series from its data sources (averages, sums, ...).
class TSeriesFunction
{
public:
    virtual ~TSeriesFunction() = default;
    // Adds the points of the target (which is empty) from the sources.
    virtual void Calculate(TChartSeries &target, const QList<TChartSeries *> &sources) = 0;
    // A source gained its point `index`. Calculates the target anew unless a function knows better.
    virtual void SourcePointAdded(TChartSeries &target, const QList<TChartSeries *> &sources,
                                  const TChartSeries &source, int index);
};

// Which changes of a series are passed on to the series that use it as data source.
enum class TDependentRecalc { OnDelete = 0x1, OnModify = 0x2, OnInsert = 0x4, OnClear = 0x8 };
Q_DECLARE_FLAGS(TDependentRecalcs, TDependentRecalc)

// One data set of a chart: points with an X value, a Y value and an optional label and
// colour each, the axes it is drawn against, and the bookkeeping that keeps the chart
// (and series that take their data from this one) informed when points come and go.
//
// A point without a colour of its own holds clDefault and takes SeriesColor; clNone
// marks a null point. Per-point colours and labels are only allocated once used.
class TChartSeries : public TCustomChartSeries, public TValueListOwner
{
    Q_OBJECT
    Q_PROPERTY(kyr::TColor SeriesColor READ SeriesColor WRITE SetSeriesColor)
    Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(int Depth READ Depth WRITE SetDepth)
    Q_PROPERTY(kyr::series_enums::THorizAxis HorizAxis READ HorizAxis WRITE SetHorizAxis)
    Q_PROPERTY(kyr::series_enums::TVertAxis VertAxis READ VertAxis WRITE SetVertAxis)
    Q_PROPERTY(kyr::TSeriesMarks *Marks READ Marks WRITE SetMarks)
    Q_PROPERTY(QString PercentFormat READ PercentFormat WRITE SetPercentFormat)
    Q_PROPERTY(QString ValueFormat READ ValueFormat WRITE SetValueFormat)
    Q_PROPERTY(QString XLabelsSource READ XLabelsSource WRITE SetXLabelsSource)
    Q_PROPERTY(kyr::TChartValueList *XValues READ XValues WRITE SetXValues)
    Q_PROPERTY(kyr::TChartValueList *YValues READ YValues WRITE SetYValues)
    // A link, not a value: copying a series does not copy it.
    Q_PROPERTY(QObject *DataSource READ DataSource WRITE SetDataSource STORED false)

public:
    explicit TChartSeries(QObject *parent = nullptr);
    ~TChartSeries() override;

    // Published properties ------------------------------------------------------------

    TColor SeriesColor() const { return m_seriesColor; }
    virtual void SetSeriesColor(TColor color);
    int Cursor() const { return m_cursor; }
    void SetCursor(int cursor) { m_cursor = cursor; }
    int Depth() const { return m_depth; }
    void SetDepth(int depth);
    THorizAxis HorizAxis() const { return m_horizAxis; }
    void SetHorizAxis(THorizAxis axis);
    TVertAxis VertAxis() const { return m_vertAxis; }
    void SetVertAxis(TVertAxis axis);
    TSeriesMarks *Marks() const { return m_marks.get(); }
    void SetMarks(const TSeriesMarks *marks);
    QString PercentFormat() const { return m_percentFormat; }
    void SetPercentFormat(const QString &format);
    QString ValueFormat() const { return m_valueFormat; }
    void SetValueFormat(const QString &format);
    QString XLabelsSource() const { return m_xLabelsSource; }
    void SetXLabelsSource(const QString &source);
    TChartValueList *XValues() const { return m_xValues; }
    void SetXValues(const TChartValueList *list);
    TChartValueList *YValues() const { return m_yValues; }
    void SetYValues(const TChartValueList *list);

    // Offered as published properties by the series types that colour points one by one.
    bool ColorEachPoint() const { return m_colorEachPoint; }
    virtual void SetColorEachPoint(bool colorEachPoint);
    QString ColorSource() const { return m_colorSource; }
    void SetColorSource(const QString &source);

    void SetActive(bool active) override;
    void SetParentChart(TSeriesChart *chart) override;
    // Both the element and its value lists ask the chart through here.
    void RequestRepaint() override { TCustomChartSeries::RequestRepaint(); }

    // Axes --------------------------------------------------------------------------------

    TSeriesAxis *CustomHorizAxis() const { return m_customHorizAxis; }
    void SetCustomHorizAxis(TSeriesAxis *axis);
    TSeriesAxis *CustomVertAxis() const { return m_customVertAxis; }
    void SetCustomVertAxis(TSeriesAxis *axis);
    TSeriesAxis *ResolvedHorizAxis() const { return m_resolvedHorizAxis; }
    TSeriesAxis *ResolvedVertAxis() const { return m_resolvedVertAxis; }
    // Picks the axes the series is drawn against from the chart's axes and the settings.
    void ResolveAxes();
    // The series is drawn against the axis (or against both axes of its direction).
    bool IsOnAxis(const TSeriesAxis &axis) const;
    // Pies and the like do without axes.
    virtual bool NeedsAxes() const { return true; }

    // Points ------------------------------------------------------------------------------

    int PointCount() const;
    // Inserts the point in X order and returns its index, or -1 when OnBeforeAdd refused it.
    int AddPoint(double x, double y, const QString &label = {}, TColor color = clDefault);
    // A point at x = PointCount (y = PointCount on series whose Y values position the points).
    int AddSequential(double value, const QString &label = {}, TColor color = clDefault);
    int AddNullPoint(const QString &label = {});
    int AddNullPointXY(double x, double y, const QString &label = {});
    // Throws ChartException for an index outside 0 .. PointCount - 1.
    void DeletePoint(int index);
    void ClearPoints();

    double XValue(int index) const;
    double YValue(int index) const;
    // The value the marks and the legend show (the Y value on ordinary series).
    double MainValue(int index) const;
    // The extent of the series along its axes: its values, and whatever else a series type
    // draws (the origin of bars, the ends of Gantt bars, ...).
    virtual double HighestX() const;
    virtual double LowestX() const;
    virtual double HighestY() const;
    virtual double LowestY() const;

    virtual TColor PointColor(int index) const;
    void SetPointColor(int index, TColor color);
    bool HasPointColors() const { return m_pointColors.has_value(); }
    QString PointLabel(int index) const;
    void SetPointLabel(int index, const QString &label);
    bool IsNullPoint(int index) const { return PointColor(index) == clNone; }

    void SwapPoints(int a, int b) override;
    // Sets one value of a point (list is one of ValueLists()). In an ordered list the point moves
    // to where the order puts the new value. Returns the point's index afterwards; throws
    // ChartException for an index outside 0 .. PointCount - 1.
    int SetPointValue(TChartValueList &list, int index, double value);
    // Replaces the points by `count` generated ones that show what the series type draws.
    // Throws ChartException for a negative count.
    void FillSampleValues(int count);

    // Batches suppress per-point events, repaints and updates of dependent series; the
    // outermost EndBatch refreshes the dependents and tells the chart's listeners.
    void BeginBatch() { ++m_updateDepth; }
    void EndBatch();
    int UpdateDepth() const { return m_updateDepth; }

    TChartValueLists &ValueLists() override { return m_valueLists; }
    const TChartValueLists &ValueLists() const { return m_valueLists; }
    TChartValueList *MainValues() const { return m_yIsMain ? m_yValues : m_xValues; }
    TChartValueList *PositionValues() const { return m_yIsMain ? m_xValues : m_yValues; }
    // An extra list (index 2 on) by name, ignoring case; YValues when none matches.
    TChartValueList *ValueListByName(const QString &name) const;
    // An extra list by name, ignoring case; null when none matches.
    TChartValueList *ExtraValueList(const QString &name) const;
    bool YIsMain() const { return m_yIsMain; }

    // Data sources and dependent series ------------------------------------------------------

    QObject *DataSource() const;
    // Replaces the data sources by this one (none when null) and refreshes the points.
    void SetDataSource(QObject *source);
    void AddDataSource(QObject *source);
    void RemoveDataSource(TChartSeries *source);
    // Puts `replacement` where `source` was among the data sources, without refreshing.
    void ReplaceDataSource(TChartSeries &source, TChartSeries &replacement);
    const QList<TChartSeries *> &DataSources() const { return m_dataSources; }
    const QList<TChartSeries *> &DependentSeries() const { return m_dependentSeries; }
    TDependentRecalcs DependentRecalc() const { return m_dependentRecalc; }
    void SetDependentRecalc(TDependentRecalcs recalc) { m_dependentRecalc = recalc; }
    TSeriesFunction *SeriesFunction() const { return m_function.get(); }
    void SetSeriesFunction(std::unique_ptr<TSeriesFunction> function);
    // Hands the function over (to a series that takes this one's place), without refreshing.
    std::unique_ptr<TSeriesFunction> TakeSeriesFunction() { return std::move(m_function); }
    // Fills the series again from its data sources (nothing without any).
    void RefreshFromDataSource() override;

    // Copies one point of another series (X and Y exchanged when the two disagree on
    // YIsMain; each extra list from the source's list of the same name, else its default
    // value) and returns the new index.
    int CopyPointValues(const TChartSeries &source, int index);
    // The same with the point's colour and label, announced like an added point.
    int CopyPoint(const TChartSeries &source, int index);
    // Replaces every point by those of the data sources, or lets the function calculate.
    void CopyAllPointsFromSources();

    // Drawing --------------------------------------------------------------------------------

    int VisibleFirst() const { return m_visibleFirst; }
    int VisibleLast() const { return m_visibleLast; }
    // The first and last index worth drawing on the current axis ranges (-1 when none).
    void FindVisibleRange();
    // Whether points are drawn from the first to the last.
    bool DrawsForward() const;
    int PixelX(int index) const;
    int PixelY(int index) const;

    void FireBeforeDrawValues();
    void FireAfterDrawValues();
    virtual void DrawVisiblePoints();
    virtual void DrawPoint(int index);
    // Draws the marks of the visible points and remembers where they went.
    void DrawPointMarks();

    // The legend symbol of the series (index -1) or of one point.
    void DrawLegendSymbol(int index, const TRect &rect);
    // The point under the pixel, or -1.
    virtual int HitTest(int x, int y) const;
    // The point whose mark lies under the pixel, or -1.
    int MarkHitTest(int x, int y) const;

    // Depth band in 3D, set by the chart.
    int StartZ() const { return m_startZ; }
    int MiddleZ() const { return m_middleZ; }
    int EndZ() const { return m_endZ; }
    void SetDepthBand(int startZ, int endZ);
    int ZPlacement() const { return m_zPlacement; }
    void SetZPlacement(int placement) { m_zPlacement = placement; }
    int DepthOrder() const { return m_depthOrder; }
    void SetDepthOrder(int order) { m_depthOrder = order; }

    bool ClipsToVisibleRange() const { return m_clipsToVisibleRange; }
    bool ConnectsPoints() const { return m_connectsPoints; }
    bool SinglePointAllowed() const { return m_singlePointAllowed; }
    bool UsesSeriesColor() const { return m_usesSeriesColor; }

    // Texts ----------------------------------------------------------------------------------

    // Title; else the object name; else "Series" and the index in the chart.
    QString DisplayTitle() const;
    // One legend line of a point; columns are separated by the character 6.
    QString PointLegendText(int index, TLegendTextStyle style) const;
    // The text of a point's mark, after OnGetMarkText.
    QString PointMarkText(int index) const;

    // Copies the published properties of another series.
    void CopyFrom(const TChartSeries &source);

    // Chart editor gallery -----------------------------------------------------------------

    // The variants the gallery offers for this series type, and the preparation of a series
    // as variant `style` (an index into that list).
    virtual QStringList SubGalleryStyles() const;
    virtual void PrepareForGallery(int style);
    // Makes the series a gallery miniature: small hidden marks, red for the first series of a
    // miniature and blue for the others, silver when the type cannot be chosen.
    virtual void PrepareGallerySample(bool firstSeries, bool enabled);

    // Events ---------------------------------------------------------------------------------

    std::function<void(TChartSeries &sender)> AfterDrawValues;
    std::function<void(TChartSeries &sender)> BeforeDrawValues;
    std::function<void(TChartSeries &sender, int index)> OnAfterAdd;
    // False refuses the point staged in the lists' PendingValue.
    std::function<bool(TChartSeries &sender)> OnBeforeAdd;
    std::function<void(TChartSeries &sender)> OnClearValues;
    using TSeriesClick = std::function<void(TChartSeries &sender, int index, Qt::MouseButton button,
                                            Qt::KeyboardModifiers shift, int x, int y)>;
    TSeriesClick OnClick;
    TSeriesClick OnDblClick;
    std::function<void(const TChartSeries &sender, int index, QString &markText)> OnGetMarkText;

protected:
    // Announces an added point: OnAfterAdd, dependents, repaint.
    virtual void PointAdded(int index);
    virtual void ResetPoints();
    // The shape drawn by DrawLegendSymbol once pen and brush are chosen.
    virtual void PaintLegendShape(int index, const TRect &rect);
    // Lets a series type adjust the legend brush colour and style (the background they sit on).
    virtual void PrepareLegendBrush(TColor &backColor, TBrushStyle &style) const;
    // Where the arrow of a point's mark starts (the point's pixel; a pie's wedge, a bar's end).
    virtual QPoint MarkAnchor(int index) const { return {PixelX(index), PixelY(index)}; }
    // How far a series type raises its marks above the point.
    virtual int MarksRaise() const { return 0; }
    // Adds `count` sample points to the empty series, for FillSampleValues.
    virtual void AddSampleValues(int count);
    // The value of extra list `list` (2 on) for a point that brings only X and Y, as one copied
    // from a series of another type does.
    virtual double DefaultExtraValue(int /*list*/, double /*x*/, double /*y*/) const { return 0; }

    void ValuesModified() override;
    void Broadcast(TChartSeriesEventKind kind) override;

    void SetClipsToVisibleRange(bool on) { m_clipsToVisibleRange = on; }
    void SetConnectsPoints(bool on) { m_connectsPoints = on; }
    void SetSinglePointAllowed(bool on) { m_singlePointAllowed = on; }
    void SetUsesSeriesColor(bool on) { m_usesSeriesColor = on; }
    void SetYIsMain(bool yIsMain) { m_yIsMain = yIsMain; }

private:
    friend class TChartSeriesList;
    friend class TPointTracker;
    enum class Change { Clear, Insert, Delete, Modify, Refresh };

    // Applies a change of the points to every tracker that follows one; on the feed's path there is
    // usually none, and then it costs one comparison.
    template <typename Adjust>
    void MoveTrackers(Adjust adjust)
    {
        for (TPointTracker *tracker : m_trackers)
            adjust(*tracker);
    }

    void JoinChart(TSeriesChart &chart);
    void LeaveChart();
    void NotifyDependents(Change change, int index);
    int InsertValues(double x, double y);
    void InsertColorAndLabel(int index, const QString &label, TColor color);
    void CheckDataSource(QObject *source) const;
    bool DependsOn(const TChartSeries &other) const;
    void DropDataSourceLinks();
    const FormatSettings &Formats() const;
    QString FormatValue(double value) const;
    QString FormatPercent(double value) const;
    QString XText(int index) const;

    TColor m_seriesColor = clDefault;
    bool m_colorEachPoint = false;
    std::optional<std::vector<TColor>> m_pointColors;
    QString m_colorSource;
    int m_cursor = 0;
    QList<TChartSeries *> m_dataSources;
    int m_depth = -1;
    int m_visibleFirst = -1;
    int m_visibleLast = -1;
    TSeriesAxis *m_resolvedHorizAxis = nullptr;
    TSeriesAxis *m_resolvedVertAxis = nullptr;
    QString m_xLabelsSource;
    QList<TChartSeries *> m_dependentSeries;
    std::unique_ptr<TSeriesMarks> m_marks;
    QString m_percentFormat = QStringLiteral("##0.## %");
    QString m_valueFormat = QStringLiteral("#,##0.###");
    TChartValueLists m_valueLists;
    TChartValueList *m_xValues = nullptr;
    QStringList m_pointLabels;
    TChartValueList *m_yValues = nullptr;
    THorizAxis m_horizAxis = aBottomAxis;
    TSeriesAxis *m_customHorizAxis = nullptr;
    TSeriesAxis *m_customVertAxis = nullptr;
    int m_zPlacement = -1;
    TVertAxis m_vertAxis = aLeftAxis;
    TDependentRecalcs m_dependentRecalc = TDependentRecalcs(TDependentRecalc::OnDelete) | TDependentRecalc::OnModify
        | TDependentRecalc::OnInsert | TDependentRecalc::OnClear;
    std::unique_ptr<TSeriesFunction> m_function;
    int m_updateDepth = 0;
    int m_depthOrder = 0;
    bool m_usesSeriesColor = true;
    bool m_clipsToVisibleRange = true;
    bool m_connectsPoints = false;
    bool m_singlePointAllowed = true;
    int m_startZ = 0;
    int m_middleZ = 0;
    int m_endZ = 0;
    bool m_yIsMain = true;
    std::vector<TPointTracker *> m_trackers;
};

} // namespace kyr

Q_DECLARE_OPERATORS_FOR_FLAGS(kyr::TDependentRecalcs)
