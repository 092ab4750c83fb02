/*
 * Carries one attempt at a range: Take hands the texts to the activity and keeps the outcome, and
 * Next turns it into dialog steps.
 */
#include "lab/rescaling.h"

#include "lab/activity.h"

namespace lab {

bool Rescaling::Opens() const {
    // The graph number is checked first because it indexes the rescale flags.
    return graph_ >= 1 && graph_ <= GraphCount && !activity_.Busy() &&
           activity_.Available().rescale[graph_ - 1];
}

const GraphRange& Rescaling::Range() const {
    return activity_.Range(graph_);
}

void Rescaling::Take(std::string_view maxText, std::string_view minText, char separator) {
    warned_ = false;
    taken_ = activity_.Rescale(graph_, maxText, minText, separator);
}

// A refusal takes two calls: the first returns Warn, the second answers the warning and returns
// Again.
RangeStep Rescaling::Next() {
    if (activity_.Pending()) {
        if (!warned_) {
            warned_ = true;
            return RangeStep::Warn;
        }
        activity_.Answer(Reply::Ok);
    }
    return taken_ ? RangeStep::Close : RangeStep::Again;
}

} // namespace lab
