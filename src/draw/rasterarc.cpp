// Arcs, and whole ellipses that rasterellipse.cpp does not draw row by row (dotted pens,
// ellipses cut by the image's edge, very wide nibs): they go round the thin ellipse pixel by
// pixel, a quarter at a time, counter-clockwise. The four quarters are mirror images; the
// pixels on the two axes belong to two quarters (or four), and only the first of them to
// reach such a pixel paints it.

#include "draw/rasterellipse.h"

namespace draw::raster {
namespace {

i128 Cross(i64 ax, i64 ay, i64 bx, i64 by) {
    return i128(ax) * by - i128(ay) * bx;
}
i128 Dot(i64 ax, i64 ay, i64 bx, i64 by) {
    return i128(ax) * bx + i128(ay) * by;
}

// The counter-clockwise turn, as seen on screen, from direction s to direction e, both
// included; the whole turn when they point the same way. Directions have y pointing up.
class Sweep {
public:
    Sweep(i64 sx, i64 sy, i64 ex, i64 ey) : sx_(sx), sy_(sy), ex_(ex), ey_(ey) {
        if (sx_ == 0 && sy_ == 0)
            sx_ = 1;
        if (ex_ == 0 && ey_ == 0)
            ex_ = 1;
        whole_ = Cross(sx_, sy_, ex_, ey_) == 0 && Dot(sx_, sy_, ex_, ey_) > 0;
        endHalf_ = Half(ex_, ey_);
    }
    bool Whole() const { return whole_; }
    // The quadrant (0 right-top, 1 top-left, 2 left-bottom, 3 bottom-right) the start lies in,
    // counting each axis with the quadrant that begins there.
    int StartQuadrant() const {
        if (sx_ > 0 && sy_ >= 0)
            return 0;
        if (sx_ <= 0 && sy_ > 0)
            return 1;
        return sx_ < 0 ? 2 : 3;
    }
    // For a direction in the start quadrant: does it lie at or after the start?
    bool FromStart(i64 dx, i64 dy) const { return Cross(sx_, sy_, dx, dy) >= 0; }
    bool Contains(i64 dx, i64 dy) const {
        if (whole_)
            return true;
        const int half = Half(dx, dy);
        if (half != endHalf_)
            return half < endHalf_;
        return Cross(dx, dy, ex_, ey_) >= 0;
    }

private:
    // 0 when the turn from s to d is less than half a turn, else 1.
    int Half(i64 dx, i64 dy) const {
        const i128 c = Cross(sx_, sy_, dx, dy);
        if (c != 0)
            return c > 0 ? 0 : 1;
        return Dot(sx_, sy_, dx, dy) > 0 ? 0 : 1;
    }

    i64 sx_, sy_, ex_, ey_;
    bool whole_ = false;
    int endHalf_ = 0;
};

// The values m = parity, parity + 2, ... within [mLo, mHi] for which (c2 + sign * m) / 2 lies
// in [lo, hi]; empty when first > last.
void Span(i64 c2, int sign, i64 lo, i64 hi, i64 parity, i64 mLo, i64 mHi, i64& first, i64& last) {
    first = std::max(mLo, sign > 0 ? 2 * lo - c2 : c2 - 2 * hi);
    last = std::min(mHi, sign > 0 ? 2 * hi - c2 : c2 - 2 * lo);
    first += (first - parity) & 1;
    last -= (last - parity) & 1;
}

// The quadrant of the signs (su, sv) of u and v: 0 right-top, 1 top-left, 2 left-bottom,
// 3 bottom-right.
int QuadrantOf(int su, int sv) {
    return sv > 0 ? (su > 0 ? 0 : 1) : (su > 0 ? 3 : 2);
}

// Paints the pixels of the ellipse that lie in `sweep`, counter-clockwise from its start:
// the start quadrant from the start on, the other three, then the start quadrant up to the
// start. Only columns and rows inside the stroke's reach are visited. A square nib wider than
// a pixel counts every visit and leaves overlaps to its marks; a thin pen paints a pixel on
// an axis only in the first pass that reaches it.
void RasterArc(const Ellipse& e, const Sweep& sweep, Stroke& stroke) {
    const Box& reach = stroke.Reach();
    const int startQuadrant = sweep.StartQuadrant();
    const bool thin = stroke.Width() == 1;
    auto passOf = [&](int quadrant, i64 dx, i64 dy) {
        if (quadrant == startQuadrant)
            return sweep.FromStart(dx, dy) ? 0 : 4;
        return (quadrant - startQuadrant + 4) % 4;
    };
    i64 count = 0;
    for (int pass = 0; pass <= 4; ++pass) {
        const int quadrant = (startQuadrant + pass) % 4;
        const int su = (quadrant == 0 || quadrant == 3) ? 1 : -1;
        const int sv = quadrant <= 1 ? 1 : -1;
        // Does an earlier pass reach the pixel (dx, dy)? Only a pixel on an axis is reached
        // by more than one quadrant: on the vertical axis by both signs of u, on the
        // horizontal one by both signs of v.
        auto seenBefore = [&](i64 dx, i64 dy) {
            for (int su2 : {su, -su})
                for (int sv2 : {sv, -sv})
                    if ((su2 == su || dx == 0) && (sv2 == sv || dy == 0) &&
                        passOf(QuadrantOf(su2, sv2), dx, dy) < pass)
                        return true;
            return false;
        };
        auto visit = [&](i64 mu, i64 mv) {
            const i64 x = (e.cx2 + su * mu) / 2, y = (e.cy2 - sv * mv) / 2;
            if (x < reach.x0 || x >= reach.x1 || y < reach.y0 || y >= reach.y1)
                return;
            const i64 dx = su * mu, dy = sv * mv;
            if ((pass == 0 && !sweep.FromStart(dx, dy)) || (pass == 4 && sweep.FromStart(dx, dy)))
                return;
            if (!sweep.Contains(dx, dy))
                return;
            if (thin && (mu == 0 || mv == 0) && seenBefore(dx, dy))
                return;
            stroke.Paint(x, y, count++);
        };
        i64 colFirst, colLast, rowFirst, rowLast;
        Span(e.cx2, su, reach.x0, reach.x1 - 1, e.u0, e.u0, e.uEnd, colFirst, colLast);
        Span(e.cy2, -sv, reach.y0, reach.y1 - 1, e.v0, e.v0, e.vEnd - 2, rowFirst, rowLast);
        auto flat = [&](bool outwards) {
            for (i64 k = 0, mv = -1; colFirst + k <= colLast; k += 2) {
                const i64 mu = outwards ? colFirst + k : colLast - k;
                visit(mu, mv = e.Row(mu, mv));
            }
        };
        auto steep = [&](bool outwards) {
            for (i64 k = 0, mu = -1; rowFirst + k <= rowLast; k += 2) {
                const i64 mv = outwards ? rowFirst + k : rowLast - k;
                visit(mu = e.Column(mv, mu), mv);
            }
        };
        if (quadrant % 2 == 0) { // from the horizontal axis towards the vertical one
            steep(true);
            flat(false);
        } else {
            flat(true);
            steep(false);
        }
    }
}

} // namespace

void Arc(const Pixels& pixels, const Pen& pen, Scratch& scratch, i64 x0, i64 y0, i64 x1, i64 y1,
         i64 sx, i64 sy, i64 ex, i64 ey) {
    const Box box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1};
    const PixelWriter out(pixels, pen);
    Stroke stroke(out, pen, scratch);
    if (box.Meet(stroke.Reach()).Empty())
        return;
    const Ellipse ellipse(box);
    const Sweep sweep(2 * sx - ellipse.cx2, ellipse.cy2 - 2 * sy, 2 * ex - ellipse.cx2,
                      ellipse.cy2 - 2 * ey);
    if (sweep.Whole() && !pen.dotted &&
        DrawWholeEllipse(ellipse, box, out, pen.width, scratch.rows))
        return;
    stroke.Cover(box.Meet(stroke.Reach()));
    RasterArc(ellipse, sweep, stroke);
}

} // namespace draw::raster
