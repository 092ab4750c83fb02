// Pen figures rasterised straight into the device pixels of a 32-bit RGB image: the part of
// a raster surface below its drawing units. Every coordinate here is a device pixel. Plain
// C++: the desktop's canvas and any other front end draw the same figures into the same
// pixels through it.
//
// A figure is a thin figure (one pixel wide) and a nib: each pixel the thin figure paints
// becomes the nib's pixels, the thin pixel being the nib's top-left corner. The nib is a
// width x width square, or for a line drawn with a run nib, `width` pixels across the
// line: down from the thin pixel when the line is mostly horizontal, to the right when it is
// mostly vertical. Run nibs give a line the same width all along and a clean end, so the
// lines of a polyline meet edge to edge, each pixel once, as thin lines do.
//
// What every figure keeps to:
//  - it changes each pixel it reaches exactly once, so drawing it twice in not-xor mode gives
//    the picture back bit for bit, also where it crosses other figures;
//  - it is clipped to the image before it is rasterised, and all coordinate arithmetic is
//    exact (in 64 bits, or 128 or 256 for far-off figures), so any coordinates work and the
//    work is bounded by the image;
//  - the same call always touches the same pixels.
// A dotted pen paints `dash` thin pixels, leaves out the next `dash`, and so on, starting
// with the first. A line or a box outline counts its pixels along its whole length, so
// clipping keeps the pattern; an arc counts the pixels it has inside the image,
// counter-clockwise from its start.
#pragma once

#include <cstdint>
#include <vector>

namespace draw::raster {

using i64 = std::int64_t;

// A half-open rectangle of pixels.
struct Box {
    i64 x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    Box Meet(const Box& o) const;
};

// The pixels figures are drawn into: 32-bit words 0xffRRGGBB, `stride` words from one row to
// the next.
struct Pixels {
    std::uint32_t* bits = nullptr;
    i64 stride = 0;
    i64 width = 0;
    i64 height = 0;
};

struct Pen {
    std::uint32_t color = 0xff000000u; // 0xffRRGGBB
    bool notXor = false;
    bool dotted = false;
    i64 width = 1;       // the nib's size in pixels, at most twice the image's longer side + 1
    i64 dash = 1;        // a dotted pen's dots and gaps, in thin pixels
    bool runNib = false; // lines get a run nib instead of the square one
};

// Memory that figures reuse instead of allocating their own: marks for the few figures whose
// nibs overlap (wide square nibs), and the rows of an ellipse drawn with a wide nib.
struct Scratch {
    std::vector<std::uint64_t> marks;
    std::vector<std::int32_t> rows;
};

// The line from (x0, y0) towards (x1, y1), its end excluded: pixel i (0 <= i < n, n the
// longer of the two spans) lies i steps along the longer axis and round(i * minor / major)
// along the other, halves rounding away from the start.
void Line(const Pixels& pixels, const Pen& pen, Scratch& scratch, i64 x0, i64 y0, i64 x1, i64 y1);

// The outline of the box whose corner pixels are (x0, y0) and (x1, y1), inclusive: clockwise
// from the top-left corner.
void Rectangle(const Pixels& pixels, const Pen& pen, Scratch& scratch, i64 x0, i64 y0, i64 x1,
               i64 y1);

// The counter-clockwise part (as seen on screen) of the ellipse through the outermost pixels
// of the box with corner pixels (x0, y0) and (x1, y1), inclusive, from the radial towards
// (sx, sy) to the radial towards (ex, ey); the whole ellipse when the two radials coincide.
void Arc(const Pixels& pixels, const Pen& pen, Scratch& scratch, i64 x0, i64 y0, i64 x1, i64 y1,
         i64 sx, i64 sy, i64 ex, i64 ey);

} // namespace draw::raster
