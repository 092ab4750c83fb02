// The nine lens controls: for each of the three lenses a check box that puts it in or takes
// it out of the system, a focal-length edit and a position edit, in the lens's colour. The
// panel keeps the position limits (each lens 75 mm from its neighbours and from the object,
// lens 3 within 2000 mm, lens 2 on its 25 mm grid on the zoom page) and reports every change
// of any control through one callback.
#pragma once

#include "platform/checkbox.h"
#include "platform/spinedit.h"

#include <QFrame>

#include <array>
#include <cstdint>
#include <functional>

class LensPanel : public QFrame {
    Q_OBJECT
public:
    explicit LensPanel(QWidget* parent);

    // The controls of lens 1, 2 or 3.
    platform::CheckBox* InSystem(int lens) const { return lenses_[Index(lens)].inSystem; }
    platform::SpinEdit* Focal(int lens) const { return lenses_[Index(lens)].focal; }
    platform::SpinEdit* Position(int lens) const { return lenses_[Index(lens)].position; }
    // The lens a control belongs to: 1 or 2 for their controls, 3 for anything else.
    int LensOf(const QObject* control) const;

    // Runs on every change of any of the nine controls, with the control that changed;
    // writes from code run it too, before they return.
    std::function<void(QObject* control)> OnChange;
    // Stops reporting changes (the window is going away).
    void Disconnect();

    // A lens whose focal length is 0 is out of the system, and giving a lens a new non-zero
    // focal length (`changed` is its edit) puts it back in. Each box written runs OnChange
    // again, nested, before this goes on.
    void KeepBoxesConsistent(const QObject* changed);
    // Every lens is in the system with a non-zero focal length.
    bool AllLensesIn() const;

    // Moves the limits next to the position that `changed` belongs to, and disables a
    // position edit that has room for one position or none (enabling the others only while
    // no experiment runs). `onGrid`: lens 2's maximum is rounded down to the 25 mm grid.
    void SetLimitsAround(const QObject* changed, bool onGrid, bool running);
    // The whole set of limits, from lens 1 to lens 3.
    void SetAllLimits(bool onGrid, bool running);

    // All nine controls usable, as every page starts.
    void EnableAll();
    // Only lens 2's position usable, as during an experiment.
    void FreezeAllButLens2();
    // Settles a focal length still being typed, as leaving its edit does.
    void SettleTypedValues();

private:
    struct Lens {
        QFrame* panel = nullptr;
        platform::CheckBox* inSystem = nullptr;
        platform::SpinEdit* focal = nullptr;
        platform::SpinEdit* position = nullptr;
    };
    static int Index(int lens) { return lens < 1 ? 0 : lens > 3 ? 2 : lens - 1; }
    void Changed(QObject* control);

    std::array<Lens, 3> lenses_;
};
