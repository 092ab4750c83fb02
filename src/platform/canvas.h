// A drawing surface over a 32-bit RGB QImage with a pen (colour, style, width, copy or
// not-xor mode), a brush for text boxes and a font. Pen figures are rasterised straight into the pixels (fast and exact, so
// that a figure drawn twice in not-xor mode restores the picture); text uses QPainter.
// Used by the bench view and the graph plotter.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

enum class PenStyle { Solid, Dotted };
enum class PenMode { Copy, NotXor };
enum class BrushStyle { Clear, Solid };

class Canvas {
public:
    // Draws into `image`, which must outlive the canvas and be Format_RGB32. Starts with the
    // defaults: black solid pen of width 1 in copy mode, solid white brush, black font
    // "MS Sans Serif" 8 pt, current point (0, 0).
    explicit Canvas(QImage* image);

    QImage* Image() const { return image_; }

    // Pen
    QRgb PenColor() const { return penColor_; }
    void SetPenColor(QRgb color) { penColor_ = color | 0xff000000u; }
    platform::PenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(platform::PenStyle style) { penStyle_ = style; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    platform::PenMode PenMode() const { return penMode_; }
    void SetPenMode(platform::PenMode mode) { penMode_ = mode; }

    // Brush (fills text boxes; closed figures are never filled here)
    platform::BrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(platform::BrushStyle style) { brushStyle_ = style; }
    QRgb BrushColor() const { return brushColor_; }
    void SetBrushColor(QRgb color) { brushColor_ = color | 0xff000000u; }

    // Font: face name, size in points (drawn at 96 dpi), bold, colour.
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
    QImage* image_;
    QRgb penColor_ = 0xff000000u;
    platform::PenStyle penStyle_ = platform::PenStyle::Solid;
    int penWidth_ = 1;
    platform::PenMode penMode_ = platform::PenMode::Copy;
    platform::BrushStyle brushStyle_ = platform::BrushStyle::Solid;
    QRgb brushColor_ = 0xffffffffu;
    QRgb fontColor_ = 0xff000000u;
    QFont font_;
    int curX_ = 0;
    int curY_ = 0;
    std::vector<std::uint64_t> marks_; // scratch: which pixels a figure has touched
};

} // namespace platform
