// Speed of the optics model: one trace (target under 100 ns) and whole zoom searches
// (target under 100 us), with dialogs stubbed out; the model draws nothing.
#include "optics/bench.h"
#include "optics/solve.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using optics::BenchState;

// Lens 3's control as the window behaves: clamping write, retrace only on a change,
// no repaint, "Yes" to the warning.
class ModelHost final : public optics::SolveHost {
public:
    ModelHost(BenchState& bench, int32_t p3) : bench_(bench), value_(p3) {}
    int32_t P3Value() const override { return value_; }
    int32_t P3Min() const override { return 975; }
    int32_t P3Max() const override { return 2000; }
    void WriteP3(int32_t value) override {
        value = std::clamp(value, 975, 2000);
        if (value == value_)
            return;
        value_ = value;
        bench_.TraceRays(400, 900, value_);
    }
    void Repaint() override {}
    bool AskYesNo(const std::string&) override { return true; }
    bool AskYesCancel(const std::string&) override { return false; }
    void ReenterZoomPage() override {}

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
        benchmark::DoNotOptimize(optics::SolveLens3(bench, host));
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
