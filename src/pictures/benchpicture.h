// The bench picture and its scale as a view of the activity, for any front end: it keeps the
// pictures showing the activity's lenses, trace and required image position, and redraws only
// what changed (each figure is erased by drawing it again). It also says which lenses a
// press on the bench is over, so every front end picks lenses alike.
#pragma once

#include "lab/rules.h"
#include "optics/bench.h"
#include "pictures/benchview.h"

#include <array>

namespace lab {
class Activity;
}

namespace pictures {

class BenchPicture {
public:
    BenchPicture(draw::Surface* bench, draw::Surface* scale, BenchView::Texts texts);

    // New pictures with the bench and its scale and nothing else on them (page entry, a new
    // size or pixel ratio); the next Show draws everything.
    void Fresh();
    // Brings the pictures up to the activity's state: the glyphs, rays and arrows that changed
    // are erased and drawn anew, the required position marked once the zoom experiment shows
    // it. True when anything was drawn (the surface's Update has been called then).
    bool Show(const lab::Activity& activity);

    // The lenses whose glyph lies within `reach` columns of column x of the bench picture (a
    // mouse's reach: lab::layout::MouseReach).
    std::array<bool, lab::LensCount> LensesUnder(const lab::Activity& activity, int x,
                                                 int reach) const;
    // What a finger at column x picks: of the lenses whose position can move and whose glyph
    // lies within `reach` columns, the nearest (of two as near, the lower-numbered), marked
    // alone; none when no such lens is in reach. Activity::Grab takes it as it takes the
    // lenses under a mouse.
    std::array<bool, lab::LensCount> NearestLens(const lab::Activity& activity, int x,
                                                 int reach) const;

    const BenchView& View() const { return view_; }
    BenchView& View() { return view_; }

private:
    BenchView view_;
    // The trace the bench picture shows (the view erases it before it shows another).
    bool traced_ = false;
    optics::OneBased<optics::Ray, 3> rays_;
    optics::OneBased<optics::ImageState, 3> images_;
    bool requiredDrawn_ = false;
};

} // namespace pictures
