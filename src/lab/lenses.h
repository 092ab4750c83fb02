// The three lenses as the student sets them: for each, whether it is in the system, its focal
// length and its position, each position kept within its limits (75 mm from the object and
// from its neighbours, lens 3 within 2000 mm, and on the zoom page lens 2's top limit on its
// 25 mm grid), and which positions can be moved.
#pragma once

#include "lab/setting.h"

#include <array>
#include <cstdint>

namespace lab {

// The three things the student sets for each lens.
enum class Field { InSystem, Focal, Position };

// One lens control: lens 1, 2 or 3 and what of it.
struct Control {
    int lens;
    Field field;
    bool operator==(const Control&) const = default;
};

class Lenses {
public:
    // The start values: every lens in the system, positions not yet limited (lens 3 up to
    // 2000 mm); SetAllLimits gives them their limits before first use.
    Lenses();

    // Lens 1, 2 or 3 (anything else counts as the nearest of them).
    Setting& Focal(int lens) { return lenses_[Index(lens)].focal; }
    const Setting& Focal(int lens) const { return lenses_[Index(lens)].focal; }
    Setting& Position(int lens) { return lenses_[Index(lens)].position; }
    const Setting& Position(int lens) const { return lenses_[Index(lens)].position; }
    bool InSystem(int lens) const { return lenses_[Index(lens)].inSystem; }
    void SetInSystem(int lens, bool in) { lenses_[Index(lens)].inSystem = in; }
    // The number setting a control edits (a box edits none: the focal length is given).
    Setting& Of(Control control);
    // Whether lens n's position can be moved (by keys or by dragging).
    bool PositionEnabled(int lens) const { return lenses_[Index(lens)].positionEnabled; }

    // The box rule: a lens whose focal length is 0 is out of the system, and a new non-zero
    // focal length (`changed` is its edit) puts the lens back in.
    void KeepBoxesConsistent(Control changed);
    // Every lens is in the system with a non-zero focal length.
    bool AllIn() const;

    // Moves the limits next to the position `changed` belongs to, and disables a position
    // with room for one value or none (enabling the others only while no experiment runs).
    // `onGrid`: lens 2's maximum is rounded down to the 25 mm grid (the zoom page).
    void SetLimitsAround(Control changed, bool onGrid, bool running);
    // The whole set of limits, from lens 1 to lens 3.
    void SetAllLimits(bool onGrid, bool running);
    // Every position movable, as each page starts.
    void EnableAllPositions();
    // Only lens 2's position movable, as during an experiment.
    void FreezeAllButLens2();

private:
    struct Lens {
        bool inSystem;
        Setting focal;
        Setting position;
        bool positionEnabled;
    };
    static int Index(int lens) { return lens < 1 ? 0 : lens > 3 ? 2 : lens - 1; }

    std::array<Lens, 3> lenses_;
};

} // namespace lab
