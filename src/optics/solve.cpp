// The zoom search: step lens 3 to and fro, halving the step at each reversal, until the
// final image is back within 0.5 % of the required position.
#include "optics/solve.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace optics {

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
    const double p = bench.images[bench.finalImage].position;
    const double r = Relative(p - bench.requiredImagePosition, bench.requiredImagePosition);
    return r * r;
}

// Close enough: the deviation relative to the image's own position is under 0.5 %.
bool Converged(const BenchState& bench) {
    const double p = bench.images[bench.finalImage].position;
    return std::fabs(Relative(p - bench.requiredImagePosition, p)) < Tolerance;
}

} // namespace

bool Lens3Search::Begin(BenchState& bench) {
    *this = Lens3Search();
    if (!bench.HasFinalImage()) { // nothing to bring back
        bench.solving = false;
        return false;
    }
    bench.solving = true;
    return true;
}

int32_t Lens3Search::Move(BenchState& bench, int32_t min, int32_t max) {
    before_ = Error(bench);
    // Lens 3 never goes past its limits, not even by a fraction of a millimetre: at a
    // limit the move changes nothing and the search runs on until it gives up.
    bench.lens3Position -= step_;
    if (min <= max)
        bench.lens3Position = std::clamp(bench.lens3Position, static_cast<double>(min),
                                         static_cast<double>(max));
    // Writing p3 retraces (with lens 3 at the fractional lens3Position) only if the shown
    // value changes.
    return numbers::RoundToInt(static_cast<long double>(bench.lens3Position));
}

bool Lens3Search::Judge(const BenchState& bench) {
    if (!bench.HasFinalImage()) {
        lost_ = true;
        return true;
    }
    if (Error(bench) > before_)
        step_ *= -0.5;
    ++moves_;
    return Converged(bench) || moves_ > MaxSolveMoves;
}

bool Lens3Search::End(BenchState& bench, int32_t p3Value) const {
    bench.lens3Position = static_cast<double>(p3Value);
    return !lost_ && moves_ <= MaxSolveMoves;
}

} // namespace optics
