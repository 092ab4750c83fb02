// Lines and box outlines. A thin line, or a line with a run nib, is traced straight into the
// image rows: the pixels of each step are written at an offset that moves by one pixel or one
// row, with no bounds checks, since the steps are clipped before the loop starts. A square
// nib wider than one pixel goes pixel by pixel through the stroke and its marks.

#include "draw/rasterstroke.h"

#include <cstdlib>

namespace draw::raster {

Box Box::Meet(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

namespace {

// Quotients rounded down and up, for b > 0.
template <class T> T FloorDiv(T a, T b) {
    const T q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
template <class T> T CeilDiv(T a, T b) {
    return -FloorDiv<T>(-a, b);
}

// The steps of a thin line that lie inside a clip rectangle, and where the first one is.
// p runs along the line's longer (major) axis, q along the other.
struct Walk {
    bool xMajor = true;
    i64 first = 0, last = -1; // steps inside the clip; none when first > last
    i64 p = 0, q = 0;         // the pixel of step `first`
    i64 sp = 1, sq = 1;       // directions along the two axes
    i64 rest = 0;             // the minor axis's error at step `first`, 0 <= rest < twoMajor
    i64 twoMajor = 0, twoMinor = 0;

    i64 X() const { return xMajor ? p : q; }
    i64 Y() const { return xMajor ? q : p; }
};

// Works out where the line from (x0, y0) towards (x1, y1) enters and leaves `clip`, instead of
// walking up to it. Step i lies i along the major axis and t(i) = floor((2 i minor + major) /
// (2 major)) along the minor one. T is wide enough for the products of the coordinates.
template <class T> Walk Clip(i64 x0, i64 y0, i64 x1, i64 y1, const Box& clip) {
    Walk w;
    w.xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
    const i64 p0 = w.xMajor ? x0 : y0, q0 = w.xMajor ? y0 : x0;
    const i64 dp = w.xMajor ? x1 - x0 : y1 - y0, dq = w.xMajor ? y1 - y0 : x1 - x0;
    const i64 pLo = w.xMajor ? clip.x0 : clip.y0, pHi = w.xMajor ? clip.x1 - 1 : clip.y1 - 1;
    const i64 qLo = w.xMajor ? clip.y0 : clip.x0, qHi = w.xMajor ? clip.y1 - 1 : clip.x1 - 1;
    const i64 major = std::abs(dp), minor = std::abs(dq);
    w.sp = dp < 0 ? -1 : 1;
    w.sq = dq < 0 ? -1 : 1;
    if (major == 0 || pLo > pHi || qLo > qHi)
        return w;

    // Steps that keep p inside the clip.
    T first = w.sp > 0 ? pLo - p0 : p0 - pHi, last = w.sp > 0 ? pHi - p0 : p0 - pLo;
    first = std::max<T>(first, 0);
    last = std::min<T>(last, major - 1);
    // Steps that keep q inside: t(i) must lie in [tLo, tHi].
    const T twoMajor = T(2) * major;
    if (minor == 0) {
        if (q0 < qLo || q0 > qHi)
            return w;
    } else {
        const T tLo = w.sq > 0 ? qLo - q0 : q0 - qHi, tHi = w.sq > 0 ? qHi - q0 : q0 - qLo;
        first = std::max(first, CeilDiv<T>(twoMajor * tLo - major, T(2) * minor));
        last = std::min(last, CeilDiv<T>(twoMajor * tHi + major, T(2) * minor) - 1);
    }
    if (first > last)
        return w;

    const T start = T(2) * first * minor + major;
    w.first = i64(first);
    w.last = i64(last);
    w.p = p0 + w.sp * w.first;
    w.q = q0 + w.sq * i64(start / twoMajor);
    w.rest = i64(start % twoMajor);
    w.twoMajor = 2 * major;
    w.twoMinor = 2 * minor;
    return w;
}

Walk ClipLine(i64 x0, i64 y0, i64 x1, i64 y1, const Box& clip) {
    // A line whose two ends lie inside keeps all its steps, and they start with no error.
    if (x0 >= clip.x0 && x0 < clip.x1 && x1 >= clip.x0 && x1 < clip.x1 && y0 >= clip.y0 &&
        y0 < clip.y1 && y1 >= clip.y0 && y1 < clip.y1) {
        Walk w;
        w.xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
        const i64 dp = w.xMajor ? x1 - x0 : y1 - y0, dq = w.xMajor ? y1 - y0 : x1 - x0;
        const i64 major = std::abs(dp);
        if (major == 0)
            return w;
        w.sp = dp < 0 ? -1 : 1;
        w.sq = dq < 0 ? -1 : 1;
        w.first = 0;
        w.last = major - 1;
        w.p = w.xMajor ? x0 : y0;
        w.q = w.xMajor ? y0 : x0;
        w.rest = major;
        w.twoMajor = 2 * major;
        w.twoMinor = 2 * std::abs(dq);
        return w;
    }
    // Below 2^28 every product in Clip fits 64 bits; 128-bit division is a library call.
    constexpr i64 small = i64(1) << 28;
    const i64 extremes[] = {x0, y0, x1, y1, clip.x0, clip.y0, clip.x1, clip.y1};
    for (i64 v : extremes)
        if (v <= -small || v >= small)
            return Clip<i128>(x0, y0, x1, y1, clip);
    return Clip<i64>(x0, y0, x1, y1, clip);
}

// Steps first..last of a walk straight into the image: the thin pixel, or with a run nib
// `width` pixels across the line (Nib of them when Nib > 0, known when compiling, so that
// the run needs no loop). With ClipRuns a run is cut to the image, whose extent across the
// line is `across`; thin pixels are inside by the walk's clip. Dotted pens count from
// `index` at step 0.
template <class Ink, bool Dotted, int Nib, bool ClipRuns>
void Trace(Ink ink, const PixelWriter& out, const Walk& w, i64 index, i64 dash, i64 width,
           i64 across) {
    std::uint32_t* const bits = out.Bits();
    const i64 stride = out.Stride();
    const i64 stepMajor = w.xMajor ? w.sp : w.sp * stride;
    const i64 stepMinor = w.xMajor ? w.sq * stride : w.sq;
    const i64 runStep = w.xMajor ? stride : 1; // runs go down or to the right
    const i64 twoMinor = w.twoMinor, minorLessMajor = w.twoMinor - w.twoMajor, sq = w.sq;
    const i64 stepBoth = stepMajor + stepMinor;
    const i64 nib = Nib > 0 ? Nib : width;
    i64 offset = out.Offset(w.X(), w.Y());
    i64 q = w.q, rest = w.rest;
    i64 phase = Dotted ? (index + w.first) % (2 * dash) : 0;
    for (i64 n = w.last - w.first + 1; n > 0; --n) {
        if (!Dotted || phase < dash) {
            if (ClipRuns && (q < 0 || q > across - nib)) {
                const i64 lo = std::max<i64>(0, -q), hi = std::min(nib, across - q);
                for (i64 k = lo; k < hi; ++k)
                    ink.Apply(bits + offset + k * runStep);
            } else if (Nib > 0) {
                for (int k = 0; k < Nib; ++k)
                    ink.Apply(bits + offset + k * runStep);
            } else {
                for (i64 k = 0; k < nib; ++k)
                    ink.Apply(bits + offset + k * runStep);
            }
        }
        if (Dotted && ++phase == 2 * dash)
            phase = 0;
        // Both outcomes of the step along the minor axis come from `rest` at once, which
        // keeps the chain of work from one step to the next short.
        const i64 stay = rest + twoMinor, move = rest + minorLessMajor;
        const bool minor = move >= 0;
        rest = minor ? move : stay;
        offset += minor ? stepBoth : stepMajor;
        if (ClipRuns)
            q += minor ? sq : 0;
    }
}

// Trace with the nib's width filled in when compiling for the usual widths: 1 (a thin
// line), 2 and 3 (a one-unit pen at 150 % to 300 %).
template <class Ink, bool Dotted, bool ClipRuns>
void TraceNib(Ink ink, const PixelWriter& out, const Walk& w, i64 index, i64 dash, i64 width,
              i64 across) {
    switch (width) {
    case 1:
        return Trace<Ink, Dotted, 1, ClipRuns>(ink, out, w, index, dash, width, across);
    case 2:
        return Trace<Ink, Dotted, 2, ClipRuns>(ink, out, w, index, dash, width, across);
    case 3:
        return Trace<Ink, Dotted, 3, ClipRuns>(ink, out, w, index, dash, width, across);
    default:
        return Trace<Ink, Dotted, 0, ClipRuns>(ink, out, w, index, dash, width, across);
    }
}

// Steps first..last of a walk in a solid pen, a segment at a time: the steps between two
// steps along the minor axis lie on one row (or column), so they make one span, written for
// each pixel of the run nib (`width` rows below it or columns to its right, cut to the
// image's `across` rows or columns). A segment's length comes from the error: after the
// first one it is one of two values, told apart by one comparison.
template <class Ink>
void TraceSegments(Ink ink, const PixelWriter& out, const Walk& w, i64 width, i64 across) {
    std::uint32_t* const bits = out.Bits();
    const i64 stride = out.Stride();
    const i64 twoMajor = w.twoMajor, twoMinor = w.twoMinor;
    i64 i = w.first, p = w.p, q = w.q, rest = w.rest;
    // Segment lengths after the first: kLong or kLong - 1.
    const i64 kLong = twoMinor == 0 ? 0 : (twoMajor + twoMinor - 1) / twoMinor;
    const i64 shortReach = (kLong - 1) * twoMinor;
    i64 k = twoMinor == 0 ? w.last - w.first + 1 : (twoMajor - rest + twoMinor - 1) / twoMinor;
    while (true) {
        k = std::min(k, w.last - i + 1);
        const i64 lo = std::max<i64>(0, -q), hi = std::min(width, across - q);
        const i64 start = w.sp > 0 ? p : p - (k - 1); // the segment's first pixel along p
        if (w.xMajor) {
            for (i64 j = lo; j < hi; ++j)
                Run(ink, bits + (q + j) * stride + start, k);
        } else {
            for (i64 y = start; y < start + k; ++y)
                Run(ink, bits + y * stride + q + lo, hi - lo);
        }
        i += k;
        if (i > w.last)
            return;
        p += w.sp * k;
        q += w.sq;
        rest += k * twoMinor - twoMajor;
        k = rest + shortReach >= twoMajor ? kLong - 1 : kLong;
    }
}

// The thin line, or the line with a run nib, from (x0, y0) towards (x1, y1); dots counted
// from `index`.
void TraceLine(const PixelWriter& out, const Pen& pen, i64 x0, i64 y0, i64 x1, i64 y1, i64 index) {
    const Box& area = out.Area();
    const bool runs = pen.width > 1;
    Box clip = area;
    const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
    if (runs) { // a thin pixel just above or left of the image still has part of its run inside
        (xMajor ? clip.y0 : clip.x0) = 1 - pen.width;
    }
    const Walk w = ClipLine(x0, y0, x1, y1, clip);
    if (w.first > w.last)
        return;
    // Runs need cutting only when the line comes within a run of the image's edge.
    const i64 across = xMajor ? area.y1 : area.x1;
    const i64 q0 = xMajor ? y0 : x0, q1 = xMajor ? y1 : x1;
    const bool cut = runs && (std::min(q0, q1) < 0 || std::max(q0, q1) > across - pen.width);
    out.WithInk([&](auto ink) {
        // A solid line at most a quarter as steep as it is long has segments of four or
        // more steps, long enough to write as spans.
        if (!pen.dotted && w.twoMinor * 4 <= w.twoMajor) {
            TraceSegments(ink, out, w, pen.width, across);
            return;
        }
        using Ink = decltype(ink);
        auto trace = [&](const Walk& part, bool clipRuns) {
            if (part.first > part.last)
                return;
            if (pen.dotted) {
                if (clipRuns)
                    TraceNib<Ink, true, true>(ink, out, part, index, pen.dash, pen.width, across);
                else
                    TraceNib<Ink, true, false>(ink, out, part, index, pen.dash, pen.width, across);
            } else {
                if (clipRuns)
                    TraceNib<Ink, false, true>(ink, out, part, index, pen.dash, pen.width, across);
                else
                    TraceNib<Ink, false, false>(ink, out, part, index, pen.dash, pen.width, across);
            }
        };
        if (!cut) {
            trace(w, false);
            return;
        }
        // The steps whose runs lie wholly inside go without cutting; the line crosses the
        // bands along the two edges where runs are cut before or after them (its minor
        // coordinate only moves one way).
        const i64 innerEnd = std::max<i64>(0, across - pen.width + 1);
        Box inner = area, before = area, after = area;
        (xMajor ? inner.y1 : inner.x1) = innerEnd;
        (xMajor ? before.y0 : before.x0) = 1 - pen.width;
        (xMajor ? before.y1 : before.x1) = 0;
        (xMajor ? after.y0 : after.x0) = innerEnd;
        trace(ClipLine(x0, y0, x1, y1, before), true);
        trace(ClipLine(x0, y0, x1, y1, inner), false);
        trace(ClipLine(x0, y0, x1, y1, after), true);
    });
}

// Calls f(x, y, i) for each step i of the line that lies in `clip`.
template <class F> void ForEachStep(i64 x0, i64 y0, i64 x1, i64 y1, const Box& clip, F&& f) {
    const Walk w = ClipLine(x0, y0, x1, y1, clip);
    i64 p = w.p, q = w.q, rest = w.rest;
    for (i64 i = w.first; i <= w.last; ++i) {
        if (w.xMajor)
            f(p, q, i);
        else
            f(q, p, i);
        p += w.sp;
        rest += w.twoMinor;
        if (rest >= w.twoMajor) {
            rest -= w.twoMajor;
            q += w.sq;
        }
    }
}

} // namespace

void Line(const Pixels& pixels, const Pen& pen, Scratch& scratch, i64 x0, i64 y0, i64 x1, i64 y1) {
    const PixelWriter out(pixels, pen);
    if (pen.width == 1 || pen.runNib) {
        TraceLine(out, pen, x0, y0, x1, y1, 0);
        return;
    }
    Stroke stroke(out, pen, scratch);
    stroke.Cover({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1});
    ForEachStep(x0, y0, x1, y1, stroke.Reach(),
                [&](i64 x, i64 y, i64 i) { stroke.Paint(x, y, i); });
}

void Rectangle(const Pixels& pixels, const Pen& pen, Scratch& scratch, i64 x0, i64 y0, i64 x1,
               i64 y1) {
    const PixelWriter out(pixels, pen);
    Stroke stroke(out, pen, scratch);
    stroke.Cover({x0, y0, x1 + 1, y1 + 1});
    // Clockwise from the top-left corner; each side stops short of the next one's first
    // pixel, and the dots count on from one side to the next.
    i64 offset = 0;
    auto side = [&](i64 ax, i64 ay, i64 bx, i64 by) {
        if (stroke.Width() == 1)
            TraceLine(out, pen, ax, ay, bx, by, offset);
        else
            ForEachStep(ax, ay, bx, by, stroke.Reach(),
                        [&](i64 x, i64 y, i64 i) { stroke.Paint(x, y, offset + i); });
        offset += std::max(std::abs(bx - ax), std::abs(by - ay));
    };
    side(x0, y0, x1 + 1, y0);
    if (y1 > y0) {
        side(x1, y0 + 1, x1, y1 + 1);
        if (x1 > x0) {
            side(x1 - 1, y1, x0 - 1, y1);
            side(x0, y1 - 1, x0, y0);
        }
    }
}

} // namespace draw::raster
