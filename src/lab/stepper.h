// Runs the activity's operations to their end for a front end, one step at a time: after an
// operation, the zoom search move by move, then the pending question, then the outcome shown.
// The window runs the steps to the end at once; the page runs them a frame at a time. Both
// show, ask and answer exactly as the steps say, so that the two cannot drift apart.
#pragma once

namespace lab {

class Activity;

// What a front end does next.
enum class NextStep {
    Move, // the search has moved lens 3 once: show the move
    Ask,  // a question is pending: show the activity behind it, ask it, Answer what was chosen
    Show, // the operation has come to rest: show the activity
    Done  // the run is over
};

class Stepper {
public:
    explicit Stepper(Activity& activity) : activity_(activity) {}

    // Called after each operation: true when the caller is to run the steps (Next until Done);
    // false when a run is already under way, which shows this operation's outcome too (an
    // input that reaches the front end while it asks or shows a move).
    bool Begin();
    // The next step: a move of the search (made here), a question to ask, the outcome to show,
    // or the end of the run. Show is followed by Done, or by more steps when an operation
    // arrived during the run.
    NextStep Next();
    // Whether a run is under way.
    bool Running() const { return running_; }
    // Ends the run where it stands (the front end's run was broken off).
    void Stop() { running_ = false; }

private:
    Activity& activity_;
    bool running_ = false;
    bool again_ = false; // an operation arrived during the run: it goes on and shows again
    bool shown_ = false; // Show was the last step
};

} // namespace lab
