// Rescaling a graph through the range dialog, for any front end: the dialog opens on the
// graph's vertical range; each pair of texts the user takes (OK or Enter) goes to
// Activity::Rescale; a refusal is the activity's warning, shown over the dialog, after which
// the dialog asks again; a range taken closes it (Cancel closes it too, untouched).
#pragma once

#include "lab/graphs.h"

#include <string_view>

namespace lab {

class Activity;

// What the front end does next with the range dialog.
enum class RangeStep {
    Warn,  // the refusal is pending (Activity::Pending): show it over the dialog, then Next
    Again, // the dialog stays and asks again
    Close  // the range was taken: the dialog closes
};

class Rescaling {
public:
    // Graph 1 (top), 2 (middle) or 3 (bottom).
    Rescaling(Activity& activity, int graph) : activity_(activity), graph_(graph) {}

    // Whether the dialog opens now: the graph can be rescaled and nothing holds the activity.
    bool Opens() const;
    // The range the dialog shows as it opens.
    const GraphRange& Range() const;
    // The texts the user took, with the decimal separator they are read with.
    void Take(std::string_view maxText, std::string_view minText, char separator);
    // The next step after Take: Warn while its refusal is to be shown, then Again (the warning
    // is answered here) or Close.
    RangeStep Next();

private:
    Activity& activity_;
    int graph_;
    bool taken_ = false;
    bool warned_ = false;
};

} // namespace lab
