// The bench picture and the scale strip under it: the mapping between bench millimetres and
// pixels, and the drawing of every figure on them. Figures on the bench are drawn in the
// canvas's pen mode (not-xor once a page has been entered), so drawing one again removes it.
// The bench controller holds one BenchView and draws through it.
#pragma once

#include "optics/bench.h"
#include "platform/imagecontrol.h"

#include <QCoreApplication>

#include <cstdint>

class BenchView {
    Q_DECLARE_TR_FUNCTIONS(BenchView)

public:
    BenchView(platform::ImageControl* bench, platform::ImageControl* scale);

    // Millimetres along the bench to a column of the bench picture (x = 0 at column 20,
    // x = 3000 at column W), and back; millimetres above the axis to a row.
    int32_t BenchX(long double x) const;
    int32_t BenchY(long double y) const;
    int32_t BenchMM(int32_t column) const;

    // A fresh white bitmap of the control's current size.
    static void NewBitmap(platform::ImageControl* image);

    // Axis, its label, the object label and arrow, and the plain scale.
    void DrawBench();
    // Rebuilds the scale strip; with zoom also marks the required image position on the
    // strip and draws a dotted blue line through the bench at that position.
    void DrawScale(bool zoom, double requiredImagePos);
    // One object or image arrow 25 mm x magnification high at `position`.
    void DrawArrow(bool solid, double position, double magnification);
    // One lens glyph in the pen colour already set on the bench canvas.
    void DrawLens(int32_t position, int32_t focal, int32_t penWidth, optics::PenStyle style);
    // The three rays as polylines through their five points.
    void DrawRays(const optics::OneBased<optics::TRay, 3>& rays);

    platform::ImageControl* Bench() const { return bench_; }
    platform::ImageControl* Scale() const { return scale_; }

private:
    platform::ImageControl* bench_;
    platform::ImageControl* scale_;
};
