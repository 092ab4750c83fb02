/*
 * Converts bench millimetres to pixels and draws the axis, scale, arrows, lenses and rays with
 * that mapping. BenchX and BenchY read the control's drawing size on each call, so a figure can be
 * erased by drawing it again only while that size is unchanged. The methods share the bench canvas
 * and its pen: each sets what it depends on, but DrawLens takes the colour it finds and DrawArrow
 * the width. DrawBench ends with the object arrow and a plain scale, and each drawing method
 * finishes by requesting a repaint.
 */
#include "window/benchview.h"

#include "numbers/numbers.h"
#include "platform/fonts.h"
#include "platform/translations.h"

#include <cmath>
#include <cstdlib>

using numbers::RoundToInt;

namespace {

constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);

constexpr long double LeftMargin = 20;    // column of x = 0
constexpr long double BenchLength = 3000; // mm, mapped onto columns 20 to W
constexpr long double HalfHeight = 100;   // mm between the axis and either edge
constexpr int GlyphInset = 2;             // rows between a lens glyph and the edges

platform::PenStyle ToCanvas(optics::PenStyle style) {
    return style == optics::PenStyle::Solid ? platform::PenStyle::Solid
                                            : platform::PenStyle::Dotted;
}

} // namespace

BenchView::BenchView(platform::ImageControl* bench, platform::ImageControl* scale)
    : bench_(bench), scale_(scale) {}

// With a drawing width of 620, x = 1500 gives 600 * 0.5 + 20 = column 320. Nothing is clamped, so
// positions beyond 3000 mm land to the right of the picture.
int32_t BenchView::BenchX(long double x) const {
    const long double w = bench_->DrawingWidth();
    return RoundToInt((w - LeftMargin) * (x / BenchLength) + LeftMargin);
}

// Rows grow downwards, hence the 1 - y / HalfHeight. With a height of 200, y = 25 gives row 75,
// the axis row 100 and y = -25 row 125.
int32_t BenchView::BenchY(long double y) const {
    const long double h = bench_->DrawingHeight();
    return RoundToInt((1 - y / HalfHeight) * (h / 2));
}

// The inverse of BenchX, up to rounding: at width 620 one column spans 5 mm, so column 320 gives
// 1500 and column 321 gives 1505. Columns left of 20 give negative millimetres. The width must be
// greater than the margin for the division to make sense.
int32_t BenchView::BenchMM(int32_t column) const {
    const long double w = bench_->DrawingWidth();
    const long double perPixel = 1 / (w - LeftMargin);
    return RoundToInt(perPixel * (static_cast<long double>(column) - LeftMargin) * BenchLength);
}

void BenchView::NewBitmap(platform::ImageControl* image) {
    image->NewBitmap();
}

void BenchView::DrawBench() {
    platform::Canvas& c = bench_->Canvas();
    const long double h = bench_->DrawingHeight();

    c.SetFont(platform::SerifFace, 10);
    c.SetFontColor(Black);
    const QString axisLabel = tr("Optic axis");
    // Starting 1.25 text widths before the end leaves a quarter of a width free on the right: a
    // label 80 pixels wide ends 20 pixels short of x = 3000.
    c.TextOut(BenchX(BenchLength) - RoundToInt(1.25L * c.TextWidth(axisLabel)),
              RoundToInt(h / 2) - 15, axisLabel);

    c.SetPenColor(Black);
    c.SetPenStyle(platform::PenStyle::Dotted);
    c.MoveTo(BenchX(0), BenchY(0));
    c.LineTo(BenchX(BenchLength), BenchY(0));

    c.TextOut(5, BenchY(0) + 15, tr("Object"));
    bench_->update();

    // The object is an arrow of magnification 1 at x = 0, so image arrows drawn by the same method
    // are to its scale.
    DrawArrow(true, 0, 1);
    DrawScale(false, 0);
}

// The strip starts from a new bitmap, so its old marks vanish. The bench is not cleared: in the
// not-xor pen, a second call with zoom and the same position takes the blue line off the bench
// again.
void BenchView::DrawScale(bool zoom, double requiredImagePos) {
    NewBitmap(scale_);
    platform::Canvas& s = scale_->Canvas();
    s.SetFont(platform::SerifFace, 8);
    s.SetFontColor(Black);
    s.SetPenColor(Black);
    s.SetPenStyle(platform::PenStyle::Solid);

    // Ticks run from 0 to 2500; the right end, 3000, is left to the unit.
    for (int k = 0; k <= 5; ++k) {
        const int x = 500 * k;
        const QString label = QString::number(x);
        const int32_t column = BenchX(x);
        s.TextOut(column - RoundToInt(s.TextWidth(label) / 2.0L), 15, label);
        s.MoveTo(column, 0);
        s.LineTo(column, 10);
    }
    const QString unit = tr("(mm)");
    s.TextOut(BenchX(BenchLength) - s.TextWidth(unit), 15, unit);

    if (zoom) {
        const QString label = tr("Required image position = ") +
                              platform::TranslatedDecimals(QString::fromStdString(
                                  numbers::FormatFixed(requiredImagePos, 1)));
        const int32_t column = BenchX(requiredImagePos);
        s.SetFontColor(Blue);
        s.SetPenColor(Blue);
        s.SetPenStyle(platform::PenStyle::Dotted);
        s.TextOut(column - numbers::DivTrunc(s.TextWidth(label), 2), 30, label);
        s.MoveTo(column, 0);
        s.LineTo(column, 25);

        // The same position through the whole bench, in the bench's own pen mode.
        platform::Canvas& c = bench_->Canvas();
        c.SetPenColor(Blue);
        c.SetPenStyle(platform::PenStyle::Dotted);
        c.MoveTo(column, 0);
        c.LineTo(column, bench_->DrawingHeight());
        bench_->update();
    }
    scale_->update();
}

void BenchView::DrawArrow(bool solid, double position, double magnification) {
    // Height and head length in mm; negative heights hang below the axis.
    const double h = 25.0L * magnification;
    // The head's strokes end d to either side of the shaft at height d, four fifths of the way up.
    // Magnification 1 gives h = 25 and d = 20; magnification -2 gives h = -50 and d = -40, which
    // turns the head downwards and swaps its two strokes.
    const double d = (h * 8.0L) / 10;
    const long double x = position;

    platform::Canvas& c = bench_->Canvas();
    c.SetPenColor(Green);
    c.SetPenStyle(solid ? platform::PenStyle::Solid : platform::PenStyle::Dotted);

    const int32_t column = BenchX(x);
    const int32_t tip = BenchY(h);
    c.MoveTo(column, BenchY(0));
    c.LineTo(column, tip);
    c.LineTo(BenchX(x - d), BenchY(d));
    c.MoveTo(column, tip);
    c.LineTo(BenchX(x + d), BenchY(d));
    bench_->update();
}

void BenchView::DrawLens(int32_t position, int32_t focal, int32_t penWidth,
                         optics::PenStyle style) {
    // Half-width in mm: shorter focal lengths give fatter glyphs.
    double w = 10;
    // A focal length of 100 gives w = 200 / 10 + 15 = 35, and 400 gives 25; very long ones
    // approach 15. Zero is kept out of the division and is drawn below as a plain box 20 mm wide.
    if (focal != 0) {
        // Widened before taking the magnitude, since the lowest int32_t has no positive
        // counterpart in 32 bits.
        const long double magnitude = std::llabs(static_cast<long long>(focal));
        w = 200 / std::sqrt(magnitude) + 15;
    }
    // Half the width of a diverging glyph at its top and bottom. For focal = -400, w is 25 and v
    // is 40: the edges run from p - 40 to p + 40, while the faces close in to p - 15 and p + 15 on
    // the axis.
    const double v = w + 15;
    const long double p = position;

    platform::Canvas& c = bench_->Canvas();
    c.SetPenStyle(ToCanvas(style));
    c.SetPenWidth(penWidth);
    c.SetBrushStyle(platform::BrushStyle::Clear);

    const int top = GlyphInset;
    const int bottom = bench_->DrawingHeight() - GlyphInset;
    if (focal > 0) {
        // Start and end are the same point, so the arc runs all the way round as a closed ellipse
        // 2w wide.
        const int32_t left = BenchX(p - w);
        c.Arc(left, top, BenchX(p + w), bottom, left, top, left, top);
    } else if (focal < 0) {
        // Right face, left face, then the top and bottom edges.
        c.Arc(BenchX(p + 15), top, BenchX(p + 2 * v), bottom, BenchX(p + v), top, BenchX(p + v),
              bottom);
        // The ends are given bottom first here and top first for the right face; the order selects
        // which side of the ellipse is drawn, in both cases the one facing the lens centre.
        c.Arc(BenchX(p - 2 * v), top, BenchX(p - 15), bottom, BenchX(p - v - 15), bottom,
              BenchX(p - v - 15), top);
        c.MoveTo(BenchX(p - v), top);
        c.LineTo(BenchX(p + v), top);
        c.MoveTo(BenchX(p - v), bottom);
        c.LineTo(BenchX(p + v), bottom);
    } else {
        c.Rectangle(BenchX(p - 10), top, BenchX(p + 10), bottom);
    }
    bench_->update();
}

void BenchView::DrawRays(const optics::OneBased<optics::TRay, 3>& rays) {
    platform::Canvas& c = bench_->Canvas();
    c.SetPenColor(Black);
    c.SetPenStyle(platform::PenStyle::Solid);
    // DrawLens leaves its own pen width on this canvas, so it is set back here before the rays are
    // drawn.
    c.SetPenWidth(1);
    for (int i = 1; i <= 3; ++i) {
        const optics::TRay& ray = rays[i];
        c.MoveTo(BenchX(ray[1].X), BenchY(ray[1].Y));
        for (int k = 2; k <= 5; ++k)
            c.LineTo(BenchX(ray[k].X), BenchY(ray[k].Y));
    }
    bench_->update();
}
