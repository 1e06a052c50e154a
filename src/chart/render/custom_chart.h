#pragma once

#include "chart_legend.h"
#include "chart_title.h"
#include "chart_wall.h"
#include "custom_axis_panel.h"

#include <functional>
#include <memory>

namespace kyr {

// A chart: an axis panel with titles, legend and walls, and the 3D room of its plot.
class TCustomChart : public TCustomAxisPanel {
    Q_OBJECT

public:
    using TGetLegendTextEvent =
        std::function<void(TCustomChart &sender, TLegendStyle style, int index, QString &legendText)>;
    // Text x, item y and symbol x of one legend item.
    using TGetLegendPosEvent = std::function<void(TCustomChart &sender, int index, int &x, int &y, int &xColor)>;
    using TGetLegendRectEvent = std::function<void(TCustomChart &sender, TRect &rect)>;

    explicit TCustomChart(QWidget *parent = nullptr);
    ~TCustomChart() override;

    // Side and bottom walls are drawn in 3D.
    bool View3DWalls() const { return m_view3DWalls; }
    void SetView3DWalls(bool on);

    // Titles above (Title, SubTitle) and below (Foot, SubFoot) the plot; setting one copies the values.
    TChartTitle *Title() const { return m_title.get(); }
    void SetTitle(const TChartTitle *title) { CopyInto(*m_title, title); }
    TChartTitle *SubTitle() const { return m_subTitle.get(); }
    void SetSubTitle(const TChartTitle *title) { CopyInto(*m_subTitle, title); }
    TChartTitle *Foot() const { return m_foot.get(); }
    void SetFoot(const TChartTitle *title) { CopyInto(*m_foot, title); }
    TChartTitle *SubFoot() const { return m_subFoot.get(); }
    void SetSubFoot(const TChartTitle *title) { CopyInto(*m_subFoot, title); }
    TChartLegend *Legend() const { return m_legend.get(); }
    void SetLegend(const TChartLegend *legend) { CopyInto(*m_legend, legend); }
    TChartBackWall *BackWall() const { return m_backWall.get(); }
    void SetBackWall(const TCustomChartWall *wall) { CopyInto(*m_backWall, wall); }
    TChartWall *LeftWall() const { return m_leftWall.get(); }
    void SetLeftWall(const TCustomChartWall *wall) { CopyInto(*m_leftWall, wall); }
    TChartWall *BottomWall() const { return m_bottomWall.get(); }
    void SetBottomWall(const TCustomChartWall *wall) { CopyInto(*m_bottomWall, wall); }
    TChartRightWall *RightWall() const { return m_rightWall.get(); }
    void SetRightWall(const TCustomChartWall *wall) { CopyInto(*m_rightWall, wall); }
    // The frame line around the plot: the back wall's pen.
    TChartPen *Frame() const { return m_backWall->Pen(); }
    void SetFrame(const TChartPen *pen) { m_backWall->SetPen(pen); }

    const TView3DOptions &View3DOptions() const override;
    // The back wall's colour unless it is transparent, else the panel colour.
    TColor PlotBackColor() const override;
    TColor BackWallColor() const override { return m_backWall->Color(); }
    TColor LegendBackColor() const override { return m_legend->Color(); }
    // The value text for the legend's TextStyle, on one line.
    QString SeriesValueLegendText(const TChartSeries &series, int index) const override;
    // The left or bottom wall's Size beside its axis while the 3D walls are drawn, else 0.
    int WallSizeOf(const TChartAxis &axis) const override;

    TGetLegendTextEvent OnGetLegendText;
    TGetLegendPosEvent OnGetLegendPos;
    TGetLegendRectEvent OnGetLegendRect;

protected:
    void PlaceTitlesAndLegend(bool beforeSeries) override;
    void FitWallsToPlot() override;
    void PaintWalls() override;

private:
    static void CopyInto(TChartStyleObject &target, const TChartStyleObject *source)
    {
        if (source)
            target.CopyFrom(*source);
    }
    // Walls are drawn unless every active series does without axes (a chart of pies only).
    bool WallsWanted() const;
    // The 3D walls are drawn: a 3D view with walls that are wanted.
    bool Walls3DDrawn() const { return View3D() && m_view3DWalls && WallsWanted(); }
    // The left wall is seen behind the series (drawn before them).
    bool LeftWallBehind() const;
    void PaintBackImageInside();
    // The 3D walls that are seen in front of the series, drawn after them.
    void PaintWallsInFront();

    bool m_view3DWalls = true;
    std::unique_ptr<TChartTitle> m_title;
    std::unique_ptr<TChartTitle> m_subTitle;
    std::unique_ptr<TChartFootTitle> m_foot;
    std::unique_ptr<TChartFootTitle> m_subFoot;
    std::unique_ptr<TChartLegend> m_legend;
    std::unique_ptr<TChartBackWall> m_backWall;
    std::unique_ptr<TChartWall> m_leftWall;
    std::unique_ptr<TChartWall> m_bottomWall;
    std::unique_ptr<TChartRightWall> m_rightWall;
};

} // namespace kyr
