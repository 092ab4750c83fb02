/*
 * Plays the user's part on an activity. Starting an experiment and each step of lens 2 end in
 * Settle, so the next action meets no open search or question.
 */
#include "figureruns.h"

using lab::Field;

void SetLenses(lab::Activity& activity, const LensSystem& lenses) {
    activity.EnterPage(lab::Page::RayTracing);
    for (int n = 1; n <= 3; ++n)
        activity.SetValue({n, Field::Focal}, lenses.focal[n - 1]);
    // The positions in an order their limits allow.
    activity.SetValue({3, Field::Position}, 2000);
    // With lens 3 out at 2000, CompensatedZoom's lens 2 goes to 1000 before lens 3 returns to
    // 1100.
    for (int n = 1; n <= 3; ++n)
        activity.SetValue({n, Field::Position}, lenses.position[n - 1]);
}

void Settle(lab::Activity& activity) {
    for (;;) {
        if (activity.Searching()) {
            activity.ContinueSearch();
        } else if (const auto& question = activity.Pending()) {
            activity.Answer(question->buttons == lab::Buttons::Ok ? lab::Reply::Ok
                                                                  : lab::Reply::Yes);
        } else {
            return;
        }
    }
}

void StartExperiment(lab::Activity& activity, bool zoom) {
    activity.EnterPage(zoom ? lab::Page::Zoom : lab::Page::Varifocal);
    activity.Start();
    Settle(activity);
}

void StepLens2(lab::Activity& activity, int direction, int times) {
    for (int i = 0; times == 0 || i < times; ++i) {
        const int32_t before = activity.Lens().Position(2).Value();
        activity.Step({2, Field::Position}, direction);
        Settle(activity);
        // Compared after settling, so a step that is taken back counts as no movement and ends
        // even a counted run.
        if (activity.Lens().Position(2).Value() == before)
            return;
    }
}
