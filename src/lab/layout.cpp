#include "lab/layout.h"

#include "numbers/numbers.h"

namespace lab::layout {

int BenchWidth(Page page) {
    return page == Page::RayTracing
               ? BenchPanelWidth - 10
               : numbers::RoundToInt(BenchPanelWidth * ExperimentBenchShare) - 5;
}

} // namespace lab::layout
