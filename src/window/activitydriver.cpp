#include "window/activitydriver.h"

void ActivityDriver::Do(const std::function<void(lab::Activity&)>& operation) {
    operation(activity_);
    if (doing_) {
        again_ = true; // the outer Do shows it
        return;
    }
    doing_ = true;
    do {
        again_ = false;
        for (;;) {
            if (activity_.Searching()) {
                activity_.ContinueSearch();
                if (ShowMove)
                    ShowMove();
            } else if (const auto& question = activity_.Pending()) {
                if (Show)
                    Show(); // the window as it stands behind the box
                activity_.Answer(Ask ? Ask(*question) : lab::Reply::Ok);
            } else {
                break;
            }
        }
        if (Show)
            Show();
    } while (again_);
    doing_ = false;
}
