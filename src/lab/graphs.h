// The experiments' three graphs as ranges: where each starts when an experiment starts, and
// the rule for a range the user types (the range dialog's). What a graph shows besides its
// axes is the recorded table: one marker per recorded point at (P2, its value).
#pragma once

#include "lab/table.h"

#include <optional>
#include <string_view>

namespace lab {

// Graph 1 (top) plots M, graph 2 (middle) PI and graph 3 (bottom) P3 against P2.
double GraphValue(const DataPoint& point, int graph);

// The ranges of one graph. An inactive graph has never been set up and draws nothing.
struct GraphRange {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    bool active = false;
    bool operator==(const GraphRange&) const = default;
};

// A graph's ranges as an experiment sets them up: an empty vertical range becomes one unit
// high.
GraphRange SetUpRange(double xMin, double xMax, double yMin, double yMax);

// step x nearest(factor x value / step): a graph limit on a round number.
double RoundedLimit(int step, double factor, double value);

// What a typed range comes to: accepted, a text that is not a number, or a maximum not above
// the minimum.
enum class RangeVerdict { Accepted, Invalid, NotAbove };
struct TypedRange {
    RangeVerdict verdict;
    // What was read before the verdict: the maximum is read first, then the minimum.
    std::optional<double> yMax, yMin;
};
// Reads a maximum and a minimum as the range dialog takes them (numbers::ReadNumber with
// `separator`).
TypedRange ReadRange(std::string_view maxText, std::string_view minText, char separator);

} // namespace lab
