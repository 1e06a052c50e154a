// The 3D projection, orthogonal and rotated, against hand-computed points.
#include "canvas_test_support.h"
#include "chart/canvas/view_3d_options.h"

#include <functional>
#include <vector>

namespace kyr::test {
namespace {

// Plot rectangle (0, 0, 200, 100) and depth 40: centre (100, 50, 20).
constexpr TRect PlotRect{0, 0, 200, 100};
constexpr int MaxDepth = 40;

// A single projection check: Setup changes the default options, then the point (X, Y, Z) must land
// on Expected.
struct ProjectionCase
{
    const char *Name;
    std::function<void(TView3DOptions &)> Setup;
    int X, Y, Z;
    QPoint Expected;
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const ProjectionCase &c, std::ostream *out)
{
    *out << c.Name;
}

using CanvasProjectionTest = CanvasOnImage;

class ProjectionTest : public CanvasOnImage, public ::testing::WithParamInterface<ProjectionCase>
{};

// Switches to the rotated view with perspective 0, so only the three angles decide the result.
// Cases that need perspective set it afterwards.
void Rotated(TView3DOptions &options, int rotation, int elevation, int tilt)
{
    options.SetOrthogonal(false);
    options.SetPerspective(0);
    options.SetRotation(rotation);
    options.SetElevation(elevation);
    options.SetTilt(tilt);
}

TEST_P(ProjectionTest, ProjectsAsTheFormulasSay)
{
    const ProjectionCase &c = GetParam();
    TView3DOptions options;
    c.Setup(options);
    // Setup has already run, BeginFrame takes the options with 3D on, and only then is the centre
    // set from the depth and the plot rectangle.
    canvas.BeginFrame(painter, &options, {0, 0, 64, 48}, true);
    canvas.SetProjectionCentre(MaxDepth, PlotRect);
    EXPECT_EQ(canvas.ProjectPoint(c.X, c.Y, c.Z), c.Expected);
}

// Traces: at zoom 100 and 45 degrees, (10, 20, 5) goes to (10 + 5, 20 − 5) = (15, 15). At 60
// degrees the vertical shift is z · tan 60: 20 − 17.3 rounds to 3. At 90 the factor falls back to
// 1. With rotation 90, x = 100 − (30 − 20) = 90. With elevation 90, y = 50 + 10 = 60. With tilt
// 90, x = 100 + 20 = 120 and y = 50 − 30 = 20.
INSTANTIATE_TEST_SUITE_P(
    Views, ProjectionTest,
    ::testing::Values(
        ProjectionCase{"OrthogonalDefault", [](TView3DOptions &) {}, 10, 20, 5, {15, 15}},
        // (10 + 5 - 100) * 0.5 = -42.5 and (20 - 50 - 5) * 0.5 = -17.5 round away from zero
        ProjectionCase{"OrthogonalZoomAndOffsets",
                       [](TView3DOptions &o) {
                           // The values in the comment above round to −43 and −18. Adding back the
                           // centre and the offsets gives 100 − 43 + 7 = 64 and 50 − 18 − 3 = 29.
                           o.SetZoom(50);
                           o.SetHorizOffset(7);
                           o.SetVertOffset(-3);
                       },
                       10,
                       20,
                       5,
                       {64, 29}},
        ProjectionCase{"OrthogonalSteepAngle", [](TView3DOptions &o) { o.SetOrthoAngle(60); }, 10, 20, 10, {20, 3}},
        ProjectionCase{"OrthogonalRightAngleFallsBackToOne",
                       [](TView3DOptions &o) { o.SetOrthoAngle(90); },
                       10,
                       20,
                       5,
                       {15, 15}},
        ProjectionCase{"RotatedStraightOn", [](TView3DOptions &o) { Rotated(o, 0, 0, 0); }, 10, 20, 30, {10, 20}},
        ProjectionCase{"RotatedQuarterTurn", [](TView3DOptions &o) { Rotated(o, 90, 0, 0); }, 130, 70, 30, {90, 70}},
        ProjectionCase{"RotatedFromAbove", [](TView3DOptions &o) { Rotated(o, 0, 90, 0); }, 130, 70, 30, {130, 60}},
        ProjectionCase{"RotatedTilted", [](TView3DOptions &o) { Rotated(o, 0, 0, 90); }, 130, 70, 30, {120, 20}},
        // p = 15 / 150 / 200; k = 1 - p * dz = 0.9 for dz = 200
        ProjectionCase{"RotatedPerspective",
                       [](TView3DOptions &o) {
                           // dx = 160 − 100 = 60, scaled by 0.9, gives 54, so x = 154. The point
                           // sits on the centre row, so y stays 50.
                           Rotated(o, 0, 0, 0);
                           o.SetPerspective(15);
                       },
                       160,
                       50,
                       220,
                       {154, 50}},
        ProjectionCase{"RotatedZoomAndOffsets",
                       [](TView3DOptions &o) {
                           // Zoom 2 doubles dx = 30 and dy = 20 about the centre, giving 100 + 60
                           // + 7 = 167 and 50 + 40 − 3 = 87.
                           Rotated(o, 0, 0, 0);
                           o.SetZoom(200);
                           o.SetHorizOffset(7);
                           o.SetVertOffset(-3);
                       },
                       130,
                       70,
                       30,
                       {167, 87}}),
    [](const auto &info) { return std::string(info.param.Name); });

// Zoom 300 is set, but BeginFrame's false flag must keep ZoomFactor at 1. Every depth, negative or
// large, then projects and unprojects to the same point.
TEST_F(CanvasProjectionTest, WithoutThreeDTheProjectionIsTheIdentityAndDepthIsIgnored)
{
    TView3DOptions options;
    options.SetZoom(300);
    canvas.BeginFrame(painter, &options, {0, 0, 64, 48}, false);
    canvas.SetProjectionCentre(MaxDepth, PlotRect);
    EXPECT_FALSE(canvas.Is3D());
    EXPECT_EQ(canvas.ZoomFactor(), 1.0);
    for (const int z : {0, 7, -50, 1000}) {
        EXPECT_EQ(canvas.ProjectPoint(13, 17, z), QPoint(13, 17));
        EXPECT_EQ(canvas.UnprojectPoint(13, 17, z), QPoint(13, 17));
    }
    // Depth primitives draw their flat shape.
    canvas.HorizontalLineAtDepth(5, 15, 10, 99);
    // The line covers columns 5..14 of row 10. The rectangle stays flat at 10 by 10, which shows
    // as (2, 2) in a crop taken from (18, 18).
    canvas.RectangleAtDepth({20, 20, 30, 30}, -40);
    const QImage &picture = Picture();
    EXPECT_EQ(InkBounds(picture.copy(0, 0, 20, 15)), QRect(5, 10, 10, 1));
    EXPECT_EQ(InkBounds(picture.copy(18, 18, 20, 20)), QRect(2, 2, 10, 10));
}

TEST_F(CanvasProjectionTest, UnprojectInvertsTheProjectionAtAKnownDepth)
{
    struct View
    {
        bool Orthogonal;
        int Rotation, Elevation, Tilt, Zoom;
    };
    // Two orthogonal zooms and two rotated views, one of them at angles just short of a full turn.
    for (const View view : {View{true, 0, 0, 0, 100}, View{true, 0, 0, 0, 150}, View{false, 345, 345, 0, 100},
                            View{false, 30, 20, 10, 120}}) {
        TView3DOptions options;
        options.SetOrthogonal(view.Orthogonal);
        options.SetPerspective(0);
        options.SetRotation(view.Rotation);
        options.SetElevation(view.Elevation);
        options.SetTilt(view.Tilt);
        options.SetZoom(view.Zoom);
        canvas.BeginFrame(painter, &options, {0, 0, 64, 48}, true);
        canvas.SetProjectionCentre(MaxDepth, PlotRect);
        // Each point goes out and back at the same depth 12. Rounding to whole pixels both ways
        // allows a Manhattan error of up to 2.
        for (const QPoint p : {QPoint(10, 20), QPoint(150, 80), QPoint(100, 50)}) {
            const QPoint projected = canvas.ProjectPoint(p.x(), p.y(), 12);
            const QPoint back = canvas.UnprojectPoint(projected.x(), projected.y(), 12);
            EXPECT_LE((back - p).manhattanLength(), 2) << view.Rotation << " " << p.x() << "," << p.y();
        }
    }
}

// SuspendProjection keeps the 3D frame but makes ProjectPoint flat. After ResumeProjection, (10,
// 20, 5) again goes to (15, 15).
TEST_F(CanvasProjectionTest, SuspendedProjectionDrawsFlatUntilResumed)
{
    TView3DOptions options;
    canvas.BeginFrame(painter, &options, {0, 0, 64, 48}, true);
    canvas.SetProjectionCentre(MaxDepth, PlotRect);
    EXPECT_EQ(canvas.ProjectPoint(10, 20, 5), QPoint(15, 15));
    canvas.SuspendProjection();
    EXPECT_EQ(canvas.ProjectPoint(10, 20, 5), QPoint(10, 20));
    canvas.ResumeProjection();
    EXPECT_EQ(canvas.ProjectPoint(10, 20, 5), QPoint(15, 15));
}

} // namespace
} // namespace kyr::test
