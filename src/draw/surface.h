// The small drawing interface the bench picture and the graphs are drawn on: a pen, a brush, a
// font and a current point, pen figures and text, all in drawing units. Plain C++: the
// desktop draws through its Qt canvas, a picture in memory through BufferSurface, and any
// other front end through a surface of its own.
//
// A fresh surface has a black solid pen of width 1 in copy mode, a solid white brush, a black
// font in SansFace at 11 pixels, and its current point at (0, 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace draw {

// A colour as 0xffRRGGBB: the layout of the desktop's 32-bit pixels. Surfaces ignore the top
// byte of a colour they are given and write 0xff there.
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int red, int green, int blue) {
    return 0xff000000u | (Rgb(red & 0xff) << 16) | (Rgb(green & 0xff) << 8) | Rgb(blue & 0xff);
}

enum class PenStyle { Solid, Dotted };
// Copy paints the pen's colour; NotXor turns each pixel into the complement of the pen's
// colour xor the pixel, so that a figure drawn twice leaves the picture as it was.
enum class PenMode { Copy, NotXor };
enum class BrushStyle { Clear, Solid };

// The faces pictures ask for. Each front end resolves them to fonts of its own that measure
// alike: a serif face for the pictures' texts, a sans-serif one for controls.
inline constexpr std::string_view SerifFace = "Times New Roman";
inline constexpr std::string_view SansFace = "MS Sans Serif";

struct Point {
    int x = 0;
    int y = 0;
};

class Surface {
public:
    virtual ~Surface() = default;

    // The drawing's size in drawing units.
    virtual int DrawingWidth() const = 0;
    virtual int DrawingHeight() const = 0;
    // A fresh, all-white picture of the drawing's present size, with the pen, brush, font and
    // current point of a fresh surface. Everything drawn before is gone.
    virtual void NewPicture() = 0;
    // What has been drawn may be shown: a window schedules a repaint of the picture.
    virtual void Update() = 0;

    // Pen. Widths below 1 count as 1.
    virtual Rgb PenColor() const = 0;
    virtual void SetPenColor(Rgb color) = 0;
    virtual draw::PenStyle PenStyle() const = 0;
    virtual void SetPenStyle(draw::PenStyle style) = 0;
    virtual int PenWidth() const = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual draw::PenMode PenMode() const = 0;
    virtual void SetPenMode(draw::PenMode mode) = 0;

    // Brush: fills text boxes; figures are never filled.
    virtual draw::BrushStyle BrushStyle() const = 0;
    virtual void SetBrushStyle(draw::BrushStyle style) = 0;
    virtual Rgb BrushColor() const = 0;
    virtual void SetBrushColor(Rgb color) = 0;

    // Font: a face, its size in pixels (character height) and weight, and its colour.
    virtual void SetFont(std::string_view face, int pixelSize, bool bold) = 0;
    void SetFont(std::string_view face, int pixelSize) { SetFont(face, pixelSize, false); }
    virtual Rgb FontColor() const = 0;
    virtual void SetFontColor(Rgb color) = 0;

    // Pen figures. Coordinates may lie anywhere in the 32-bit range; what falls outside the
    // picture is clipped, and the same call always touches the same pixels.
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the current point up to, not including, (x, y); (x, y) becomes current.
    virtual void LineTo(int x, int y) = 0;
    // The counter-clockwise part (as seen on screen) of the ellipse inscribed in the box
    // (x1, y1)-(x2, y2), from the radial towards (x3, y3) to the radial towards (x4, y4);
    // the whole ellipse when the two points coincide. Right and bottom edges exclusive.
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Outline of the box, right and bottom edges exclusive.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    // MoveTo the first point, LineTo each of the others.
    void Polyline(const Point* points, std::size_t count);
    // The whole ellipse inscribed in the box.
    void Ellipse(int x1, int y1, int x2, int y2) { Arc(x1, y1, x2, y2, x1, y1, x1, y1); }

    // Text (UTF-8) with its top-left corner at (x, y); the text box is filled with the brush
    // when the brush is solid. Not affected by the pen mode.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // The text box's size in drawing units.
    virtual int TextWidth(std::string_view text) const = 0;
    virtual int TextHeight(std::string_view text) const = 0;

protected:
    Surface() = default;
    Surface(const Surface&) = default;
    Surface(Surface&&) = default;
    Surface& operator=(const Surface&) = default;
    Surface& operator=(Surface&&) = default;
};

inline void Surface::Polyline(const Point* points, std::size_t count) {
    if (count == 0)
        return;
    MoveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < count; ++i)
        LineTo(points[i].x, points[i].y);
}

} // namespace draw
