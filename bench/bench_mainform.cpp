// Speed of the main window, offscreen and not shown (so nothing is flushed to a screen):
// one step of a lens drag through the real widgets (target under 50 us) and an entry into
// the Ray tracing page (target under 2 ms).
#include "canvas.h"
#include "mainform.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRayTracing = 1;
constexpr int kRow = 100;

void SendMouse(QWidget* widget, QEvent::Type type, int column, Qt::MouseButton button,
               Qt::MouseButtons held) {
    const QPointF local(column, kRow);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One mouse move on the bench while lens 2 is held: the clamping write to p2, cB1Click,
// the lens redraw, the limits, the trace and its drawing. The mouse goes back and forth
// between two columns, so every step moves the lens.
void BM_DragStep(benchmark::State& state) {
    TmainForm form;
    form.TabbedNotebook1->SetPageIndex(kRayTracing);
    SendMouse(form.Image1, QEvent::MouseButtonPress, form.BenchX(form.p2->Value()), Qt::LeftButton,
              Qt::LeftButton);
    if (form.DragLens != 2) {
        state.SkipWithError("the press did not pick up lens 2");
        return;
    }
    const int columns[] = {form.BenchX(800), form.BenchX(1000)};
    int k = 0;
    for (auto _ : state) {
        SendMouse(form.Image1, QEvent::MouseMove, columns[k], Qt::NoButton, Qt::LeftButton);
        k ^= 1;
    }
    const int last = columns[k ^ 1];
    SendMouse(form.Image1, QEvent::MouseButtonRelease, last, Qt::LeftButton, Qt::NoButton);
    if (form.p2->Value() != form.BenchMM(last))
        state.SkipWithError("the drag did not move lens 2");
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// Page entry: fresh bitmaps, the bench, three lenses, the limits and the trace.
void BM_EnterRayTracingPage(benchmark::State& state) {
    TmainForm form;
    form.TabbedNotebook1->SetPageIndex(kRayTracing);
    for (auto _ : state) {
        bool allow = true;
        form.TabbedNotebook1Change(form.TabbedNotebook1, kRayTracing, allow);
    }
    benchmark::DoNotOptimize(form.Image1->Picture().constBits());
}
BENCHMARK(BM_EnterRayTracingPage)->Unit(benchmark::kMicrosecond);

} // namespace
