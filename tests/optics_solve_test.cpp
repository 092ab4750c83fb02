// The zoom search, run against a model of lens 3's position: the moves it makes,
// when it stops, and the warnings after a failed search.
#include "statustext.h"
#include "optics/solve.h"
#include "solvehost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using optics::BenchState;

// The status line after each trace, and how many traces there were.
struct StatusSink {
    std::string status;
    int traces = 0;
};

// Lens 3's position with its limits, and the student who answers the search's questions.
// A changed value runs the change handler: by default a retrace with lens 3 at lens3Position.
class Host final : public SolveHost {
public:
    Host(BenchState& bench, int32_t p3, int32_t min, int32_t max)
        : bench_(bench), value_(p3), min_(min), max_(max) {}

    int32_t Lens3Position() const override { return value_; }
    int32_t Lens3Min() const override { return min_; }
    int32_t Lens3Max() const override { return max_; }
    void MoveLens3(int32_t value) override {
        writes.push_back(value);
        solvingThroughout = solvingThroughout && bench_.solving;
        value = std::clamp(value, min_, max_);
        if (value == value_)
            return;
        value_ = value;
        if (onChange)
            onChange(value_);
        else
            Trace();
    }
    void ShowMove() override { ++movesShown; }
    bool AskKeepSystem(const std::string& text) override { return Answer(text); }
    bool AskReallyChange(const std::string& text) override { return Answer(text); }
    void RestartZoomPage() override {
        solvingThroughout = solvingThroughout && bench_.solving;
        ++restarts;
    }

    void Trace() {
        bench_.TraceRays(p1, p2, value_);
        sink.status = StatusText(bench_);
        ++sink.traces;
    }

    int32_t p1 = 400;
    int32_t p2 = 900;
    std::function<void(int32_t)> onChange;
    std::deque<bool> answers; // Yes = true
    std::vector<int32_t> writes;
    std::vector<std::string> shown;
    int movesShown = 0;
    int restarts = 0;
    bool solvingThroughout = true;
    StatusSink sink;

private:
    bool Answer(const std::string& text) {
        shown.push_back(text);
        solvingThroughout = solvingThroughout && bench_.solving;
        EXPECT_FALSE(answers.empty()) << "unexpected dialog: " << text;
        if (answers.empty())
            return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }

    BenchState& bench_;
    int32_t value_;
    int32_t min_, max_;
};

// The lenses the window starts with (200, 450, 200 mm at 400, 900 mm), lens 3 at p3 and
// the required image position where the final image now is, as the Start button leaves it.
struct ZoomBench {
    explicit ZoomBench(int32_t p3, int32_t min = 975, int32_t max = 2000)
        : host(state, p3, min, max) {
        const int32_t focal[] = {200, 450, 200};
        for (int n = 1; n <= 3; ++n) {
            state.lenses[n].inUse = true;
            state.lenses[n].focal = focal[n - 1];
        }
        state.ResetRays();
        state.lens3Position = p3;
        host.Trace();
        state.requiredImagePosition = state.images[state.finalImage].position;
    }
    BenchState state;
    Host host;
};

TEST(SolveLens3, StartValuesConvergeInOneMove) {
    ZoomBench bench(1200);
    ASSERT_EQ(bench.state.finalImage, 3);
    EXPECT_TRUE(SolveLens3(bench.state, bench.host));
    EXPECT_EQ(bench.host.writes, std::vector<int32_t>{1201});
    EXPECT_EQ(bench.host.Lens3Position(), 1201);
    EXPECT_EQ(bench.state.lens3Position, 1201.0);
    EXPECT_EQ(bench.host.sink.status, "Upright image at 1575.2 mm with magnification 1.120");
    EXPECT_EQ(bench.host.movesShown, 1);
    EXPECT_TRUE(bench.host.shown.empty());
    EXPECT_TRUE(bench.host.solvingThroughout);
    EXPECT_FALSE(bench.state.solving);
}

TEST(SolveLens3, MoveClampedAtTopOfRangeRetracesNothing) {
    ZoomBench bench(2000);
    ASSERT_EQ(bench.state.finalImage, 3);
    const int tracesBefore = bench.host.sink.traces;
    EXPECT_TRUE(SolveLens3(bench.state, bench.host));
    EXPECT_EQ(bench.host.writes, std::vector<int32_t>{2000}); // lens 3 is held at its limit
    EXPECT_EQ(bench.host.sink.traces, tracesBefore);
    EXPECT_EQ(bench.state.lens3Position, 2000.0);
}

TEST(SolveLens3, FirstMoveIsAlwaysOneMillimetreOut) {
    // The image position is lowest with lens 3 near 1171 mm: below that it falls as lens 3
    // moves out, above it it rises. When the first move makes the error grow, the step turns
    // and halves, and x.5 rounds to the even neighbour.
    const struct {
        int32_t p3;
        double requiredFactor;
        int32_t secondWrite;
    } cases[] = {{1100, 1.02, 1100}, {1100, 0.98, 1102}, {1500, 1.02, 1502}, {1500, 0.98, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p3 << " x" << c.requiredFactor);
        ZoomBench bench(c.p3);
        bench.state.requiredImagePosition *= c.requiredFactor;
        EXPECT_TRUE(SolveLens3(bench.state, bench.host));
        ASSERT_GE(bench.host.writes.size(), 2u);
        EXPECT_EQ(bench.host.writes[0], c.p3 + 1);
        EXPECT_EQ(bench.host.writes[1], c.secondWrite);
        EXPECT_EQ(bench.state.lens3Position, bench.host.Lens3Position());
    }
}

TEST(SolveLens3, EqualErrorsNeverTurnTheStep) {
    // Stuck at the top of its range, lens 3 never moves, so every error equals the last and
    // the search keeps pushing outwards until it runs out of moves.
    ZoomBench bench(2000);
    bench.state.requiredImagePosition *= 1.5;
    bench.host.answers = {true};
    EXPECT_FALSE(SolveLens3(bench.state, bench.host));
    ASSERT_EQ(bench.host.writes.size(), 301u);
    for (size_t i = 0; i < bench.host.writes.size(); ++i)
        EXPECT_EQ(bench.host.writes[i], 2000) << "move " << i + 1;
    EXPECT_EQ(bench.host.movesShown, 301);
    EXPECT_EQ(bench.state.lens3Position, 2000.0);
}

TEST(SolveLens3, LensThreeIsNeverTracedBeyondItsLimits) {
    // Just inside a limit, with the image needing lens 3 beyond it: the search may retrace
    // once, at the limit itself, never a fraction past it, and then gives up there.
    const struct {
        int32_t p3, min, max;
        double requiredFactor;
    } cases[] = {{1999, 975, 2000, 1.5}, {1001, 1000, 2000, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p3 << " in " << c.min << ".." << c.max);
        ZoomBench bench(c.p3, c.min, c.max);
        BenchState& state = bench.state;
        Host& host = bench.host;
        state.requiredImagePosition *= c.requiredFactor;
        double lowest = c.p3, highest = c.p3;
        host.onChange = [&](int32_t) {
            lowest = std::min(lowest, state.lens3Position);
            highest = std::max(highest, state.lens3Position);
            host.Trace();
        };
        host.answers = {true};
        EXPECT_FALSE(SolveLens3(state, host));
        EXPECT_GE(lowest, c.min);
        EXPECT_LE(highest, c.max);
        for (int32_t written : host.writes) {
            EXPECT_GE(written, c.min);
            EXPECT_LE(written, c.max);
        }
        EXPECT_GE(state.lens3Position, c.min);
        EXPECT_LE(state.lens3Position, c.max);
        EXPECT_FALSE(state.solving);
    }
}

// A handler that puts the final image at R + 10 mm for every millimetre lens 3 still lacks
// of reaching `start + movesNeeded`: the error falls at every move and the image comes within
// tolerance exactly on move `movesNeeded`.
void ScriptImage(BenchState& state, Host& host, int32_t start, int movesNeeded) {
    const double required = 1000.0;
    auto place = [&state, start, movesNeeded, required](int32_t p3) {
        state.images[3] =
            optics::ImageState{true, true, required + 10.0 * (start + movesNeeded - p3), 1.0};
        state.finalImage = 3;
    };
    place(start);
    state.requiredImagePosition = required;
    state.lens3Position = start;
    host.onChange = place;
}

TEST(SolveLens3, MoveLimitIs300) {
    const struct {
        int movesNeeded;
        bool result;
        size_t writes;
    } cases[] = {{1, true, 1}, {300, true, 300}, {301, false, 301}, {302, false, 301}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.movesNeeded);
        BenchState state;
        Host host(state, 1000, 0, 5000);
        ScriptImage(state, host, 1000, c.movesNeeded);
        host.answers = {true};
        EXPECT_EQ(SolveLens3(state, host), c.result);
        EXPECT_EQ(host.writes.size(), c.writes);
        EXPECT_EQ(host.writes.back(), static_cast<int32_t>(1000 + c.writes));
        EXPECT_EQ(host.shown.size(), c.result ? 0u : 1u);
        EXPECT_EQ(state.lens3Position, host.Lens3Position());
        EXPECT_FALSE(state.solving);
    }
}

TEST(SolveLens3, FailureDialogs) {
    const std::string failed = SolveFailedText;
    const std::string reallyChange = ReallyChangeText;
    const struct {
        const char* name;
        std::deque<bool> answers;
        std::vector<std::string> shown;
        int restarts;
    } cases[] = {
        {"Yes keeps the lenses", {true}, {failed}, 0},
        {"No then Cancel", {false, false}, {failed, reallyChange}, 0},
        {"No then Yes enters the zoom page afresh", {false, true}, {failed, reallyChange}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The image moves only about a quarter of lens 3's move: 301 mm are not enough.
        ZoomBench bench(1200);
        bench.state.requiredImagePosition = 1890;
        bench.host.answers = c.answers;
        EXPECT_FALSE(SolveLens3(bench.state, bench.host));
        EXPECT_EQ(bench.host.writes.size(), 301u);
        EXPECT_EQ(bench.host.shown, c.shown);
        EXPECT_EQ(bench.host.restarts, c.restarts);
        EXPECT_EQ(bench.host.Lens3Position(), 1501);
        EXPECT_EQ(bench.state.lens3Position, 1501.0);
        EXPECT_TRUE(bench.host.solvingThroughout);
        EXPECT_FALSE(bench.state.solving);
    }
}

TEST(SolveLens3, LosingTheFinalImageEndsTheSearchAsFailed) {
    BenchState state;
    Host host(state, 1000, 0, 5000);
    ScriptImage(state, host, 1000, 100);
    auto place = host.onChange;
    host.onChange = [&](int32_t p3) {
        place(p3);
        if (p3 == 1003)
            state.finalImage = 0;
    };
    host.answers = {true};
    EXPECT_FALSE(SolveLens3(state, host));
    EXPECT_EQ(host.writes, (std::vector<int32_t>{1001, 1002, 1003}));
    EXPECT_EQ(host.shown, std::vector<std::string>{SolveFailedText});
    EXPECT_EQ(state.lens3Position, 1003.0);
    EXPECT_FALSE(state.solving);
}

TEST(SolveLens3, NoFinalImageOnEntryDoesNothing) {
    BenchState state;
    state.finalImage = 0;
    state.solving = true;
    state.lens3Position = 1200;
    Host host(state, 1200, 975, 2000);
    EXPECT_FALSE(SolveLens3(state, host));
    EXPECT_TRUE(host.writes.empty());
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(host.movesShown, 0);
    EXPECT_EQ(state.lens3Position, 1200.0);
    EXPECT_FALSE(state.solving);
}

} // namespace
