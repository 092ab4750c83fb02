// The window's side of the activity: every input of the window becomes one of the activity's
// operations through Do, which then runs the zoom search move by move (showing each move at
// once, as the search has always been shown), asks the pending questions in message boxes
// and shows the outcome. Nothing the activity does runs through a widget.
#pragma once

#include "lab/activity.h"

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

private:
    lab::Activity& activity_;
    bool doing_ = false;
    bool again_ = false; // an input arrived during Do; show again
};
