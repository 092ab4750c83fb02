/*
 * Keeps the three lenses' settings and flags in one array and derives the limits of each position
 * from its neighbours' values. SetLimitsAround moves the limits beside a changed position but no
 * value, and SetAllLimits runs it for all three lenses.
 */
#include "lab/lenses.h"

#include "lab/rules.h"

namespace lab {

namespace {

// Lens 3's position has the end of its travel as its maximum from the start; the others get
// their limits before first use.
Setting StartPosition(int n) {
    // Lenses 1 and 2 start with the strict range 0 to 0, which would pin any write to 0; their
    // start positions stand because the Setting constructor does not clamp.
    return Setting(StartLenses[n - 1].position, 0, n == 3 ? Lens3FarthestPosition : 0, 1, true);
}

Setting StartFocal(int n) {
    return Setting(StartLenses[n - 1].focal, FocalMin, FocalMax, FocalStep, false);
}

} // namespace

Lenses::Lenses()
    : lenses_{Lens{true, StartFocal(1), StartPosition(1), true},
              Lens{true, StartFocal(2), StartPosition(2), true},
              Lens{true, StartFocal(3), StartPosition(3), true}} {}

Setting& Lenses::Of(Control control) {
    return control.field == Field::Position ? Position(control.lens) : Focal(control.lens);
}

void Lenses::KeepBoxesConsistent(Control changed) {
    for (int n = 1; n <= 3; ++n) {
        Lens& lens = lenses_[n - 1];
        // Checked for all three lenses whichever control changed, while only the lens whose focal
        // length was edited is put back in.
        if (lens.focal.Value() == 0 && lens.inSystem)
            lens.inSystem = false;
        if (changed == Control{n, Field::Focal} && lens.focal.Value() != 0)
            lens.inSystem = true;
    }
}

bool Lenses::AllIn() const {
    for (const Lens& lens : lenses_) {
        if (lens.focal.Value() == 0 || !lens.inSystem)
            return false;
    }
    return true;
}

void Lenses::SetLimitsAround(Control changed, bool onGrid, bool running) {
    Setting& p1 = Position(1);
    Setting& p2 = Position(2);
    Setting& p3 = Position(3);
    p1.SetMin(LensSpacing);
    p3.SetMax(Lens3FarthestPosition);
    if (changed.field == Field::Position) {
        if (changed.lens == 1) {
            p2.SetMin(p1.Value() + LensSpacing);
        } else if (changed.lens == 2) {
            p1.SetMax(p2.Value() - LensSpacing);
            p3.SetMin(p2.Value() + LensSpacing);
        } else {
            // With lens 3 at 1210 the top is 1135, which the grid lowers to 1125.
            const int32_t top = p3.Value() - LensSpacing;
            p2.SetMax(onGrid ? GridFloor(top) : top);
        }
    }
    // A lens with room for one position only, or none (the grid can leave lens 2 no
    // multiple of 25), cannot be moved.
    for (Lens& lens : lenses_) {
        // With `running` set, flags are only cleared here, so lenses frozen by FreezeAllButLens2
        // stay frozen.
        if (lens.position.Min() >= lens.position.Max())
            lens.positionEnabled = false;
        else if (!running)
            lens.positionEnabled = true;
    }
}

// On fresh lenses the first pass disables lenses 1 and 2, whose maximum is still 0; later passes
// enable them again if `running` is false.
void Lenses::SetAllLimits(bool onGrid, bool running) {
    for (int n = 1; n <= 3; ++n)
        SetLimitsAround({n, Field::Position}, onGrid, running);
}

void Lenses::EnableAllPositions() {
    for (Lens& lens : lenses_)
        lens.positionEnabled = true;
}

void Lenses::FreezeAllButLens2() {
    for (int n = 1; n <= 3; ++n)
        lenses_[n - 1].positionEnabled = n == 2;
}

} // namespace lab
