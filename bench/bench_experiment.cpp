// Speed of the zoom experiment in the main window, from the start values after Start:
// one step of lens 2 (the search with its repaints, the three markers and the table entry;
// target under 16 ms) and a step whose search fails after 301 moves (target under 300 ms).
// Each runs with the window hidden (nothing is painted on screen) and shown on the
// offscreen platform (every repaint really paints).
#include "platform/canvas.h"
#include "platform/notebook.h"
#include "scriptedmodal.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"
#include "window/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The window on the zoom page, answering Yes to the search's warning (keep the system).
class ZoomWindow {
public:
    explicit ZoomWindow(bool shown) {
        modal.answer = [](const platform::ScriptedModal::Shown&) {
            return platform::MessageResult::Yes;
        };
        if (shown)
            window.show();
        window.Pages()->SetPageIndex(static_cast<int>(lab::Page::Zoom));
    }

    // The zoom page afresh with the start values, the experiment started (lens 3 at 1201).
    bool StartAgain() {
        modal.shown.clear();
        window.Action(MainWindow::Command::Restart)->trigger();
        window.Lenses()->Position(2)->SetValue(900);
        window.Lenses()->Position(3)->SetValue(1200);
        window.StartButton(lab::Page::Zoom)->click();
        QCoreApplication::processEvents(); // paint what is pending outside the timing
        return window.Experiments().Running() && window.Lenses()->Position(3)->Value() == 1201 &&
               modal.shown.empty();
    }

    platform::ScriptedModal modal;
    MainWindow window;
};

// Lens 2 from 900 to 925 mm: lens 3 settles at 1216 mm after 15 moves.
void BM_ZoomStep(benchmark::State& state) {
    ZoomWindow w(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = w.StartAgain();
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the experiment did not start");
            break;
        }
        w.window.Lenses()->Position(2)->stepBy(1);
    }
    if (!w.window.Experiments().Point(19).Recorded ||
        w.window.Lenses()->Position(3)->Value() != 1216)
        state.SkipWithError("the step did not record its point");
}

// Lens 2 from 900 to 875 mm: no lens-3 position within 301 moves, then the warning.
void BM_FailingSearch(benchmark::State& state) {
    ZoomWindow w(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = w.StartAgain();
        state.ResumeTiming();
        if (!started) {
            state.SkipWithError("the experiment did not start");
            break;
        }
        w.window.Lenses()->Position(2)->SetValue(875);
    }
    if (w.modal.shown.size() != 1 || w.window.Experiments().Point(17).Recorded)
        state.SkipWithError("the search did not fail");
}

BENCHMARK(BM_ZoomStep)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FailingSearch)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
