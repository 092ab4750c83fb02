// The zoom search: step lens 3 to and fro, halving the step at each reversal, until the
// final image is back within 0.5 % of the required position.
#include "optics/solve.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace optics {

// The warning's words are the program's own and are kept exactly, the stray "a" of
// "to a make" and "lens 2" (the lens the student moved) included.
const char* const SolveFailedText =
    "Cannot move lens 2 to a make the final image appear in the required position.\r"
    " It may be that the lens system chosen is ineffective as a zoom lens.\r"
    " Do you wish to continue with this system?\r";
const char* const ReallyChangeText =
    "Really change your lens system? Your data is about to be lost for ever!";

namespace {

constexpr double Tolerance = 0.005;

// deviation / base, with a zero base giving an infinite ratio (or 0 for no deviation)
// instead of a division by zero.
double Relative(double deviation, double base) {
    if (base == 0)
        return deviation == 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return deviation / base;
}

// The squared deviation of the final image, relative to the required position.
double Error(const BenchState& bench) {
    const double p = bench.Images[bench.FinalImage].Position;
    const double r = Relative(p - bench.RequiredImagePos, bench.RequiredImagePos);
    return r * r;
}

// Close enough: the deviation relative to the image's own position is under 0.5 %.
bool Converged(const BenchState& bench) {
    const double p = bench.Images[bench.FinalImage].Position;
    return std::fabs(Relative(p - bench.RequiredImagePos, p)) < Tolerance;
}

// Offers to keep the lens system or to start the zoom page afresh.
void ReportFailure(SolveHost& host) {
    if (host.AskYesNo(SolveFailedText))
        return;
    if (host.AskYesCancel(ReallyChangeText))
        host.ReenterZoomPage();
}

} // namespace

bool SolveLens3(BenchState& bench, SolveHost& host) {
    if (!bench.HasFinalImage()) { // nothing to bring back
        bench.Solving = false;
        return false;
    }
    bench.Solving = true;
    double step = -1.0;
    int32_t moves = 0;
    bool lost = false; // a move left no real final image
    for (;;) {
        const double e0 = Error(bench);
        // Lens 3 never goes past its limits, not even by a fraction of a millimetre: at a
        // limit the move changes nothing and the search runs on until it gives up.
        bench.Lens3Pos -= step;
        if (host.P3Min() <= host.P3Max())
            bench.Lens3Pos = std::clamp(bench.Lens3Pos, static_cast<double>(host.P3Min()),
                                        static_cast<double>(host.P3Max()));
        // Writing p3 retraces (with lens 3 at the fractional Lens3Pos) only if the shown
        // value changes.
        host.WriteP3(numbers::RoundToInt(static_cast<long double>(bench.Lens3Pos)));
        if (!bench.HasFinalImage()) {
            lost = true;
            break;
        }
        const double e1 = Error(bench);
        if (e1 > e0)
            step *= -0.5;
        ++moves;
        host.Repaint();
        if (Converged(bench) || moves > MaxSolveMoves)
            break;
    }
    bench.Lens3Pos = static_cast<double>(host.P3Value());
    const bool found = !lost && moves <= MaxSolveMoves;
    if (!found)
        ReportFailure(host);
    bench.Solving = false;
    return found;
}

} // namespace optics
