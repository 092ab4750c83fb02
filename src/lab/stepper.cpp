/*
 * Tells a front end its next step until the activity rests: search moves come first, then a
 * pending question, then Show.
 */
#include "lab/stepper.h"

#include "lab/activity.h"

namespace lab {

bool Stepper::Begin() {
    if (running_) {
        again_ = true;
        return false;
    }
    running_ = true;
    again_ = false;
    shown_ = false;
    return true;
}

NextStep Stepper::Next() {
    if (!running_)
        return NextStep::Done;
    if (shown_) {
        shown_ = false;
        // Without an operation since Begin or the last repeat, the run ends; otherwise the steps
        // start over.
        if (!again_) {
            running_ = false;
            return NextStep::Done;
        }
        again_ = false;
    }
    if (activity_.Searching()) {
        activity_.ContinueSearch();
        return NextStep::Move;
    }
    if (activity_.Pending())
        return NextStep::Ask;
    shown_ = true;
    return NextStep::Show;
}

} // namespace lab
