// The bench picture and the scale strip under it: the mapping between bench millimetres and
// drawing units, the drawing of every figure on them, and what the bench picture shows.
// Figures on the bench are drawn in the surface's pen mode (not-xor once NewPictures has run),
// so drawing one again removes it: the view remembers each lens glyph and the last trace's
// rays and image arrows as it drew them, and erases them that way before it draws anew. The
// texts come from the front end, already in the user's language.
#pragma once

#include "draw/surface.h"
#include "optics/bench.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pictures {

class BenchView {
public:
    // The texts the bench and its scale show, in the user's language (their rows in
    // lab/texts.h are named after them).
    struct Texts {
        std::string opticAxis;             // OpticAxis
        std::string object;                // Object
        std::string unit;                  // ScaleUnit, the scale's unit
        std::string requiredImagePosition; // RequiredImagePosition, before the number
        std::string decimalSeparator = ".";  // in that number, as the user's language writes it
    };
    // A lens glyph as it was drawn.
    struct Glyph {
        int32_t position = 0;
        int32_t focal = 0;
        int32_t penWidth = 1;
        draw::PenStyle style = draw::PenStyle::Solid;
    };

    BenchView(draw::Surface* bench, draw::Surface* scale, Texts texts);

    // Millimetres along the bench to a column of the bench picture (x = 0 at column 20,
    // x = 3000 at column W), and back; millimetres above the axis to a row.
    int32_t BenchX(long double x) const;
    int32_t BenchY(long double y) const;
    int32_t BenchMM(int32_t column) const;

    // A fresh white picture on `image`.
    static void NewBitmap(draw::Surface* image);
    // Fresh pictures for the bench and the scale: nothing is shown, and figures on the bench
    // are drawn in not-xor from now on.
    void NewPictures();

    // Axis, its label, the object label and arrow, and the plain scale.
    void DrawBench();
    // Rebuilds the scale strip; with zoom also marks the required image position on the
    // strip and draws a dotted blue line through the bench at that position.
    void DrawScale(bool zoom, double requiredImagePosition);

    // Lens n's glyph (1 to 3) for these settings, in the lens's colour, dotted while the lens
    // is out of the system; the glyph shown before is erased first.
    void ShowLens(int n, int32_t position, int32_t focal, bool inUse);
    // The rays and image arrows of a trace; those of the trace shown before are erased first.
    void ShowTrace(const optics::OneBased<optics::Ray, 3>& rays,
                   const optics::OneBased<optics::ImageState, 3>& images);
    // Lens n's glyph as it is on the picture, if it is.
    const std::optional<Glyph>& LensGlyph(int n) const;
    // Whether a trace is on the picture.
    bool TraceShown() const { return traceShown_; }

    // One object or image arrow 25 mm x magnification high at `position`.
    void DrawArrow(bool solid, double position, double magnification);
    // One lens glyph in the pen colour already set on the bench surface.
    void DrawLens(int32_t position, int32_t focal, int32_t penWidth, draw::PenStyle style);
    // The three rays as polylines through their five points.
    void DrawRays(const optics::OneBased<optics::Ray, 3>& rays);

    draw::Surface* Bench() const { return bench_; }
    draw::Surface* Scale() const { return scale_; }

private:
    // The figures of the trace shown, drawn once more.
    void DrawTrace();

    draw::Surface* bench_;
    draw::Surface* scale_;
    Texts texts_;
    std::optional<Glyph> glyphs_[3];
    bool traceShown_ = false;
    optics::OneBased<optics::Ray, 3> rays_;
    optics::OneBased<optics::ImageState, 3> images_;
};

} // namespace pictures
