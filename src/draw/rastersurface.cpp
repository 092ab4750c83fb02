// The raster surface's state and its drawing units: figures are mapped to device pixels here
// and rasterised by raster.cpp and rasterarc.cpp.
#include "draw/rastersurface.h"

#include <algorithm>
#include <cmath>

namespace draw {
namespace {

using raster::i64;

// The largest whole number at most x, for |x| below 2^62: a truncation and a comparison,
// cheaper than a call to floor for every coordinate of every figure.
i64 Floor(double x) {
    const i64 t = i64(x);
    return double(t) > x ? t - 1 : t;
}

} // namespace

void RasterSurface::SetDrawingRatio(double ratio) {
    ratio_ = std::isfinite(ratio) && ratio > 0 ? std::clamp(ratio, 1.0 / 64, 64.0) : 1.0;
    dash_ = ratio_ == 1 ? 1 : std::max<i64>(1, std::llround(ratio_));
    UpdateNib();
    RatioChanged();
}

void RasterSurface::SetPenWidth(int width) {
    penWidth_ = width < 1 ? 1 : width;
    UpdateNib();
}

void RasterSurface::UpdateNib() {
    nib_ = ratio_ == 1 ? penWidth_ : std::max<i64>(1, std::llround(penWidth_ * ratio_));
}

void RasterSurface::ResetState() {
    penColor_ = 0xff000000u;
    penStyle_ = draw::PenStyle::Solid;
    penMode_ = draw::PenMode::Copy;
    brushStyle_ = draw::BrushStyle::Solid;
    brushColor_ = 0xffffffffu;
    fontColor_ = 0xff000000u;
    curX_ = 0;
    curY_ = 0;
    SetPenWidth(1);
}

raster::Pen RasterSurface::DevicePen(const raster::Pixels& pixels) const {
    raster::Pen pen;
    pen.color = PixelColour(penColor_);
    pen.notXor = penMode_ == draw::PenMode::NotXor;
    pen.dotted = penStyle_ == draw::PenStyle::Dotted;
    pen.runNib = penWidth_ == 1;
    pen.width = nib_;
    pen.dash = dash_;
    // Wider than this, a square on any pixel inside the picture covers the whole picture;
    // holding the width here keeps the work bounded by the picture's size.
    pen.width = std::min(pen.width, 2 * std::max(pixels.width, pixels.height) + 1);
    return pen;
}

i64 RasterSurface::Thin(int p, i64 nib) const {
    if (ratio_ == 1)
        return p - (nib - 1) / 2;
    return Floor(((2.0 * p + 1) * ratio_ - double(nib) + 1) / 2);
}

i64 RasterSurface::Edge(i64 x) const {
    if (ratio_ == 1)
        return x;
    return Floor(double(x) * ratio_ + 0.5);
}

void RasterSurface::LineReach(i64 x0, i64 y0, i64 x1, i64 y1, i64 width) {
    BoxReach({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + width, std::max(y0, y1) + width});
}

void RasterSurface::MoveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
}

void RasterSurface::LineTo(int x, int y) {
    const int x0 = curX_, y0 = curY_;
    curX_ = x;
    curY_ = y;
    raster::Pixels pixels;
    if (!Pixels(pixels))
        return;
    const raster::Pen pen = DevicePen(pixels);
    const i64 tx0 = Thin(x0, pen.width), ty0 = Thin(y0, pen.width);
    const i64 tx1 = Thin(x, pen.width), ty1 = Thin(y, pen.width);
    LineReach(tx0, ty0, tx1, ty1, pen.width);
    raster::Line(pixels, pen, scratch_, tx0, ty0, tx1, ty1);
}

void RasterSurface::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    raster::Pixels pixels;
    if (x1 == x2 || y1 == y2 || !Pixels(pixels))
        return;
    const raster::Pen pen = DevicePen(pixels);
    // The box's outermost logical pixels: its right and bottom edges are exclusive.
    const int left = std::min(x1, x2), right = int(std::max<i64>(x1, x2) - 1);
    const int top = std::min(y1, y2), bottom = int(std::max<i64>(y1, y2) - 1);
    const i64 w = pen.width;
    BoxReach({Thin(left, w), Thin(top, w), Thin(right, w) + w, Thin(bottom, w) + w});
    raster::Arc(pixels, pen, scratch_, Thin(left, w), Thin(top, w), Thin(right, w), Thin(bottom, w),
                Thin(x3, w), Thin(y3, w), Thin(x4, w), Thin(y4, w));
}

void RasterSurface::Rectangle(int x1, int y1, int x2, int y2) {
    raster::Pixels pixels;
    if (x1 == x2 || y1 == y2 || !Pixels(pixels))
        return;
    const raster::Pen pen = DevicePen(pixels);
    const int left = std::min(x1, x2), right = int(std::max<i64>(x1, x2) - 1);
    const int top = std::min(y1, y2), bottom = int(std::max<i64>(y1, y2) - 1);
    const i64 w = pen.width;
    const i64 l = Thin(left, w), t = Thin(top, w), r = Thin(right, w), b = Thin(bottom, w);
    // The outline's four sides.
    LineReach(l, t, r, t, w);
    LineReach(r, t, r, b, w);
    LineReach(l, b, r, b, w);
    LineReach(l, t, l, b, w);
    raster::Rectangle(pixels, pen, scratch_, l, t, r, b);
}

} // namespace draw
