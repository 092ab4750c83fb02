/*
 * Runs the optics model through the steps of an experiment and keeps the limits of lenses 2 and 3
 * in line with their positions. The constructor sets the lenses and traces once; Start then fixes
 * the required image position and turns on recording, which Step does after each move. On the zoom
 * page the search calls back through WriteP3, which moves lens 3, shifts lens 2's top limit and
 * traces again. ExactLens3 finds the same position independently by bisection, using fractional
 * places for lens 3.
 */
#include "benchsession.h"

#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

BenchSession::BenchSession(const Lenses& lenses) : p_(lenses.position) {
    for (int n = 1; n <= 3; ++n) {
        bench_.Lens[n].Focal = lenses.focal[n - 1];
        bench_.Lens[n].InUse = lenses.in[n - 1] && lenses.focal[n - 1] != 0;
    }
    p2Min_ = p_[0] + 75;
    p2Max_ = p_[2] - 75;
    p3Min_ = p_[1] + 75;
    bench_.ResetRays();
    bench_.Lens3Pos = p_[2];
    Trace();
}

bool BenchSession::Start(bool zoom) {
    EXPECT_EQ(p_[1] % 25, 0) << "lens 2 off the grid at Start";
    EXPECT_GE(bench_.FinalImage, 1) << "Start without a real final image";
    zoom_ = zoom;
    running_ = true;
    bench_.RequiredImagePos = Final().Position;
    // The limits are rounded inwards to the grid: a minimum of 476 becomes 500 and a maximum of
    // 1110 becomes 1100.
    p2Min_ = (p2Min_ + 24) / 25 * 25;
    p2Max_ = p2Max_ / 25 * 25;
    return !zoom || optics::SolveLens3(bench_, *this);
}

bool BenchSession::Step(int direction) {
    const int32_t before = p_[1];
    int32_t value = before + 25 * direction;
    if (p2Min_ != p2Max_)
        value = std::clamp(value, p2Min_, p2Max_);
    if (value == before)
        return false;
    p_[1] = value;
    p3Min_ = value + 75;
    Trace();
    // The search may move lens 3, so the point is stored only after it succeeds and holds the new
    // position. The Solving test keeps one search from starting inside another.
    if (running_ && bench_.FinalImage >= 1 &&
        (!zoom_ || (!bench_.Solving && optics::SolveLens3(bench_, *this))))
        points_[p_[1]] = {double(p_[1]), Final().Magnification, Final().Position, double(p_[2])};
    return true;
}

int BenchSession::StepUntilStopped(int direction) {
    int moves = 0;
    while (Step(direction))
        ++moves;
    return moves;
}

void BenchSession::PlaceLens3(double x) {
    bench_.Lens3Pos = x;
    p_[2] = numbers::RoundToInt(x);
    Trace();
}

// Solves for the x where the two straight lines have the same height, taking both points to lie at
// the same X. Parallel rays have no such place.
std::pair<double, double> BenchSession::ImageAfter(int n) const {
    const optics::TRayPoint a = bench_.Ray[1][n + 1], b = bench_.Ray[3][n + 1];
    const double x = a.X + (b.Y - a.Y) / (a.Slope - b.Slope);
    return {x, (a.Y + (x - a.X) * a.Slope) / optics::ObjectHeight};
}

void BenchSession::WriteP3(int32_t value) {
    // The upper bound is never below the lower one, as std::clamp requires: with lens 2 at 1950
    // the minimum is 2025, above 2000, and lens 3 goes to 2025.
    value = std::clamp(value, p3Min_, std::max(p3Min_, p3Max_));
    if (value == p_[2])
        return;
    p_[2] = value;
    const int32_t top = value - 75; // on the zoom page lens 2's top limit follows lens 3
    // Rounds down to the grid, for negative numbers too: 1135 becomes 1125 and -10 becomes -25.
    p2Max_ = top - ((top % 25) + 25) % 25;
    Trace();
}

bool BenchSession::AskYesNo(const std::string&) {
    ++warnings_;
    return true;
}

void BenchSession::ReenterZoomPage() {
    ADD_FAILURE() << "the zoom page was entered afresh";
}

std::string StatusOf(const Lenses& lenses) {
    return BenchSession(lenses).Status();
}

double ExactLens3(const Lenses& lenses, double required, double near) {
    BenchSession s(lenses);
    auto miss = [&](double x) {
        s.PlaceLens3(x);
        return s.Bench().FinalImage >= 1 ? s.Final().Position - required : NAN;
    };
    // Half-millimetre brackets outwards from `near`, then halving the one that holds a crossing.
    for (double d = 0; d < 100; d += 0.5) {
        for (double lo : {near + d, near - d - 0.5}) {
            double hi = lo + 0.5;
            // Written with a negation so that NAN, meaning no real image at one end, also skips
            // the bracket.
            if (!(miss(lo) * miss(hi) <= 0))
                continue;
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
