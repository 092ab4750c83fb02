// The final image in English, as the status line reads in English: "Upright image at
// 1575.0 mm with magnification 1.125", its inverted form, or NotRealText. The front ends word
// the status line in the user's language themselves (from pictures::StatusOf); the tests hold
// the tracer's results and the help's quotes to this.
#pragma once

#include "optics/bench.h"

#include <string>

extern const char* const NotRealText; // "Final image not real."
std::string ImageText(const optics::ImageState& image);
std::string StatusText(const optics::BenchState& bench);
