// Speed of the main window, offscreen and not shown (so nothing is flushed to a screen):
// one step of a lens drag through the real widgets (target under 50 us) and an entry into
// the Ray tracing page (target under 2 ms).
#include "platform/canvas.h"
#include "platform/notebook.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRayTracing = static_cast<int>(lab::Page::RayTracing);
constexpr int kRow = 100;

void SendMouse(QWidget* widget, QEvent::Type type, int column, Qt::MouseButton button,
               Qt::MouseButtons held) {
    const QPointF local(column, kRow);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One mouse move on the bench while lens 2 is held: the clamping write to p2, the change handler,
// the lens redraw, the limits, the trace and its drawing. The mouse goes back and forth
// between two columns, so every step moves the lens.
void BM_DragStep(benchmark::State& state) {
    MainWindow window;
    window.Pages()->SetPageIndex(kRayTracing);
    SendMouse(window.BenchPicture(), QEvent::MouseButtonPress,
              window.Bench().View().BenchX(window.Lenses()->Position(2)->Value()), Qt::LeftButton,
              Qt::LeftButton);
    if (window.Bench().DraggedLens() != 2) {
        state.SkipWithError("the press did not pick up lens 2");
        return;
    }
    const int columns[] = {window.Bench().View().BenchX(800), window.Bench().View().BenchX(1000)};
    int k = 0;
    for (auto _ : state) {
        SendMouse(window.BenchPicture(), QEvent::MouseMove, columns[k], Qt::NoButton,
                  Qt::LeftButton);
        k ^= 1;
    }
    const int last = columns[k ^ 1];
    SendMouse(window.BenchPicture(), QEvent::MouseButtonRelease, last, Qt::LeftButton,
              Qt::NoButton);
    if (window.Lenses()->Position(2)->Value() != window.Bench().View().BenchMM(last))
        state.SkipWithError("the drag did not move lens 2");
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// Page entry: fresh bitmaps, the bench, three lenses, the limits and the trace.
void BM_EnterRayTracingPage(benchmark::State& state) {
    MainWindow window;
    window.Pages()->SetPageIndex(kRayTracing);
    for (auto _ : state) {
        window.EnterPage(lab::Page::RayTracing);
    }
    benchmark::DoNotOptimize(window.BenchPicture()->Picture().constBits());
}
BENCHMARK(BM_EnterRayTracingPage)->Unit(benchmark::kMicrosecond);

} // namespace
