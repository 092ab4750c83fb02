/*
 * Works out the bench's width and the activity's zoom by plain arithmetic on the constants in
 * layout.h, holding no state.
 */
#include "lab/layout.h"

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>

namespace lab::layout {

int BenchWidth(Page page) {
    return page == Page::RayTracing
               ? BenchPanelWidth - 10
               : numbers::RoundToInt(BenchPanelWidth * ExperimentBenchShare) - 5;
}

double FitZoom(double naturalWidth, double naturalHeight, double roomWidth, double roomHeight) {
    const double first = ZoomSteps.front();
    // The negated comparisons also send a NaN size to the first step.
    if (!(naturalWidth > 0) || !(naturalHeight > 0) || !std::isfinite(roomWidth) ||
        !std::isfinite(roomHeight))
        return first;
    // The tighter direction decides: 1000 x 500 in a room of 1500 x 1000 gives 1.5 x 0.98 = 1.47.
    const double zoom =
        std::min(roomWidth / naturalWidth, roomHeight / naturalHeight) * FitShare;
    if (!(zoom > first))
        return first;
    // The small addend keeps a product such as 146.9999999999 from being floored to 146.
    return std::min(FitZoomLimit, std::floor(zoom * 100 + 1e-9) / 100);
}

int BenchWidthIn(Page page, double room) {
    const int full = BenchWidth(page);
    if (!(room < full))
        return full; // also a room that is not a number: the page's own width
    return std::max(MinBenchWidth, static_cast<int>(std::floor(room)));
}

} // namespace lab::layout
