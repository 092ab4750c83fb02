// What the line, box and arc rasterisers share: the pixel writer and, for figures that go
// pixel by pixel, the stroke that turns their thin pixels into nibs.
#pragma once

#include "draw/raster.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace draw::raster {

using i128 = __int128;

// What the pen does to a pixel: not-xor writes the complement of pixel xor pen, copy the pen
// colour; the alpha byte stays set. The loops that write most of a picture take the ink as a
// template parameter, so that each mode costs only its own operations, and keep their own
// copy of it, which the compiler can hold in a register (a member could alias the pixels,
// which are 32-bit words too).
struct NotXorInk {
    std::uint32_t flip; // the pen's complement
    void Apply(std::uint32_t* p) const { *p = (*p ^ flip) | 0xff000000u; }
    // Pixels p[0] and p[1] with one 64-bit word (each half gets the same operations, so the
    // byte order does not matter).
    void Apply2(std::uint32_t* p) const {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        v = (v ^ (flip * std::uint64_t(0x100000001u))) | 0xff000000ff000000u;
        std::memcpy(p, &v, sizeof v);
    }
};
struct CopyInk {
    std::uint32_t color;
    void Apply(std::uint32_t* p) const { *p = color; }
    void Apply2(std::uint32_t* p) const {
        const std::uint64_t v = color * std::uint64_t(0x100000001u);
        std::memcpy(p, &v, sizeof v);
    }
};

// Pixels p[0] to p[n - 1], two at a time.
template <class Ink> void LongRun(Ink ink, std::uint32_t* p, i64 n) {
    for (; n >= 2; n -= 2, p += 2)
        ink.Apply2(p);
    if (n > 0)
        ink.Apply(p);
}

// The same; most runs are a few pixels (the sides of an ellipse, a line a few pixels wide),
// which go without a loop.
template <class Ink> inline void Run(Ink ink, std::uint32_t* p, i64 n) {
    switch (n) {
    case 4:
        ink.Apply2(p + 2);
        [[fallthrough]];
    case 2:
        ink.Apply2(p);
        [[fallthrough]];
    case 0:
        return;
    case 3:
        ink.Apply2(p + 1);
        [[fallthrough]];
    case 1:
        ink.Apply(p);
        return;
    default:
        LongRun(ink, p, n);
    }
}

// The pixels of the image and the pen's ink.
class PixelWriter {
public:
    PixelWriter(const Pixels& pixels, const Pen& pen)
        : bits_(pixels.bits), stride_(pixels.stride), area_{0, 0, pixels.width, pixels.height},
          notXor_(pen.notXor), color_(pen.color) {}

    const Box& Area() const { return area_; }
    std::uint32_t* Bits() const { return bits_; }
    i64 Stride() const { return stride_; }
    // The offset of pixel (x, y) from the first pixel.
    i64 Offset(i64 x, i64 y) const { return y * stride_ + x; }
    // Calls f with the pen's ink.
    template <class F> void WithInk(F&& f) const {
        if (notXor_)
            f(NotXorInk{~color_});
        else
            f(CopyInk{color_});
    }
    void Put(i64 x, i64 y) const {
        std::uint32_t* p = bits_ + Offset(x, y);
        *p = notXor_ ? (*p ^ ~color_) | 0xff000000u : color_;
    }

private:
    std::uint32_t* bits_;
    i64 stride_;
    Box area_;
    bool notXor_;
    std::uint32_t color_;
};

// One mark per pixel of a rectangle, for nibs that overlap each other.
class PixelMarks {
public:
    explicit PixelMarks(std::vector<std::uint64_t>& store) : store_(store) {}
    void Cover(const Box& box) {
        box_ = box;
        words_ = box.Empty() ? 0 : (box.x1 - box.x0 + 63) / 64;
        store_.assign(box.Empty() ? 0 : std::size_t(words_ * (box.y1 - box.y0)), 0);
    }
    // Marks the pixels x0 <= x < x1 of row y (all inside the box) and calls fresh(x) for each
    // not marked before.
    template <class Fresh> void MarkRun(i64 y, i64 x0, i64 x1, Fresh&& fresh) {
        std::uint64_t* row = &store_[std::size_t((y - box_.y0) * words_)];
        for (i64 dx = x0 - box_.x0, end = x1 - box_.x0; dx < end;) {
            const i64 n = std::min<i64>(64 - dx % 64, end - dx); // bits left in this word
            const std::uint64_t bits = (n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1)
                                       << (dx % 64);
            std::uint64_t& word = row[dx / 64];
            for (std::uint64_t added = bits & ~word; added != 0; added &= added - 1)
                fresh(box_.x0 + dx / 64 * 64 + std::countr_zero(added));
            word |= bits;
            dx += n;
        }
    }

private:
    std::vector<std::uint64_t>& store_;
    Box box_{0, 0, 0, 0};
    i64 words_ = 0;
};

// The pen as figures that go pixel by pixel see it: which thin pixels to paint, and the
// square nib on each. Overlapping squares change each pixel once, through marks that cover
// the pixels the figure can reach.
class Stroke {
public:
    Stroke(const PixelWriter& out, const Pen& pen, Scratch& scratch)
        : out_(out), marks_(scratch.marks), dotted_(pen.dotted), dash_(pen.dash), width_(pen.width),
          reach_(out.Area()) {
        if (width_ > 1)
            reach_ = {1 - width_, 1 - width_, reach_.x1, reach_.y1};
    }
    i64 Width() const { return width_; }
    // Thin pixels outside this rectangle change nothing in the image.
    const Box& Reach() const { return reach_; }
    // A figure whose thin pixels lie in `thin` calls this before painting.
    void Cover(const Box& thin) {
        if (width_ > 1)
            marks_.Cover(Box{thin.x0, thin.y0, thin.x1 + width_ - 1, thin.y1 + width_ - 1}.Meet(
                out_.Area()));
    }
    bool Dot(i64 index) const { return !dotted_ || (index / dash_) % 2 == 0; }
    // Thin pixel number `index` of the figure, inside the reach.
    void Paint(i64 x, i64 y, i64 index) {
        if (!Dot(index))
            return;
        if (width_ == 1) {
            out_.Put(x, y);
            return;
        }
        const Box square = Box{x, y, x + width_, y + width_}.Meet(out_.Area());
        for (i64 py = square.y0; py < square.y1; ++py)
            marks_.MarkRun(py, square.x0, square.x1, [&](i64 px) { out_.Put(px, py); });
    }

private:
    const PixelWriter& out_;
    PixelMarks marks_;
    bool dotted_;
    i64 dash_;
    i64 width_;
    Box reach_;
};

} // namespace draw::raster
