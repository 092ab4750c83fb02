// What the status line says about the final image, before it is put into words: whether the
// final image is real, upright or inverted, and its position and magnification as the line
// writes them (one decimal in millimetres, three for the magnification's size, with a full
// stop that a front end may turn into its language's separator).
#pragma once

#include "optics/bench.h"

#include <string>

namespace pictures {

struct StatusLine {
    enum class Kind { NotReal, Upright, Inverted };
    Kind kind = Kind::NotReal;
    std::string position;      // "1575.0"
    std::string magnification; // "1.125"
    bool operator==(const StatusLine&) const = default;
};

StatusLine StatusOf(const optics::BenchState& bench);

} // namespace pictures
