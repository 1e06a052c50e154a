// Painting the shape control: every figure with the dearest gradient, every gradient on the
// dearest figure (a 200 x 200 control, at most 2 ms each), and the setup page's plain rectangle
// (369 x 161, at most 0.1 ms). The painter is kept from one paint to the next, as the control
// keeps it between repaints.
#include "widgets/figure_painter.h"
#include "widgets/figure_shape.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace kyr::bench {
namespace {

const QSize kGradientControl(200, 200);
const QSize kSetupPageFigure(369, 161);

void PaintRepeatedly(benchmark::State &state, const FigureStyle &style, QSize size)
{
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    FigurePainter figurePainter;
    for (auto _ : state) {
        QPainter painter(&target);
        figurePainter.Paint(painter, size, style);
    }
}

FigureStyle WithGradient(TFigureKind kind, TFillDirection direction)
{
    FigureStyle style;
    style.Shape = kind;
    style.Brush = QBrush(QColor(255, 224, 128));
    style.Gradient = true;
    style.GradientColor = QColor(32, 64, 160);
    style.FillDirection = direction;
    return style;
}

// Every figure under fdCircOut, the pattern with the most rows to work out.
void BM_FigureWithGradient(benchmark::State &state)
{
    PaintRepeatedly(state, WithGradient(TFigureKind(state.range(0)), fdCircOut), kGradientControl);
}
BENCHMARK(BM_FigureWithGradient)->DenseRange(fkRectangle, fkflower)->Unit(benchmark::kMicrosecond);

// Every pattern on the flower, whose outline of five united ellipses is the dearest to build.
void BM_GradientOnFlower(benchmark::State &state)
{
    PaintRepeatedly(state, WithGradient(fkflower, TFillDirection(state.range(0))), kGradientControl);
}
BENCHMARK(BM_GradientOnFlower)->DenseRange(fdUp, fdLeftRight)->Unit(benchmark::kMicrosecond);

// FigureShape1 on the setup page: a plain rectangle in the face colour.
void BM_SetupPageRectangle(benchmark::State &state)
{
    FigureStyle style;
    style.Brush = QBrush(QColor(239, 239, 239));
    PaintRepeatedly(state, style, kSetupPageFigure);
}
BENCHMARK(BM_SetupPageRectangle)->Unit(benchmark::kMicrosecond);

// The same through the control's own paint handler, as a repaint of the page runs it.
void BM_SetupPageRectangleControl(benchmark::State &state)
{
    TFigureShape shape;
    shape.resize(kSetupPageFigure);
    QImage target(kSetupPageFigure, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        shape.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
}
BENCHMARK(BM_SetupPageRectangleControl)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kyr::bench

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
