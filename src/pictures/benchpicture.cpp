/*
 * Compares the activity's state with what the pictures already show and has the view draw only the
 * differences. Lens glyphs are checked against the view's own record; the last trace is copied
 * here and the required position kept as a flag, so Fresh clears both along with the pictures.
 * Fresh has to run before the first Show, because erasing by redrawing needs the not-xor mode it
 * sets. Picking lenses uses the same column mapping that places the glyphs.
 */
#include "pictures/benchpicture.h"

#include "lab/activity.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace pictures {
namespace {

bool SameTrace(const optics::OneBased<optics::Ray, 3>& a, const optics::OneBased<optics::Ray, 3>& b,
               const optics::OneBased<optics::ImageState, 3>& c,
               const optics::OneBased<optics::ImageState, 3>& d) {
    for (int i = 1; i <= 3; ++i) {
        for (int k = 1; k <= 5; ++k) {
            if (a[i][k].x != b[i][k].x || a[i][k].y != b[i][k].y)
                return false;
        }
        const optics::ImageState &x = c[i], &y = d[i];
        // Two absent images match whatever their other fields hold, since the view draws no arrow
        // for them.
        if (x.exists != y.exists ||
            (x.exists && (x.solid != y.solid || x.position != y.position ||
                          x.magnification != y.magnification)))
            return false;
    }
    return true;
}

} // namespace

BenchPicture::BenchPicture(draw::Surface* bench, draw::Surface* scale, BenchView::Texts texts)
    : view_(bench, scale, std::move(texts)) {}

void BenchPicture::Fresh() {
    view_.NewPictures();
    traced_ = false;
    requiredDrawn_ = false;
    view_.DrawBench();
}

bool BenchPicture::Show(const lab::Activity& activity) {
    bool drawn = false;
    for (int n = 1; n <= 3; ++n) {
        const lab::Glyph want = activity.GlyphOf(n);
        const auto& shown = view_.LensGlyph(n);
        const draw::PenStyle style = want.dotted ? draw::PenStyle::Dotted : draw::PenStyle::Solid;
        if (shown && shown->position == want.position && shown->focal == want.focal &&
            shown->style == style)
            continue;
        view_.ShowLens(n, want.position, want.focal, !want.dotted);
        drawn = true;
    }
    const optics::BenchState& bench = activity.Bench();
    if (!traced_ || !SameTrace(rays_, bench.rays, images_, bench.images)) {
        view_.ShowTrace(bench.rays, bench.images);
        rays_ = bench.rays;
        images_ = bench.images;
        traced_ = true;
        drawn = true;
    }
    // Drawn once per Fresh: a second pass in not-xor would wipe the line off the bench.
    if (activity.RequiredShown() && !requiredDrawn_) {
        view_.DrawScale(true, bench.requiredImagePosition);
        requiredDrawn_ = true;
        drawn = true;
    }
    if (drawn)
        view_.Bench()->Update();
    return drawn;
}

std::array<bool, lab::LensCount> BenchPicture::LensesUnder(const lab::Activity& activity, int x,
                                                           int reach) const {
    std::array<bool, lab::LensCount> under{};
    for (int n = 1; n <= lab::LensCount; ++n) {
        // 64 bits wide, so adding or subtracting the reach cannot overflow. Column 100 with reach
        // 4 takes x from 96 to 104, both ends included.
        const int64_t column = view_.BenchX(activity.Lens().Position(n).Value());
        under[n - 1] = column - reach <= x && x <= column + reach;
    }
    return under;
}

std::array<bool, lab::LensCount> BenchPicture::NearestLens(const lab::Activity& activity, int x,
                                                           int reach) const {
    std::array<bool, lab::LensCount> nearest{};
    int chosen = 0;
    int64_t best = 0;
    for (int n = 1; n <= lab::LensCount; ++n) {
        if (!activity.Lens().PositionEnabled(n))
            continue;
        const int64_t distance = std::abs(int64_t(view_.BenchX(activity.Lens().Position(n).Value())) - x);
        // The strict comparison settles ties: with lenses 1 and 2 at columns 100 and 110 and x =
        // 105, both are 5 away and lens 1 stays chosen.
        if (distance <= reach && (chosen == 0 || distance < best)) {
            chosen = n;
            best = distance;
        }
    }
    if (chosen != 0)
        nearest[chosen - 1] = true;
    return nearest;
}

} // namespace pictures
