// The window's side of the activity: every input of the window becomes one of the activity's
// operations through Do, which then runs the activity's stepper to the end at once: each move
// of the zoom search shown at once (as the search has always been shown), the pending
// questions asked in message boxes, the outcome shown. Nothing the activity does runs through
// a widget.
#pragma once

#include "lab/activity.h"
#include "lab/rescaling.h"
#include "lab/stepper.h"

#include <functional>

class ActivityDriver {
public:
    explicit ActivityDriver(lab::Activity& activity) : activity_(activity) {}

    // Shows the activity's state in the whole window.
    std::function<void()> Show;
    // Shows one move of the search: the window's state, painted at once.
    std::function<void()> ShowMove;
    // Asks a question in a message box; the answer the user gave.
    std::function<lab::Reply(const lab::Question&)> Ask;

    // Runs `operation` on the activity, then the search and the questions it leads to, then
    // shows the outcome. An input that arrives while this runs (a control losing the focus
    // to a message box) reaches the activity, which ignores it while it is busy.
    void Do(const std::function<void(lab::Activity&)>& operation);

    const lab::Activity& Activity() const { return activity_; }
    // The range dialog's flow for graph n; what it takes is run through Do.
    lab::Rescaling Rescaling(int graph) { return {activity_, graph}; }

private:
    lab::Activity& activity_;
    lab::Stepper stepper_{activity_};
};
