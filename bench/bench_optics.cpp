// Speed of the optics model: one trace (target under 100 ns) and whole zoom searches
// (target under 100 us), with the questions answered at once; the model draws nothing.
#include "optics/bench.h"
#include "solvehost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using optics::BenchState;

// Lens 3 as the activity moves it: clamped into its limits, retraced only on a change; no
// move shown, "Yes" to the warning.
class ModelHost final : public SolveHost {
public:
    ModelHost(BenchState& bench, int32_t p3) : bench_(bench), value_(p3) {}
    int32_t Lens3Position() const override { return value_; }
    int32_t Lens3Min() const override { return 975; }
    int32_t Lens3Max() const override { return 2000; }
    void MoveLens3(int32_t value) override {
        value = std::clamp(value, 975, 2000);
        if (value == value_)
            return;
        value_ = value;
        bench_.TraceRays(400, 900, value_);
    }
    void ShowMove() override {}
    bool AskKeepSystem(const std::string&) override { return true; }
    bool AskReallyChange(const std::string&) override { return false; }
    void RestartZoomPage() override {}

private:
    BenchState& bench_;
    int32_t value_;
};

// The lenses the window starts with, traced once, the requirement where the image is.
BenchState StartBench() {
    BenchState bench;
    const int32_t focal[] = {200, 450, 200};
    for (int n = 1; n <= 3; ++n) {
        bench.lenses[n].inUse = true;
        bench.lenses[n].focal = focal[n - 1];
    }
    bench.ResetRays();
    bench.lens3Position = 1200;
    bench.TraceRays(400, 900, 1200);
    bench.requiredImagePosition = bench.images[bench.finalImage].position;
    return bench;
}

void BM_TraceRays(benchmark::State& state) {
    BenchState bench = StartBench();
    for (auto _ : state) {
        bench.TraceRays(400, 900, 1200);
        benchmark::DoNotOptimize(bench.finalImage);
    }
}
BENCHMARK(BM_TraceRays);

// Each iteration searches from a fresh copy of the same state.
void RunSearch(benchmark::State& state, const BenchState& start) {
    for (auto _ : state) {
        BenchState bench = start;
        ModelHost host(bench, 1200);
        benchmark::DoNotOptimize(SolveLens3(bench, host));
    }
}

void BM_SolveConverging(benchmark::State& state) {
    const BenchState start = StartBench();
    RunSearch(state, start);
}
BENCHMARK(BM_SolveConverging);

// 1890 mm is out of reach: 301 moves, each one a retrace.
void BM_SolveFailing301(benchmark::State& state) {
    BenchState start = StartBench();
    start.requiredImagePosition = 1890;
    RunSearch(state, start);
}
BENCHMARK(BM_SolveFailing301);

} // namespace

BENCHMARK_MAIN();
