// A drawing surface over a 32-bit RGB QImage: a pen, a brush, a font and a current point,
// which the bench view and the graph plotter draw with. Pen figures are rasterised straight
// into the pixels (fast, and exact, so that a figure drawn twice in not-xor mode restores the
// picture); text uses QPainter.
//
// Coordinates are drawing units. The drawing ratio says how many device pixels of the image
// make one drawing unit (1 on an ordinary screen, 2 on a 200 % screen or when zoomed in), and
// every figure is rasterised at the image's own resolution:
//  - A logical pixel p covers the device pixels from p * r on; a figure's thin pixel for p is
//    the top-left pixel of the pen's nib centred there: floor(((2p + 1) r - w + 1) / 2) for a
//    nib w device pixels wide, which at ratio 1 is p - (w - 1) / 2.
//  - A pen n units wide is max(1, round(n * r)) device pixels wide. The nib is a square,
//    except that a line drawn with a one-unit pen gets a run across the line (down or to the
//    right), so that the lines of a polyline meet edge to edge without overlapping, as thin
//    lines do at ratio 1.
//  - A dotted pen paints dots and gaps of max(1, round(r)) thin pixels each.
//  - An ellipse or box goes through the thin pixels of its box's outermost logical pixels.
//  - Text uses the font at round(pixel size * r) pixels, without antialiasing, so pictures
//    come out the same from run to run. Its box runs from round(x * r) to round((x + width)
//    * r), and a little further where the scaled text does. TextWidth and TextHeight measure
//    the font at ratio 1, so layout made from them is the same at every ratio.
// At ratio 1 all of this is the plain pixel picture.
#pragma once

#include "platform/raster.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

namespace platform {

enum class PenStyle { Solid, Dotted };
enum class PenMode { Copy, NotXor };
enum class BrushStyle { Clear, Solid };

class Canvas {
public:
    // Draws into `image`, which must outlive the canvas and be Format_RGB32. Starts with the
    // defaults: black solid pen of width 1 in copy mode, solid white brush, black font
    // "MS Sans Serif" 8 pt, current point (0, 0), drawing ratio 1.
    explicit Canvas(QImage* image);

    QImage* Image() const { return image_; }

    // Device pixels per drawing unit. Anything that is not a positive finite number counts as
    // 1; the ratio is held between 1/64 and 64.
    double DrawingRatio() const { return ratio_; }
    void SetDrawingRatio(double ratio);

    // Pen
    QRgb PenColor() const { return penColor_; }
    void SetPenColor(QRgb color) { penColor_ = color | 0xff000000u; }
    platform::PenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(platform::PenStyle style) { penStyle_ = style; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width);
    platform::PenMode PenMode() const { return penMode_; }
    void SetPenMode(platform::PenMode mode) { penMode_ = mode; }

    // Brush (fills text boxes; closed figures are never filled here)
    platform::BrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(platform::BrushStyle style) { brushStyle_ = style; }
    QRgb BrushColor() const { return brushColor_; }
    void SetBrushColor(QRgb color) { brushColor_ = color | 0xff000000u; }

    // Font: face name, size in points (drawn at 96 dpi), bold, colour. Font() is the font at
    // ratio 1, the one text is measured with.
    void SetFont(const QString& face, int points, bool bold = false);
    void SetFontSize(int points);
    void SetFontColor(QRgb color) { fontColor_ = color | 0xff000000u; }
    QRgb FontColor() const { return fontColor_; }
    const QFont& Font() const { return font_; }

    // Pen figures. Coordinates may lie anywhere in the 32-bit range; what falls outside the
    // image is clipped, and the same call always touches the same pixels.
    void MoveTo(int x, int y);
    // Draws from the current point up to, not including, (x, y); (x, y) becomes current.
    void LineTo(int x, int y);
    // The counter-clockwise part (as seen on screen) of the ellipse inscribed in the box
    // (x1, y1)-(x2, y2), from the radial towards (x3, y3) to the radial towards (x4, y4);
    // the whole ellipse when the two points coincide. Right and bottom edges exclusive.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Outline of the box, right and bottom edges exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);

    // Text with its top-left corner at (x, y); the text box is filled with the brush when
    // the brush is solid. Not affected by the pen mode.
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

private:
    // The pen in device pixels, and the thin pixel of logical coordinate p for it.
    raster::Pen DevicePen(const raster::Surface& surface) const;
    raster::i64 Thin(int p, raster::i64 nib) const;
    // The device pixel where the logical edge x lies: round(x * r).
    raster::i64 Edge(raster::i64 x) const;
    void UpdateNib();
    void UpdateDeviceFont();

    QImage* image_;
    double ratio_ = 1;
    QRgb penColor_ = 0xff000000u;
    platform::PenStyle penStyle_ = platform::PenStyle::Solid;
    int penWidth_ = 1;
    raster::i64 nib_ = 1;  // the pen's width in device pixels, before the image's bound
    raster::i64 dash_ = 1; // a dotted pen's dots and gaps in device pixels
    platform::PenMode penMode_ = platform::PenMode::Copy;
    platform::BrushStyle brushStyle_ = platform::BrushStyle::Solid;
    QRgb brushColor_ = 0xffffffffu;
    QRgb fontColor_ = 0xff000000u;
    QFont font_;
    QFont deviceFont_; // font_ scaled to the drawing ratio
    int curX_ = 0;
    int curY_ = 0;
    raster::Scratch scratch_;
};

} // namespace platform
