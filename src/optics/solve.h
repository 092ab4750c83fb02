// The zoom experiment's search: moves lens 3 until the final image is back at the
// required position. The host (the main window, or a model of it in tests) owns the
// lens-3 position control, the repaint and the message boxes.
#pragma once

#include "optics/bench.h"

#include <cstdint>
#include <string>

namespace optics {

class SolveHost {
public:
    // The integer shown by lens 3's position control.
    virtual int32_t P3Value() const = 0;
    // The limits of lens 3's position control: 75 mm beyond lens 2, and the end of its travel.
    virtual int32_t P3Min() const = 0;
    virtual int32_t P3Max() const = 0;
    // Writes lens 3's position control: clamps into its limits and, only if the shown value
    // changes, runs the change handler (which retraces the bench with lens 3 at
    // bench.lens3Position) before returning.
    virtual void WriteP3(int32_t value) = 0;
    // Brings the window on screen up to date at once.
    virtual void Repaint() = 0;
    // Warning box with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // Warning box with Yes and Cancel; true for Yes.
    virtual bool AskYesCancel(const std::string& text) = 0;
    // Selects the zoom page and runs its page entry afresh (ends the experiment).
    virtual void ReenterZoomPage() = 0;

protected:
    ~SolveHost() = default;
};

extern const char* const SolveFailedText;  // the three-part warning, each part ending in CR
extern const char* const ReallyChangeText; // "Really change your lens system? ..."

constexpr int MaxSolveMoves = 300;

// The search one move at a time, for a host that shows every move (the activity's core):
//   Begin; then, until Judge says the search is over: Move, write the position it gives to
//   lens 3's control (which retraces when the shown value changes), Judge; then End.
// SolveLens3 below is the same search run to its end in one call.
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
    // A move kept a real final image (the host shows each such move).
    bool Lost() const { return lost_; }
    int Moves() const { return moves_; }

private:
    double step_ = -1.0;
    double before_ = 0; // the error before the present move
    int32_t moves_ = 0;
    bool lost_ = false;
};

// Runs the search. True when the final image came within 0.5 % of requiredImagePosition in at
// most 300 moves and a real final image exists; false otherwise (after the warnings).
bool SolveLens3(BenchState& bench, SolveHost& host);

} // namespace optics
