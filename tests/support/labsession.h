// The activity driven as a student drives it, for tests without a window: lenses set on the
// Ray tracing page, an experiment started on its page, lens 2 stepped with Up and Down, every
// search run to its end and every question answered Yes (which keeps the lens system).
#pragma once

#include "lab/activity.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Focal lengths and positions of lenses 1 to 3, and which of them are in the system.
struct Lenses {
    std::array<int32_t, 3> focal;
    std::array<int32_t, 3> position;
    std::array<bool, 3> in{true, true, true};

    // The same lenses with lens n changed.
    Lenses With(int n, int32_t newFocal, int32_t newPosition, bool inUse = true) const;
};

// A recorded point.
struct RecordedPoint {
    double p2, m, pi, p3;
    // The columns Copy data writes: P2, M, PI and, on the zoom page, P3.
    std::vector<std::string> Columns(bool zoom) const;
};

class LabSession {
public:
    // The activity with these lenses set on the Ray tracing page.
    explicit LabSession(const Lenses& lenses);

    // Enters the varifocal (zoom = false) or zoom page and presses Start; false when the
    // experiment does not run set up (a refusal, or the zoom search at Start failed).
    bool Start(bool zoom);
    // One press of Up (+1) or Down (-1) on lens 2's position; false when lens 2 did not move.
    bool Step(int direction);
    // Presses one key until lens 2 stops; the number of moves.
    int StepUntilStopped(int direction);
    // Runs the search and answers the questions (Yes, or Ok) until the activity is at rest.
    void Settle();

    const lab::Activity& Activity() const { return activity_; }
    const optics::BenchState& Bench() const { return activity_.Bench(); }
    const optics::ImageState& Final() const { return Bench().images[Bench().finalImage]; }
    // The status line in English.
    std::string Status() const;
    int32_t P2() const { return activity_.Lens().Position(2).Value(); }
    int32_t P3() const { return activity_.Lens().Position(3).Value(); }
    // The recorded points by lens 2's position.
    std::map<int32_t, RecordedPoint> Points() const;
    // How many times the search's warning was shown.
    int Warnings() const { return warnings_; }

    // Where rays 1 and 3 leaving lens n cross, in front of it (a virtual image) or behind it
    // (a real one), and the magnification there.
    std::pair<double, double> ImageAfter(int n) const;

private:
    lab::Activity activity_;
    int warnings_ = 0;
};

// The status line of a bench with these lenses.
std::string StatusOf(const Lenses& lenses);

// Lens 3's position, near `near`, that puts the final image exactly at `required`: the optics
// model traced with lens 3 anywhere, as no control of the program can put it.
double ExactLens3(const Lenses& lenses, double required, double near);
// The bench of these lenses with lens 3 at `x`, traced.
optics::BenchState WithLens3At(const Lenses& lenses, double x);
