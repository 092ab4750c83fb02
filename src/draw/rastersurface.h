// A surface whose pen figures are rasterised straight into 32-bit pixels (fast, and exact, so
// that a figure drawn twice in not-xor mode restores the picture). It holds the pen, the
// brush, the font colour and the current point, and maps drawing units to device pixels; the
// pixels themselves, the drawing's size and text come from the surface built on it (the
// desktop's canvas, a picture in memory). Every surface built on it draws the same figures
// into the same pixels.
//
// The drawing ratio says how many device pixels make one drawing unit (1 on an ordinary
// screen, 2 on a 200 % screen or when zoomed in), and every figure is rasterised at the
// pixels' own resolution:
//  - A logical pixel p covers the device pixels from p * r on; a figure's thin pixel for p is
//    the top-left pixel of the pen's nib centred there: floor(((2p + 1) r - w + 1) / 2) for a
//    nib w device pixels wide, which at ratio 1 is p - (w - 1) / 2.
//  - A pen n units wide is max(1, round(n * r)) device pixels wide. The nib is a square,
//    except that a line drawn with a one-unit pen gets a run across the line (down or to the
//    right), so that the lines of a polyline meet edge to edge without overlapping, as thin
//    lines do at ratio 1.
//  - A dotted pen paints dots and gaps of max(1, round(r)) thin pixels each.
//  - An ellipse or box goes through the thin pixels of its box's outermost logical pixels.
//  - A text box's edge x lies at device pixel round(x * r) (Edge).
// At ratio 1 all of this is the plain pixel picture.
#pragma once

#include "draw/raster.h"
#include "draw/surface.h"

namespace draw {

class RasterSurface : public Surface {
public:
    // Device pixels per drawing unit. Anything that is not a positive finite number counts as
    // 1; the ratio is held between 1/64 and 64.
    double DrawingRatio() const { return ratio_; }
    void SetDrawingRatio(double ratio);

    Rgb PenColor() const final { return penColor_; }
    void SetPenColor(Rgb color) final { penColor_ = color | 0xff000000u; }
    draw::PenStyle PenStyle() const final { return penStyle_; }
    void SetPenStyle(draw::PenStyle style) final { penStyle_ = style; }
    int PenWidth() const final { return penWidth_; }
    void SetPenWidth(int width) final;
    draw::PenMode PenMode() const final { return penMode_; }
    void SetPenMode(draw::PenMode mode) final { penMode_ = mode; }

    draw::BrushStyle BrushStyle() const final { return brushStyle_; }
    void SetBrushStyle(draw::BrushStyle style) final { brushStyle_ = style; }
    Rgb BrushColor() const final { return brushColor_; }
    void SetBrushColor(Rgb color) final { brushColor_ = color | 0xff000000u; }
    Rgb FontColor() const final { return fontColor_; }
    void SetFontColor(Rgb color) final { fontColor_ = color | 0xff000000u; }

    void MoveTo(int x, int y) final;
    void LineTo(int x, int y) final;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) final;
    void Rectangle(int x1, int y1, int x2, int y2) final;

protected:
    RasterSurface() = default;
    RasterSurface(const RasterSurface&) = default;
    RasterSurface(RasterSurface&&) = default;
    RasterSurface& operator=(const RasterSurface&) = default;
    RasterSurface& operator=(RasterSurface&&) = default;

    // The pixels to draw into now; false when there is nothing to draw on.
    virtual bool Pixels(raster::Pixels& pixels) = 0;
    // Runs after the drawing ratio has changed.
    virtual void RatioChanged() {}
    // A colour (0xffRRGGBB) as the pixels hold it. The same word unless the surface keeps its
    // pixels in another channel order (a browser canvas's is R, G, B, A in memory); pen figures
    // come out alike either way, not-xor included, as it treats every channel the same.
    virtual Rgb PixelColour(Rgb colour) const { return colour; }
    // The pen, brush, font colour and current point of a fresh surface; the ratio stays.
    void ResetState();
    // The device pixel where the logical edge x lies: round(x * r).
    raster::i64 Edge(raster::i64 x) const;
    // Called before a figure is drawn with where its pixels may change, for a surface that
    // shows only what changed: a line with this pen's nib `width` pixels wide, whose thin
    // pixels run from (x0, y0) to (x1, y1) (each nib reaching `width` pixels right and down of
    // its thin pixel), or a box of pixels. The line's default passes on its bounding box.
    virtual void LineReach(raster::i64 x0, raster::i64 y0, raster::i64 x1, raster::i64 y1,
                           raster::i64 width);
    virtual void BoxReach(const raster::Box&) {}

private:
    // The pen in device pixels, and the thin pixel of logical coordinate p for it.
    raster::Pen DevicePen(const raster::Pixels& pixels) const;
    raster::i64 Thin(int p, raster::i64 nib) const;
    void UpdateNib();

    double ratio_ = 1;
    Rgb penColor_ = 0xff000000u;
    draw::PenStyle penStyle_ = draw::PenStyle::Solid;
    int penWidth_ = 1;
    raster::i64 nib_ = 1;  // the pen's width in device pixels, before the picture's bound
    raster::i64 dash_ = 1; // a dotted pen's dots and gaps in device pixels
    draw::PenMode penMode_ = draw::PenMode::Copy;
    draw::BrushStyle brushStyle_ = draw::BrushStyle::Solid;
    Rgb brushColor_ = 0xffffffffu;
    Rgb fontColor_ = 0xff000000u;
    int curX_ = 0;
    int curY_ = 0;
    raster::Scratch scratch_;
};

} // namespace draw
