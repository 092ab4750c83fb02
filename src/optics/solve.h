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
    // bench.Lens3Pos) before returning.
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

// Runs the search. True when the final image came within 0.5 % of RequiredImagePos in at
// most 300 moves and a real final image exists; false otherwise (after the warnings).
bool SolveLens3(BenchState& bench, SolveHost& host);

} // namespace optics
