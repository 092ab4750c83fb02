// The zoom search run to its end in one call, against a model of lens 3 and of the student
// who answers the failure's questions: for tests and benchmarks of optics::Lens3Search on its
// own. The activity runs the same search move by move (lab::Activity::ContinueSearch).
#pragma once

#include "optics/bench.h"

#include <cstdint>
#include <string>

// The failure's questions in English, as the activity's table of texts words them: the
// three-part warning (each part ending in CR) and the question after No.
extern const char* const SolveFailedText;
extern const char* const ReallyChangeText;

class SolveHost {
public:
    // Lens 3's position as a whole number of millimetres.
    virtual int32_t Lens3Position() const = 0;
    // Lens 3's limits: 75 mm beyond lens 2, and the end of its travel.
    virtual int32_t Lens3Min() const = 0;
    virtual int32_t Lens3Max() const = 0;
    // Moves lens 3 to `value`: clamps it into the limits and, only if the position changes,
    // retraces the bench (with lens 3 at bench.lens3Position) before returning.
    virtual void MoveLens3(int32_t value) = 0;
    // A move that kept a real final image, to be shown at once.
    virtual void ShowMove() = 0;
    // After a failed search, with SolveFailedText: true keeps the lens system.
    virtual bool AskKeepSystem(const std::string& text) = 0;
    // When it is not kept, with ReallyChangeText: true gives it up.
    virtual bool AskReallyChange(const std::string& text) = 0;
    // Starts the zoom page afresh (which ends the experiment).
    virtual void RestartZoomPage() = 0;

protected:
    ~SolveHost() = default;
};

// Runs the search. True when the final image came within 0.5 % of requiredImagePosition in
// at most 300 moves and a real final image exists; false otherwise (after the questions).
// bench.solving is set throughout and clear again at the end.
bool SolveLens3(optics::BenchState& bench, SolveHost& host);
