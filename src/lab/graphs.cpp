/*
 * Turns data points and typed texts into graph values and axis ranges; the functions share no
 * state.
 */
#include "lab/graphs.h"

#include "numbers/numbers.h"

namespace lab {

double GraphValue(const DataPoint& point, int graph) {
    return graph <= 1 ? point.M : graph == 2 ? point.PI : point.P3;
}

GraphRange SetUpRange(double xMin, double xMax, double yMin, double yMax) {
    if (yMax == yMin)
        yMax = yMin + 1;
    return {xMin, xMax, yMin, yMax, true};
}

// The factor is applied before rounding, so step 50, factor 1.1 and value 420 give 9.24, rounded
// to 9, hence 450.
double RoundedLimit(int step, double factor, double value) {
    return static_cast<double>(step) *
           numbers::RoundToInt(static_cast<long double>(factor) * value / step);
}

TypedRange ReadRange(std::string_view maxText, std::string_view minText, char separator) {
    TypedRange range{RangeVerdict::Invalid, {}, {}};
    range.yMax = numbers::ReadNumber(maxText, separator);
    if (!range.yMax)
        return range;
    // The minimum is not read when the maximum fails, so yMin then stays empty.
    range.yMin = numbers::ReadNumber(minText, separator);
    if (!range.yMin)
        return range;
    range.verdict = *range.yMin < *range.yMax ? RangeVerdict::Accepted : RangeVerdict::NotAbove;
    return range;
}

} // namespace lab
