#include "pictures/benchview.h"

#include "numbers/numbers.h"
#include "pictures/colours.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace pictures {

using numbers::RoundToInt;

namespace {

constexpr long double LeftMargin = 20;    // column of x = 0
constexpr long double BenchLength = 3000; // mm, mapped onto columns 20 to W
constexpr long double HalfHeight = 100;   // mm between the axis and either edge
constexpr int GlyphInset = 2;             // rows between a lens glyph and the edges
constexpr int AxisFontPixels = 13;        // 10 points at 96 dpi
constexpr int ScaleFontPixels = 11;       // 8 points at 96 dpi

} // namespace

BenchView::BenchView(draw::Surface* bench, draw::Surface* scale, Texts texts)
    : bench_(bench), scale_(scale), texts_(std::move(texts)) {}

// The column and row of a point are the extended-precision sums below, rounded half to even.
// The same sums in double precision give the same whole number unless it lies next to a half;
// only then are the extended sums worked out. Each of the four operations is off by at most
// 2^-53 of the terms, the largest of which stays under about 2^31 when the sum is under 1e9,
// so the double sum is within 1e-6 of the exact one.
namespace {
constexpr double QuickError = 1e-6;
} // namespace

int32_t BenchView::BenchX(long double x) const {
    const int w = bench_->DrawingWidth();
    const double quick = (w - double(LeftMargin)) * (double(x) / double(BenchLength)) + double(LeftMargin);
    if (const std::optional<int32_t> column = numbers::RoundToIntIfClear(quick, QuickError))
        return *column;
    return RoundToInt((w - LeftMargin) * (x / BenchLength) + LeftMargin);
}

int32_t BenchView::BenchY(long double y) const {
    const int h = bench_->DrawingHeight();
    const double quick = (1 - double(y) / double(HalfHeight)) * (h / 2.0);
    if (const std::optional<int32_t> row = numbers::RoundToIntIfClear(quick, QuickError))
        return *row;
    return RoundToInt((1 - y / HalfHeight) * (static_cast<long double>(h) / 2));
}

int32_t BenchView::BenchMM(int32_t column) const {
    const long double w = bench_->DrawingWidth();
    const long double perPixel = 1 / (w - LeftMargin);
    return RoundToInt(perPixel * (static_cast<long double>(column) - LeftMargin) * BenchLength);
}

void BenchView::NewBitmap(draw::Surface* image) {
    image->NewPicture();
}

void BenchView::NewPictures() {
    NewBitmap(bench_);
    NewBitmap(scale_);
    for (std::optional<Glyph>& glyph : glyphs_)
        glyph.reset();
    traceShown_ = false;
    bench_->SetPenMode(draw::PenMode::NotXor);
}

void BenchView::DrawBench() {
    draw::Surface& c = *bench_;
    const long double h = bench_->DrawingHeight();

    c.SetFont(draw::SerifFace, AxisFontPixels);
    c.SetFontColor(RayColour);
    const std::string& axisLabel = texts_.opticAxis;
    c.TextOut(BenchX(BenchLength) - RoundToInt(1.25L * c.TextWidth(axisLabel)),
              RoundToInt(h / 2) - 15, axisLabel);

    c.SetPenColor(RayColour);
    c.SetPenStyle(draw::PenStyle::Dotted);
    c.MoveTo(BenchX(0), BenchY(0));
    c.LineTo(BenchX(BenchLength), BenchY(0));

    c.TextOut(5, BenchY(0) + 15, texts_.object);
    bench_->Update();

    DrawArrow(true, 0, 1);
    DrawScale(false, 0);
}

void BenchView::DrawScale(bool zoom, double requiredImagePosition) {
    NewBitmap(scale_);
    draw::Surface& s = *scale_;
    s.SetFont(draw::SerifFace, ScaleFontPixels);
    s.SetFontColor(RayColour);
    s.SetPenColor(RayColour);
    s.SetPenStyle(draw::PenStyle::Solid);

    for (int k = 0; k <= 5; ++k) {
        const int x = 500 * k;
        const std::string label = std::to_string(x);
        const int32_t column = BenchX(x);
        s.TextOut(column - RoundToInt(s.TextWidth(label) / 2.0L), 15, label);
        s.MoveTo(column, 0);
        s.LineTo(column, 10);
    }
    const std::string& unit = texts_.unit;
    s.TextOut(BenchX(BenchLength) - s.TextWidth(unit), 15, unit);

    if (zoom) {
        std::string number = numbers::FormatFixed(requiredImagePosition, 1);
        if (const auto point = number.find('.'); point != std::string::npos)
            number.replace(point, 1, texts_.decimalSeparator);
        const std::string label = texts_.requiredImagePosition + number;
        const int32_t column = BenchX(requiredImagePosition);
        s.SetFontColor(RequiredColour);
        s.SetPenColor(RequiredColour);
        s.SetPenStyle(draw::PenStyle::Dotted);
        s.TextOut(column - numbers::DivTrunc(s.TextWidth(label), 2), 30, label);
        s.MoveTo(column, 0);
        s.LineTo(column, 25);

        // The same position through the whole bench, in the bench's own pen mode.
        draw::Surface& c = *bench_;
        c.SetPenColor(RequiredColour);
        c.SetPenStyle(draw::PenStyle::Dotted);
        c.MoveTo(column, 0);
        c.LineTo(column, bench_->DrawingHeight());
        bench_->Update();
    }
    scale_->Update();
}

void BenchView::ShowLens(int n, int32_t position, int32_t focal, bool inUse) {
    if (n < 1 || n > 3)
        return;
    std::optional<Glyph>& shown = glyphs_[n - 1];
    bench_->SetPenColor(LensColours[n - 1]);
    if (shown)
        DrawLens(shown->position, shown->focal, shown->penWidth, shown->style); // erases it
    const Glyph glyph{position, focal, 1, inUse ? draw::PenStyle::Solid : draw::PenStyle::Dotted};
    DrawLens(glyph.position, glyph.focal, glyph.penWidth, glyph.style);
    shown = glyph;
}

const std::optional<BenchView::Glyph>& BenchView::LensGlyph(int n) const {
    return glyphs_[n < 1 ? 0 : (n > 3 ? 2 : n - 1)];
}

void BenchView::ShowTrace(const optics::OneBased<optics::Ray, 3>& rays,
                          const optics::OneBased<optics::ImageState, 3>& images) {
    if (traceShown_)
        DrawTrace(); // erases it
    rays_ = rays;
    images_ = images;
    DrawTrace();
    traceShown_ = true;
}

void BenchView::DrawTrace() {
    DrawRays(rays_);
    for (int k = 1; k <= 3; ++k) {
        const optics::ImageState& image = images_[k];
        if (image.exists)
            DrawArrow(image.solid, image.position, image.magnification);
    }
}

void BenchView::DrawArrow(bool solid, double position, double magnification) {
    // Height and head length in mm; negative heights hang below the axis.
    const double h = 25.0L * magnification;
    const double d = (h * 8.0L) / 10;
    const long double x = position;

    draw::Surface& c = *bench_;
    c.SetPenColor(ArrowColour);
    c.SetPenStyle(solid ? draw::PenStyle::Solid : draw::PenStyle::Dotted);

    const int32_t column = BenchX(x);
    const int32_t tip = BenchY(h);
    c.MoveTo(column, BenchY(0));
    c.LineTo(column, tip);
    c.LineTo(BenchX(x - d), BenchY(d));
    c.MoveTo(column, tip);
    c.LineTo(BenchX(x + d), BenchY(d));
    bench_->Update();
}

void BenchView::DrawLens(int32_t position, int32_t focal, int32_t penWidth, draw::PenStyle style) {
    // Half-width in mm: shorter focal lengths give fatter glyphs.
    double w = 10;
    if (focal != 0) {
        const long double magnitude = std::llabs(static_cast<long long>(focal));
        w = 200 / std::sqrt(magnitude) + 15;
    }
    const double v = w + 15;
    const long double p = position;

    draw::Surface& c = *bench_;
    c.SetPenStyle(style);
    c.SetPenWidth(penWidth);
    c.SetBrushStyle(draw::BrushStyle::Clear);

    const int top = GlyphInset;
    const int bottom = bench_->DrawingHeight() - GlyphInset;
    if (focal > 0) {
        const int32_t left = BenchX(p - w);
        c.Arc(left, top, BenchX(p + w), bottom, left, top, left, top);
    } else if (focal < 0) {
        // Right face, left face, then the top and bottom edges.
        c.Arc(BenchX(p + 15), top, BenchX(p + 2 * v), bottom, BenchX(p + v), top, BenchX(p + v),
              bottom);
        c.Arc(BenchX(p - 2 * v), top, BenchX(p - 15), bottom, BenchX(p - v - 15), bottom,
              BenchX(p - v - 15), top);
        c.MoveTo(BenchX(p - v), top);
        c.LineTo(BenchX(p + v), top);
        c.MoveTo(BenchX(p - v), bottom);
        c.LineTo(BenchX(p + v), bottom);
    } else {
        c.Rectangle(BenchX(p - 10), top, BenchX(p + 10), bottom);
    }
    bench_->Update();
}

void BenchView::DrawRays(const optics::OneBased<optics::Ray, 3>& rays) {
    draw::Surface& c = *bench_;
    c.SetPenColor(RayColour);
    c.SetPenStyle(draw::PenStyle::Solid);
    c.SetPenWidth(1);
    for (int i = 1; i <= 3; ++i) {
        const optics::Ray& ray = rays[i];
        c.MoveTo(BenchX(ray[1].x), BenchY(ray[1].y));
        for (int k = 2; k <= 5; ++k)
            c.LineTo(BenchX(ray[k].x), BenchY(ray[k].y));
    }
    bench_->Update();
}

} // namespace pictures
