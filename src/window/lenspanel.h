// The nine lens controls: for each of the three lenses a check box that puts it in or takes
// it out of the system, a focal-length edit and a position edit, in the lens's colour. They
// show the activity's lens settings, limits and what is usable, and turn every click, key and
// typed character into an operation of the activity.
#pragma once

#include "lab/lenses.h"
#include "lab/rules.h"
#include "platform/checkbox.h"
#include "platform/spinedit.h"

#include <QFrame>

#include <array>
#include <cstdint>

class ActivityDriver;
namespace lab {
class Activity;
}

class LensPanel : public QFrame {
    Q_OBJECT
public:
    LensPanel(ActivityDriver& driver, QWidget* parent);

    // The controls of lens 1, 2 or 3.
    platform::CheckBox* InSystem(int lens) const { return lenses_[Index(lens)].inSystem; }
    platform::SpinEdit* Focal(int lens) const { return lenses_[Index(lens)].focal; }
    platform::SpinEdit* Position(int lens) const { return lenses_[Index(lens)].position; }

    // Shows the activity's lens settings, their limits and steps, and which are usable.
    void Show(const lab::Activity& activity);
    // Stops reporting input (the window is going away).
    void Disconnect();

private:
    struct Lens {
        QFrame* panel = nullptr;
        platform::CheckBox* inSystem = nullptr;
        platform::SpinEdit* focal = nullptr;
        platform::SpinEdit* position = nullptr;
    };
    static int Index(int lens) {
        return lens < 1 ? 0 : lens > lab::LensCount ? lab::LensCount - 1 : lens - 1;
    }
    // Hooks the controls of lens n to the activity's operations.
    void Connect(int n);

    ActivityDriver& driver_;
    std::array<Lens, lab::LensCount> lenses_;
};
