// The thin ellipse through the outermost pixels of a box, shared by the arc rasteriser and
// the whole-ellipse one. Doubled coordinates about its centre put pixel centres on integers
// whatever the box's parity: column x has u = 2x - cx2, row y has v = cy2 - 2y (up is
// positive), and the curve is (u/a)^2 + (v/b)^2 = 1.
// Over a quarter, the flat part (slope at most 1) has one pixel per column and the steep part
// one per row. Each takes the pixel holding the point of the curve, within that column (row),
// nearest the axis through the centre, so the outermost rows and columns of the box are
// always reached.
#pragma once

#include "rasterstroke.h"

#include <vector>

namespace draw::raster {

struct Ellipse {
    i64 cx2, cy2; // twice the centre
    i64 a, b;     // twice the semi-axes: box width - 1, box height - 1
    i64 u0, v0;   // the least |u| and |v| of a pixel: 0 or 1
    i64 uEnd;     // columns |u| <= uEnd belong to the flat part
    i64 vEnd;     // rows |v| < vEnd belong to the steep part
    bool small;   // both sides under 2^15 pixels

    explicit Ellipse(const Box& box);
    // |v| of the flat part's pixel in column |u|; `guess` is a nearby answer or -1.
    i64 Row(i64 u, i64 guess) const;
    // |u| of the steep part's pixel in row |v|.
    i64 Column(i64 v, i64 guess) const;
};

// A whole ellipse in a solid pen, row by row, when it (thin pixels in `box`) and its square
// nib `width` pixels wide lie inside the image; false, having drawn nothing, when it does not
// qualify. One quarter is worked out once, and each row of the picture gets one or two spans.
bool DrawWholeEllipse(const Ellipse& e, const Box& box, const PixelWriter& out, i64 width,
                      std::vector<std::int32_t>& scratch);

} // namespace draw::raster
