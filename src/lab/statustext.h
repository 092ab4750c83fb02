// The status line in English, worded from the table of texts (StatusUpright, StatusInverted,
// StatusNotReal) as the window and the page word it in English, with the numbers filled in:
// "... 1575.0 mm ... 1.125". The tests of the optics model and of the help compare with it.
#pragma once

#include "optics/bench.h"

#include <string>

namespace lab {

// The line when there is no real final image.
const char* NotRealText();
// A real image's line: its orientation, its position (one decimal, in millimetres) and its
// magnification's size (three decimals).
std::string ImageText(const optics::TImageState& image);
// The line for the bench's final image, or NotRealText when it has none.
std::string StatusText(const optics::BenchState& bench);

} // namespace lab
