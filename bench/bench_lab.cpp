// Speed of the activity without a window: one step of lens 2 in the zoom experiment (the
// recording step with its search of lens 3 and the table entry, nothing drawn; target under
// 50 us) and a Start decision (the checks, lens 2 onto its grid, the graphs' ranges; target
// under 10 us), both from the start values.
#include "lab/activity.h"

#include <benchmark/benchmark.h>

namespace {

using lab::Field;
using lab::Page;

// The zoom experiment started from the start values: lens 3 at 1201 mm.
lab::Activity ZoomStarted() {
    lab::Activity a;
    a.EnterPage(Page::Zoom);
    a.Start();
    a.FinishSearch();
    return a;
}

// Lens 2 from 900 to 925 mm: lens 3 settles at 1216 mm after 15 moves, entry 19 recorded.
void BM_ZoomStepCore(benchmark::State& state) {
    const lab::Activity started = ZoomStarted();
    if (started.CurrentPhase() != lab::Phase::Running) {
        state.SkipWithError("the experiment did not start");
        return;
    }
    lab::Activity a = started;
    for (auto _ : state) {
        state.PauseTiming();
        a = started;
        state.ResumeTiming();
        a.Step({2, Field::Position}, 1);
        a.FinishSearch();
        benchmark::DoNotOptimize(a.Point(19).P3);
    }
    if (!a.Point(19).Recorded || a.Lens().Position(3).Value() != 1216)
        state.SkipWithError("the step did not record its point");
}
BENCHMARK(BM_ZoomStepCore)->Unit(benchmark::kMicrosecond);

// Start on the varifocal page, from lens 2 at 910 mm: the checks pass, lens 2 moves onto the
// grid at 900 mm and records entry 18, the graphs get their ranges.
void BM_StartDecision(benchmark::State& state) {
    lab::Activity ready;
    ready.EnterPage(Page::Varifocal);
    ready.SetValue({2, Field::Position}, 910);
    lab::Activity a = ready;
    for (auto _ : state) {
        state.PauseTiming();
        a = ready;
        state.ResumeTiming();
        a.Start();
        benchmark::DoNotOptimize(a.CurrentPhase());
    }
    if (a.CurrentPhase() != lab::Phase::Running || !a.Point(18).Recorded)
        state.SkipWithError("the experiment did not start");
}
BENCHMARK(BM_StartDecision)->Unit(benchmark::kMicrosecond);

// A refused Start: no real final image with lens 3 diverging.
void BM_StartRefused(benchmark::State& state) {
    lab::Activity ready;
    ready.EnterPage(Page::Varifocal);
    ready.SetValue({3, Field::Focal}, -200);
    lab::Activity a = ready;
    for (auto _ : state) {
        state.PauseTiming();
        a = ready;
        state.ResumeTiming();
        a.Start();
        benchmark::DoNotOptimize(a.Pending());
    }
    if (!a.Pending() || a.Pending()->text != lab::Text::NotReal)
        state.SkipWithError("Start was not refused");
}
BENCHMARK(BM_StartRefused)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
