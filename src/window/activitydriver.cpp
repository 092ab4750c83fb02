#include "window/activitydriver.h"

void ActivityDriver::Do(const std::function<void(lab::Activity&)>& operation) {
    operation(activity_);
    if (!stepper_.Begin())
        return; // the run under way shows it
    for (;;) {
        switch (stepper_.Next()) {
        case lab::NextStep::Move:
            if (ShowMove)
                ShowMove();
            break;
        case lab::NextStep::Ask:
            if (Show)
                Show(); // the window as it stands behind the box
            activity_.Answer(Ask ? Ask(*activity_.Pending()) : lab::Reply::Ok);
            break;
        case lab::NextStep::Show:
            if (Show)
                Show();
            break;
        case lab::NextStep::Done:
            return;
        }
    }
}
