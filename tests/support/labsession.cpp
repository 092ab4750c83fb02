/*
 * Runs experiments on an activity and works out reference values to hold the results against. The
 * constructor sets the lenses, Start enters an experiment page, and Step moves lens 2; Start and
 * Step both call Settle before they read the outcome, so callers see the activity at rest. Points
 * and ImageAfter read results out of the activity and its bench. The free functions build a
 * short-lived session for a set of lenses, and ExactLens3 searches over benches retraced by
 * WithLens3At.
 */
#include "labsession.h"
#include "statustext.h"

#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

// Works on a copy, so one base set can serve many cases and calls can be chained. Lens n counts
// from 1, the arrays from 0.
Lenses Lenses::With(int n, int32_t newFocal, int32_t newPosition, bool inUse) const {
    Lenses changed = *this;
    changed.focal[n - 1] = newFocal;
    changed.position[n - 1] = newPosition;
    changed.in[n - 1] = inUse;
    return changed;
}

std::vector<std::string> RecordedPoint::Columns(bool zoom) const {
    std::vector<std::string> columns;
    for (const double value : {p2, m, pi, p3})
        columns.push_back(numbers::FormatGeneral4(value, '.'));
    if (!zoom)
        columns.pop_back();
    return columns;
}

// Lens 3 is sent to 2000 before the positions are written in order, which leaves lens 2 room to
// pass the old place of lens 3.
LabSession::LabSession(const Lenses& lenses) {
    using lab::Field;
    activity_.EnterPage(lab::Page::RayTracing);
    for (int n = 1; n <= 3; ++n)
        activity_.SetValue({n, Field::Focal}, lenses.focal[n - 1]);
    // The positions in an order their limits allow.
    activity_.SetValue({3, Field::Position}, 2000);
    for (int n = 1; n <= 3; ++n)
        activity_.SetValue({n, Field::Position}, lenses.position[n - 1]);
    for (int n = 1; n <= 3; ++n)
        activity_.SetInSystem(n, lenses.in[n - 1]);
    // Reads the positions back, since a limit may have kept a lens from its target and the test
    // would then run on another bench. EXPECT is used because ASSERT cannot return from a
    // constructor.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(activity_.Lens().Position(n).Value(), lenses.position[n - 1]) << "lens " << n;
}

void LabSession::Settle() {
    for (;;) {
        if (activity_.Searching()) {
            activity_.ContinueSearch();
        } else if (const auto& question = activity_.Pending()) {
            // The comparison adds 1 for the failed search's warning and 0 for other questions.
            warnings_ += question->text == lab::Text::SearchFailed;
            activity_.Answer(question->buttons == lab::Buttons::Ok ? lab::Reply::Ok
                                                                   : lab::Reply::Yes);
        } else {
            return;
        }
    }
}

bool LabSession::Start(bool zoom) {
    activity_.EnterPage(zoom ? lab::Page::Zoom : lab::Page::Varifocal);
    activity_.Start();
    Settle();
    return activity_.CurrentPhase() == lab::Phase::Running;
}

// The position is compared after Settle, so a press that ends with lens 2 back where it began
// counts as no move.
bool LabSession::Step(int direction) {
    const int32_t before = P2();
    activity_.Step({2, lab::Field::Position}, direction);
    Settle();
    return P2() != before;
}

// The last press, which moves nothing, is not counted.
int LabSession::StepUntilStopped(int direction) {
    int moves = 0;
    while (Step(direction))
        ++moves;
    return moves;
}

std::string LabSession::Status() const {
    return StatusText(Bench());
}

std::map<int32_t, RecordedPoint> LabSession::Points() const {
    std::map<int32_t, RecordedPoint> points;
    for (const lab::DataPoint& point : activity_.Data()) {
        // Unused entries are skipped. The key is P2 cut to a whole number, so of two points with
        // the same key the later entry stays.
        if (point.Recorded)
            points[static_cast<int32_t>(point.P2)] = {point.P2, point.M, point.PI, point.P3};
    }
    return points;
}

// Both points are taken at the same x, where the rays leave the lens. With heights 25 and 15 and
// slopes -0.05 and 0.05, the crossing lies -10 / -0.1 = 100 mm on, at height 20. Parallel rays
// have no crossing, and the division then gives no finite place.
std::pair<double, double> LabSession::ImageAfter(int n) const {
    const optics::RayPoint a = Bench().rays[1][n + 1], b = Bench().rays[3][n + 1];
    const double x = a.x + (b.y - a.y) / (a.slope - b.slope);
    return {x, (a.y + (x - a.x) * a.slope) / optics::ObjectHeight};
}

std::string StatusOf(const Lenses& lenses) {
    return LabSession(lenses).Status();
}

optics::BenchState WithLens3At(const Lenses& lenses, double x) {
    optics::BenchState bench = LabSession(lenses).Bench();
    // Written straight into the copied bench, past the limits of the control, so x may hold a
    // fraction. TraceRays gets the rounded position as an argument, while the bench keeps the
    // exact one.
    bench.lens3Position = x;
    bench.TraceRays(lenses.position[0], lenses.position[1], numbers::RoundToInt(x));
    return bench;
}

double ExactLens3(const Lenses& lenses, double required, double near) {
    // The signed distance of the final image from the target, or NaN when there is no final image.
    auto miss = [&](double x) {
        const optics::BenchState bench = WithLens3At(lenses, x);
        return bench.HasFinalImage() ? bench.images[bench.finalImage].position - required : NAN;
    };
    // Half-millimetre brackets outwards from `near`, then halving the one that holds a crossing.
    for (double d = 0; d < 100; d += 0.5) {
        // With `near` at 1200 the brackets run 1200 to 1200.5, 1199.5 to 1200, 1200.5 to 1201 and
        // so on, so a crossing close to `near` is found first.
        for (double lo : {near + d, near - d - 0.5}) {
            double hi = lo + 0.5;
            // Written as a negated test so that a NaN from either end also skips the bracket; a
            // plain `> 0` would let it through.
            if (!(miss(lo) * miss(hi) <= 0))
                continue;
            // Sixty halvings take the half millimetre below the resolution of a double at bench
            // distances.
            for (int i = 0; i < 60; ++i) {
                const double mid = (lo + hi) / 2;
                (miss(lo) * miss(mid) <= 0 ? hi : lo) = mid;
            }
            return lo;
        }
    }
    ADD_FAILURE() << "no position of lens 3 near " << near << " puts the image at " << required;
    return NAN;
}
