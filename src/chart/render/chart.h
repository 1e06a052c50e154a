/*
 * Declares the chart control, which exposes a chart's look, 3D view, paging, mouse behaviour and
 * owned parts (titles, legend, walls and axes) as Qt meta-object properties. The getter and setter
 * each property names come from TCustomChart or its bases. View3DOptionsObject is the one getter
 * added here, because the property needs a pointer. CopyFrom visits the properties in declaration
 * order, so reordering the list changes the order of setter calls. For example, View3D is set
 * before View3DOptions, and Frame after BackWall. Frame is marked STORED false, but reading and
 * writing code still sees it.
 */
#pragma once

#include "chart/render/custom_chart.h"

#include "chart/canvas/chart_gradient.h"
#include "chart/canvas/view_3d_options.h"

namespace kyr {

// The chart control: a chart with its properties published, so that copying, storing and
// editing a chart go through them.
class TChart final : public TCustomChart
{
    Q_OBJECT
    Q_PROPERTY(kyr::TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(kyr::canvas_enums::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(kyr::canvas_enums::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(kyr::render_enums::TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(int MarginLeft READ MarginLeft WRITE SetMarginLeft)
    Q_PROPERTY(int MarginTop READ MarginTop WRITE SetMarginTop)
    Q_PROPERTY(int MarginRight READ MarginRight WRITE SetMarginRight)
    Q_PROPERTY(int MarginBottom READ MarginBottom WRITE SetMarginBottom)
    Q_PROPERTY(kyr::TCustomChartGradient *Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(QImage BackImage READ BackImage WRITE SetBackImage)
    Q_PROPERTY(kyr::render_enums::TChartBackImageMode BackImageMode READ BackImageMode WRITE SetBackImageMode)
    Q_PROPERTY(bool BackImageInside READ BackImageInside WRITE SetBackImageInside)
    Q_PROPERTY(bool BackImageTransp READ BackImageTransp WRITE SetBackImageTransp)
    Q_PROPERTY(bool View3D READ View3D WRITE SetView3D)
    Q_PROPERTY(kyr::TView3DOptions *View3DOptions READ View3DOptionsObject WRITE SetView3DOptions)
    Q_PROPERTY(int Chart3DPercent READ Chart3DPercent WRITE SetChart3DPercent)
    Q_PROPERTY(bool View3DWalls READ View3DWalls WRITE SetView3DWalls)
    Q_PROPERTY(bool Monochrome READ Monochrome WRITE SetMonochrome)
    Q_PROPERTY(bool PrintProportional READ PrintProportional WRITE SetPrintProportional)
    Q_PROPERTY(bool AxisVisible READ AxisVisible WRITE SetAxisVisible)
    Q_PROPERTY(bool AxisBehind READ AxisBehind WRITE SetAxisBehind)
    Q_PROPERTY(bool ClipPoints READ ClipPoints WRITE SetClipPoints)
    Q_PROPERTY(int MaxPointsPerPage READ MaxPointsPerPage WRITE SetMaxPointsPerPage)
    Q_PROPERTY(int Page READ Page WRITE SetPage)
    Q_PROPERTY(bool ScaleLastPage READ ScaleLastPage WRITE SetScaleLastPage)
    Q_PROPERTY(kyr::render_enums::TPanningMode AllowPanning READ AllowPanning WRITE SetAllowPanning)
    Q_PROPERTY(kyr::TChartZoom *Zoom READ Zoom WRITE SetZoom)
    Q_PROPERTY(kyr::render_enums::TMouseButton ScrollMouseButton READ ScrollMouseButton WRITE SetScrollMouseButton)
    Q_PROPERTY(kyr::TChartTitle *Title READ Title WRITE SetTitle)
    Q_PROPERTY(kyr::TChartTitle *SubTitle READ SubTitle WRITE SetSubTitle)
    Q_PROPERTY(kyr::TChartTitle *Foot READ Foot WRITE SetFoot)
    Q_PROPERTY(kyr::TChartTitle *SubFoot READ SubFoot WRITE SetSubFoot)
    Q_PROPERTY(kyr::TChartLegend *Legend READ Legend WRITE SetLegend)
    Q_PROPERTY(kyr::TChartBackWall *BackWall READ BackWall WRITE SetBackWall)
    Q_PROPERTY(kyr::TChartWall *LeftWall READ LeftWall WRITE SetLeftWall)
    Q_PROPERTY(kyr::TChartWall *BottomWall READ BottomWall WRITE SetBottomWall)
    Q_PROPERTY(kyr::TChartRightWall *RightWall READ RightWall WRITE SetRightWall)
    // The back wall's pen under its own name; stored with the back wall.
    Q_PROPERTY(kyr::TChartPen *Frame READ Frame WRITE SetFrame STORED false)
    Q_PROPERTY(kyr::TChartAxis *BottomAxis READ BottomAxis WRITE SetBottomAxis)
    Q_PROPERTY(kyr::TChartAxis *TopAxis READ TopAxis WRITE SetTopAxis)
    Q_PROPERTY(kyr::TChartAxis *LeftAxis READ LeftAxis WRITE SetLeftAxis)
    Q_PROPERTY(kyr::TChartAxis *RightAxis READ RightAxis WRITE SetRightAxis)
    Q_PROPERTY(kyr::TChartDepthAxis *DepthAxis READ DepthAxis WRITE SetDepthAxis)

public:
    // Passes the parent on to TCustomChart and sets nothing of its own, so every property starts
    // at the value the base classes give it.
    explicit TChart(QWidget *parent = nullptr);

    // Copies every property the chart publishes (owned objects by value), not those of the
    // window it is.
    void CopyFrom(const TChart &source);

    // The published 3D options (the const reference of View3DOptions() is what a series reads).
    TView3DOptions *View3DOptionsObject() const { return TCustomChartPanel::View3DOptions(); }
};

} // namespace kyr
