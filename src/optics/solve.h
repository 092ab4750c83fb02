// The zoom experiment's search: moves lens 3 until the final image is back at the
// required position. Its host, the activity, writes each move to lens 3's position and,
// when the search fails, asks the two questions below.
#pragma once

#include "optics/bench.h"

#include <cstdint>

namespace optics {

constexpr int MaxSolveMoves = 300;

// The search one move at a time, for a host that shows every move (the activity's core):
//   Begin; then, until Judge says the search is over: Move, write the position it gives to
//   lens 3's control (which retraces when the shown value changes), Judge; then End.
class Lens3Search {
public:
    // Sets bench.solving. False when there is no real final image to bring back: then there
    // is nothing to do, the search has failed and solving is clear again.
    bool Begin(BenchState& bench);
    // Moves bench.lens3Position by the step, within [min, max] when min <= max, and returns the
    // rounded position to write to lens 3's control.
    int32_t Move(BenchState& bench, int32_t min, int32_t max);
    // After the write: true when the search is over (the image was lost, came back within
    // 0.5 %, or the moves ran out).
    bool Judge(const BenchState& bench);
    // Lens 3 back at its control's value; whether the search found the position. `solving`
    // stays set: the host clears it once the failure's questions are answered.
    bool End(BenchState& bench, int32_t p3Value) const;
    // A move lost the real final image (the host shows each move that kept it).
    bool Lost() const { return lost_; }
    int Moves() const { return moves_; }

private:
    double step_ = -1.0;
    double before_ = 0; // the error before the present move
    int32_t moves_ = 0;
    bool lost_ = false;
};

} // namespace optics
