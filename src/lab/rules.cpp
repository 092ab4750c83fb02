/*
 * Converts between pages and tabs and rounds positions to multiples of GridStep, without any
 * state.
 */
#include "lab/rules.h"

#include "numbers/numbers.h"

namespace lab {

int TabOf(Page page) {
    for (int tab = 0; tab < PageCount; ++tab) {
        if (Pages[tab].page == page)
            return tab;
    }
    return 0;
}

Page PageAtTab(int tab) {
    return Pages[tab < 0 || tab >= PageCount ? 0 : tab].page;
}

int32_t GridFloor(int32_t value) {
    // The remainder takes the sign of `value`, so the step is added to bring it into 0 to 24: -30
    // gives 20, hence -50.
    return value - ((value % GridStep) + GridStep) % GridStep;
}

int32_t GridCeil(int32_t value) {
    const int64_t rest = ((value % GridStep) + GridStep) % GridStep;
    return numbers::ClampToInt32(rest == 0 ? value
                                           : static_cast<int64_t>(value) + GridStep - rest);
}

int32_t GridTrunc(int32_t value) {
    // Here -30 becomes -25, where GridFloor gives -50.
    return numbers::DivTrunc(value, GridStep) * GridStep;
}

int32_t GridNearest(int32_t value) {
    // No value lies halfway between two grid positions: the step is odd.
    const int64_t rest = ((value % GridStep) + GridStep) % GridStep;
    const int64_t below = static_cast<int64_t>(value) - rest;
    // 37 leaves 12, and 24 < 25 gives 25; 38 leaves 13, and 26 gives 50.
    return numbers::ClampToInt32(rest * 2 < GridStep ? below : below + GridStep);
}

} // namespace lab
