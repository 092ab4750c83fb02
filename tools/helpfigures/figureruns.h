// The activity set up and run as a student does in the help's examples: lens settings typed
// on the Ray tracing page, an experiment started, lens 2 stepped with Up and Down, every
// search run to its end and every question answered Yes (which keeps the lens system).
#pragma once

#include "lab/activity.h"

#include <array>
#include <cstdint>

struct LensSystem {
    std::array<int32_t, 3> focal;
    std::array<int32_t, 3> position;
};
// The start values: f 200, 450 and 200 mm at 400, 900 and 1200 mm.
inline constexpr LensSystem StartValues{{200, 450, 200}, {400, 900, 1200}};
// The compensated zoom of the help's "Try this" 2.
inline constexpr LensSystem CompensatedZoom{{200, -400, 250}, {200, 1000, 1100}};

// The Ray tracing page with these lenses.
void SetLenses(lab::Activity& activity, const LensSystem& lenses);
// Runs searches and answers questions until the activity is at rest.
void Settle(lab::Activity& activity);
// Enters the varifocal or the zoom page and presses Start.
void StartExperiment(lab::Activity& activity, bool zoom);
// Presses Up (+1) or Down (-1) on lens 2's position `times` times, or until lens 2 stops
// when `times` is 0.
void StepLens2(lab::Activity& activity, int direction, int times = 0);
