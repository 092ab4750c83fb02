// The activity's lens controls, pages and dragging; Start, the search and the table are in
// activitystart.cpp.
#include "lab/activity.h"

#include <algorithm>

namespace lab {

Activity::Activity() {
    // Start-up: every lens in the system, the lenses' limits set, then the Introduction page.
    lenses_.SetAllLimits(false, false);
    bench_.solving = false;
    bench_.lens3Position = lenses_.Position(3).Value();
    for (int n = 1; n <= 3; ++n) {
        bench_.lenses[n].inUse = lenses_.InSystem(n);
        bench_.lenses[n].focal = lenses_.Focal(n).Value();
        bench_.lenses[n].position = lenses_.Position(n).Value();
    }
    EnterPageNow(Page::Introduction);
}

bool Activity::Usable(Control control) const {
    const int n = std::clamp(control.lens, 1, 3);
    switch (control.field) {
    case Field::InSystem:
        return available_.box[n - 1];
    case Field::Focal:
        return available_.focal[n - 1];
    case Field::Position:
        break;
    }
    return lenses_.PositionEnabled(n);
}

Glyph Activity::GlyphOf(int lens) const {
    return {lenses_.Position(lens).Value(), lenses_.Focal(lens).Value(), !lenses_.InSystem(lens)};
}

// --- The lens controls ---

void Activity::Changed(Control control) {
    lenses_.KeepBoxesConsistent(control);
    // While an experiment runs, lens 3's exact place belongs to the search.
    if (!Running())
        bench_.lens3Position = lenses_.Position(3).Value();
    lenses_.SetLimitsAround(control, OnGrid(), Running());
    Trace();
    if (Running())
        Record();
}

void Activity::Trace() {
    // Lenses 1 and 2 stand at their positions, lens 3 at lens3Position; the position of lens 3
    // bounds the image after lens 2.
    for (int n = 1; n <= 3; ++n) {
        optics::LensState& lens = bench_.lenses[n];
        lens.inUse = lenses_.InSystem(n);
        lens.focal = lenses_.Focal(n).Value();
        lens.position = lenses_.Position(n).Value();
    }
    bench_.TraceRays(lenses_.Position(1).Value(), lenses_.Position(2).Value(),
                     lenses_.Position(3).Value());
}

int32_t Activity::OnItsGrid(Control control, int32_t value) const {
    return Running() && control == Control{2, Field::Position} ? GridNearest(value) : value;
}

void Activity::Step(Control control, int steps) {
    if (Busy() || control.field == Field::InSystem)
        return;
    if (lenses_.Of(control).StepBy(steps))
        Changed(control);
}

void Activity::TypeFocal(int lens, std::string_view text) {
    if (Busy())
        return;
    if (lenses_.Focal(lens).Type(text))
        Changed({std::clamp(lens, 1, 3), Field::Focal});
}

void Activity::Leave(Control control) {
    if (Busy() || control.field == Field::InSystem)
        return;
    if (lenses_.Of(control).Settle())
        Changed(control);
}

void Activity::SettleTyped() {
    for (int n = 1; n <= 3 && !Busy(); ++n) {
        if (lenses_.Focal(n).Settle())
            Changed({n, Field::Focal});
    }
}

void Activity::SetValue(Control control, int32_t value) {
    if (Busy() || control.field == Field::InSystem)
        return;
    if (lenses_.Of(control).Write(OnItsGrid(control, value)))
        Changed(control);
}

void Activity::SetInSystem(int lens, bool in) {
    lens = std::clamp(lens, 1, 3);
    if (Busy() || lenses_.InSystem(lens) == in)
        return;
    lenses_.SetInSystem(lens, in);
    Changed({lens, Field::InSystem});
}

// --- Dragging ---

int Activity::Grab(const std::array<bool, 3>& underMouse) {
    if (Busy() || !available_.bench)
        return 0;
    // The lower-numbered of two lenses under the mouse wins.
    for (int n = 1; n <= 3; ++n) {
        if (underMouse[n - 1] && lenses_.PositionEnabled(n)) {
            drag_ = {n, lenses_.Position(n).Min(), lenses_.Position(n).Max()};
            return n;
        }
    }
    drag_.lens = 0;
    return 0;
}

void Activity::DragTo(int32_t millimetre) {
    if (Busy() || drag_.lens == 0)
        return;
    const Control control{drag_.lens, Field::Position};
    // The limits taken when the drag started; the minimum wins if they cross.
    const int32_t target = std::max(drag_.min, std::min(drag_.max, OnItsGrid(control, millimetre)));
    if (lenses_.Position(drag_.lens).Write(target))
        Changed(control);
    if (drag_.lens == 3)
        bench_.lens3Position = lenses_.Position(3).Value();
}

void Activity::Release() {
    if (Busy())
        return;
    if (drag_.lens != 0)
        lenses_.SetLimitsAround({drag_.lens, Field::Position}, OnGrid(), Running());
    drag_.lens = 0;
}

// --- Pages ---

void Activity::EnterPage(Page page) {
    if (!Busy())
        EnterPageNow(page);
}

void Activity::EnterPageNow(Page page) {
    // Every page starts from the same state: no experiment, every control usable, menus off,
    // graphs and Start panels hidden, lens 2 stepping by 1 mm; the experiment pages empty
    // their table. The lens settings stay as they are.
    lenses_.EnableAllPositions();
    available_ = Availability{};
    available_.focal = {true, true, true};
    available_.box = {true, true, true};
    available_.start = {page == Page::Varifocal, page == Page::Zoom};
    phase_ = Phase::Idle;
    lenses_.Position(2).SetStep(1);
    if (page == Page::Varifocal || page == Page::Zoom) {
        for (DataPoint& point : table_)
            point.Recorded = false;
    }
    page_ = page;
    ++pageEntries_;
    if (page == Page::Introduction)
        return;
    // A fresh bench: the limits set afresh and the rays traced.
    drag_.lens = 0;
    requiredShown_ = false;
    bench_.ResetRays(); // the rays start at the object's tip
    lenses_.SetAllLimits(OnGrid(), false);
    Trace();
}

} // namespace lab
