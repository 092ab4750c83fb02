// Whole ellipses: the exact arithmetic of the thin ellipse, and a whole solid ellipse drawn
// row by row from one quarter worked out once, as the bench's lens glyphs are. It qualifies
// when it and its nib lie inside the image, the nib is at most 16 pixels, and the quarter
// reaches every row with pixels that touch those of the next (it has never been seen not
// to); anything else goes round the curve pixel by pixel in rasterarc.cpp.

#include "rasterellipse.h"

#include <cmath>

namespace draw::raster {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Products of two numbers below 2^128 in 256 bits, for comparing squares of large boxes.
struct Wide {
    u128 hi = 0, lo = 0;
    friend bool operator<=(const Wide& a, const Wide& b) {
        return a.hi != b.hi ? a.hi < b.hi : a.lo <= b.lo;
    }
};
Wide Multiply(u128 a, u128 b) {
    const u128 a1 = a >> 64, a0 = u64(a), b1 = b >> 64, b0 = u64(b);
    const u128 low = a0 * b0, mid1 = a1 * b0, mid2 = a0 * b1;
    const u128 mid = (low >> 64) + u64(mid1) + u64(mid2); // below 3 * 2^64
    Wide w;
    w.lo = (mid << 64) | u64(low);
    w.hi = a1 * b1 + (mid1 >> 64) + (mid2 >> 64) + (mid >> 64);
    return w;
}

// Where the curve is at t along one axis: the value c of parity `parity` with
// c - 1 <= F < c + 1, where F = r * sqrt(1 - (s / q)^2) and s = max(t - 1, 0). Found exactly,
// by comparing squares, walking from a guess: the previous pixel's answer, or a
// floating-point estimate. A box under 2^15 pixels has every product below 2^64; larger boxes
// (up to 2^40 pixels at the highest drawing ratio) compare products of up to 2^160 in 256
// bits.
template <bool Small> i64 Other(i64 r, i64 q, i64 t, i64 parity, i64 guess) {
    if (q == 0)
        return r;
    const i64 s = std::max<i64>(t - 1, 0);
    auto atMostWith = [&](auto rhs, auto product) {
        return [=](i64 c) { return product(c) <= rhs; }; // c <= F
    };
    auto atMost = [&] {
        if constexpr (Small) {
            const u64 rhs = u64(r) * u64(r) * (u64(q - s) * u64(q + s)); // (F q)^2
            const u64 qq = u64(q) * u64(q);
            return atMostWith(rhs, [=](i64 c) { return u64(c) * u64(c) * qq; });
        } else {
            const Wide rhs = Multiply(u128(r) * u128(r), u128(q - s) * u128(q + s));
            const u128 qq = u128(q) * u128(q);
            return atMostWith(rhs, [=](i64 c) { return Multiply(u128(c) * u128(c), qq); });
        }
    }();
    i64 c = guess;
    if (c < 0) {
        const double f = double(r) * std::sqrt(double(q - s) * double(q + s)) / double(q);
        c = std::clamp(parity + 2 * i64((f - double(parity)) / 2 + 0.5), parity, r);
    }
    while (c + 1 <= r && atMost(c + 1))
        c += 2;
    while (c >= 1 && !atMost(c - 1))
        c -= 2;
    return c;
}

} // namespace

Ellipse::Ellipse(const Box& box)
    : cx2(box.x0 + box.x1 - 1), cy2(box.y0 + box.y1 - 1), a(box.x1 - box.x0 - 1),
      b(box.y1 - box.y0 - 1), u0(a & 1), v0(b & 1), small(a < (1 << 15) && b < (1 << 15)) {
    if (a == 0) { // a single column: all steep
        uEnd = -1;
        vEnd = b + 2;
        return;
    }
    const double aa = double(a) * double(a), bb = double(b) * double(b);
    const double uTurn = aa / std::sqrt(aa + bb); // where the slope is 1
    // The largest |u| whose sample point, |u| - 1, lies in the flat part.
    uEnd = std::clamp(u0 + 2 * i64((uTurn + 1 - double(u0)) / 2), u0, a);
    vEnd = Row(uEnd, -1);
}

i64 Ellipse::Row(i64 u, i64 guess) const {
    return small ? Other<true>(b, a, u, v0, guess) : Other<false>(b, a, u, v0, guess);
}

i64 Ellipse::Column(i64 v, i64 guess) const {
    return small ? Other<true>(a, b, v, u0, guess) : Other<false>(a, b, v, u0, guess);
}

namespace {

// One quarter of a small ellipse (sides under 2^15 pixels) as the span of pixels |u| =
// lo[k], lo[k] + 2, ..., hi[k] on each row |v| = v0 + 2k, k < rows: the same pixels as Row
// and Column give, worked out from one row to the next. Along the steep part the column only
// moves in as the rows go out, and along the flat part the row only moves down as the
// columns go out, so each needs a comparison or two of 64-bit products instead of a search.
// False unless every row has pixels and the pixels of neighbouring rows touch, which the
// row-by-row drawing relies on (it has never been seen to fail).
bool Quarter(const Ellipse& e, i64 rows, std::int32_t* lo, std::int32_t* hi) {
    const u64 aa = u64(e.a) * u64(e.a), bb = u64(e.b) * u64(e.b);
    i64 reached = 0;
    bool touching;
    // In row |v| the steep part's pixel is the outermost c of parity u0 with c - 1 at most
    // a sqrt(1 - (s/b)^2), s = max(|v| - 1, 0): (c - 1)^2 b^2 <= a^2 (b^2 - s^2). From one
    // row to the next it may move in by one pixel.
    i64 steep = e.a, drop = 0; // on the first row (s = 0) the pixel is at u = a
    for (i64 v = e.v0; v <= e.vEnd - 2; v += 2, ++reached) {
        const u64 s = u64(std::max<i64>(v - 1, 0));
        const u64 limit = aa * (bb - s * s);
        const i64 before = steep;
        while (steep >= 1 && u64(steep - 1) * u64(steep - 1) * bb > limit)
            steep -= 2;
        drop = std::max(drop, before - steep);
        lo[(v - e.v0) >> 1] = hi[(v - e.v0) >> 1] = std::int32_t(steep);
    }
    touching = drop <= 2;
    // The flat part the same way round: in column |u| the row is the outermost c of parity
    // v0 with (c - 1)^2 a^2 <= b^2 (a^2 - s^2), s = max(|u| - 1, 0). The columns on one row
    // make its span, which touches the next row's as the columns follow on.
    for (i64 u = e.u0, c = e.b, row = -1; u <= e.uEnd; u += 2) {
        const u64 s = u64(std::max<i64>(u - 1, 0));
        const u64 limit = bb * (aa - s * s);
        while (c >= 1 && u64(c - 1) * u64(c - 1) * aa > limit)
            c -= 2;
        const i64 k = (c - e.v0) >> 1;
        if (c != row) {
            lo[k] = std::int32_t(u);
            row = c;
            ++reached;
        }
        hi[k] = std::int32_t(u);
    }
    // Where the two parts meet: the steep part's last row and the flat part's lowest one.
    const i64 last = (e.vEnd - 2 - e.v0) >> 1;
    if (last >= 0 && last + 1 < rows)
        touching = touching && steep <= hi[last + 1] + 2 && lo[last + 1] <= steep + 2;
    return reached == rows && touching;
}

// The rows of a whole ellipse drawn with a square nib `width` pixels wide (Nib when known
// when compiling), from its quarter; `line` points at the thin ellipse's top row. Row r of
// the picture gets the nibs of the thin pixels on rows r - width + 1 to r; on each side of
// the centre they make one span, since on each side the thin pixels of neighbouring rows
// touch. The ellipse with its nibs is symmetric about the centre of the box they fill, so
// each row's spans also serve the row as far from the bottom as it is from the top.
template <int Nib, class Ink>
void Band(const Ellipse& e, const std::int32_t* lo, const std::int32_t* hi, Ink ink,
          std::uint32_t* line, i64 stride, i64 width) {
    const i64 nib = Nib > 0 ? Nib : width, height = e.b + 1, cx2 = e.cx2;
    const i64 last = height + nib - 2; // the last row of the picture
    // Rows r and last - r, from the least and greatest |u| of the thin pixels above them.
    // The two rows are written by separate code, so that each keeps one direction through
    // the picture, which the processor sees and fetches ahead for.
    auto write = [&](std::uint32_t* at, i64 left0, i64 right0, i64 n, i64 most) {
        if (left0 + n >= right0) {
            Run(ink, at + left0, ((cx2 + most) >> 1) + nib - left0);
            return;
        }
        std::uint32_t* const left = at + left0;
        std::uint32_t* const right = at + right0;
        i64 j = 0;
        if (Nib == 2) { // the first nib's width of pixels without a loop
            ink.Apply2(left);
            ink.Apply2(right);
            j = 2;
        }
        for (; j < n; ++j) {
            ink.Apply(left + j);
            ink.Apply(right + j);
        }
    };
    auto rows = [&](i64 r, i64 least, i64 most) {
        const i64 left0 = (cx2 - most) >> 1, right0 = (cx2 + least) >> 1;
        const i64 n = ((most - least) >> 1) + nib; // pixels on each side, at least a nib
        write(line + r * stride, left0, right0, n, most);
        if (2 * r != last) // the middle row is its own mirror
            write(line + (last - r) * stride, left0, right0, n, most);
    };
    // The quarter's row for row t of the box: |v| = |b - 2t|.
    auto quarterRow = [&](i64 t) { return (std::abs(e.b - 2 * t) - e.v0) >> 1; };
    if (Nib == 2) { // the thin rows r - 1 and r: the previous one is still at hand
        i64 prevLo = lo[quarterRow(0)], prevHi = hi[quarterRow(0)];
        rows(0, prevLo, prevHi);
        for (i64 r = 1; 2 * r <= last; ++r) {
            const i64 k = quarterRow(r), l = lo[k], h = hi[k];
            rows(r, std::min(l, prevLo), std::max(h, prevHi));
            prevLo = l;
            prevHi = h;
        }
        return;
    }
    for (i64 r = 0; 2 * r <= last; ++r) {
        const i64 first = std::max<i64>(0, r - nib + 1), end = std::min(r, height - 1);
        i64 least = lo[quarterRow(end)], most = hi[quarterRow(end)];
        for (i64 t = first; t < end; ++t) {
            least = std::min<i64>(least, lo[quarterRow(t)]);
            most = std::max<i64>(most, hi[quarterRow(t)]);
        }
        rows(r, least, most);
    }
}

// The widest nib drawn row by row; wider ones go pixel by pixel with marks.
constexpr i64 MaxRowNib = 16;

// The thin ellipse from its quarter: each row of the quarter gives a row above the centre and
// one below it (the same row when v = 0), each with a span on either side (one span when
// they share the pixel on the vertical axis).
template <class Ink>
void Thin(const Ellipse& e, const std::int32_t* lo, const std::int32_t* hi, i64 rows, Ink ink,
          const PixelWriter& out) {
    const i64 stride = out.Stride();
    std::uint32_t* above = out.Bits() + out.Offset(0, (e.cy2 - e.v0) >> 1);
    std::uint32_t* below = out.Bits() + out.Offset(0, (e.cy2 + e.v0) >> 1);
    for (i64 k = 0; k < rows; ++k, above -= stride, below += stride) {
        const i64 l = lo[k], h = hi[k];
        const bool once = k == 0 && e.v0 == 0; // the row through the centre
        const i64 left0 = (e.cx2 - h) >> 1;
        if (l == h && l != 0) { // one pixel on either side, as in the steep part
            const i64 right = (e.cx2 + h) >> 1;
            ink.Apply(above + left0);
            ink.Apply(above + right);
            if (!once) {
                ink.Apply(below + left0);
                ink.Apply(below + right);
            }
        } else if (l == 0) { // one span across the vertical axis
            Run(ink, above + left0, h + 1);
            if (!once)
                Run(ink, below + left0, h + 1);
        } else {
            const i64 right0 = (e.cx2 + l) >> 1, n = ((h - l) >> 1) + 1;
            Run(ink, above + left0, n);
            Run(ink, above + right0, n);
            if (!once) {
                Run(ink, below + left0, n);
                Run(ink, below + right0, n);
            }
        }
        if (k + 1 == rows)
            break; // no row beyond the box's edge
    }
}

} // namespace

bool DrawWholeEllipse(const Ellipse& e, const Box& box, const PixelWriter& out, i64 width,
                      std::vector<std::int32_t>& scratch) {
    const Box& area = out.Area();
    if (!e.small || width > MaxRowNib || box.x0 < 0 || box.y0 < 0 || box.x1 + width - 1 > area.x1 ||
        box.y1 + width - 1 > area.y1)
        return false;
    const i64 rows = (e.b - e.v0) / 2 + 1;
    scratch.resize(std::size_t(2 * rows));
    std::int32_t* const lo = scratch.data();
    std::int32_t* const hi = lo + rows;
    if (!Quarter(e, rows, lo, hi))
        return false;
    out.WithInk([&](auto ink) {
        std::uint32_t* const line = out.Bits() + out.Offset(0, box.y0);
        if (width == 1)
            Thin(e, lo, hi, rows, ink, out);
        else if (width == 2)
            Band<2>(e, lo, hi, ink, line, out.Stride(), width);
        else
            Band<0>(e, lo, hi, ink, line, out.Stride(), width);
    });
    return true;
}

} // namespace draw::raster
