// Pen figures are rasterised here straight into the 32-bit pixels; text goes through QPainter.
//
// What every pen figure keeps to:
//  - it touches each of its pixels exactly once, so drawing it twice in not-xor mode gives the
//    picture back bit for bit, also where it crosses other figures;
//  - it is clipped to the image before it is rasterised and all coordinate arithmetic is done
//    in 64 or 128 bits, so any 32-bit coordinates work and the work is bounded by the image;
//  - the same call always touches the same pixels.
// A dotted pen paints every other pixel, starting with the first. A line or a box outline
// counts its pixels along its whole length, so clipping keeps the pattern; an arc counts the
// pixels it has inside the image, counter-clockwise from its start.
// A pen wider than one pixel stamps a width x width square on each painted pixel of the thin
// figure (centred, the extra pixel of an even width going right and down); overlapping squares
// still change each pixel once. A pen wider than twice the image's longer side plus one is
// drawn at that width, which changes nothing where the thin figure crosses the image.

#include "platform/canvas.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

// A half-open rectangle of pixels.
struct Box {
    i64 x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    Box Meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// Quotients rounded down and up, for b > 0.
i128 FloorDiv(i128 a, i128 b) {
    const i128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
i128 CeilDiv(i128 a, i128 b) {
    return -FloorDiv(-a, b);
}

i128 Cross(i64 ax, i64 ay, i64 bx, i64 by) {
    return i128(ax) * by - i128(ay) * bx;
}
i128 Dot(i64 ax, i64 ay, i64 bx, i64 by) {
    return i128(ax) * bx + i128(ay) * by;
}

// The pixels of the image and what the pen does to one of them.
class PixelWriter {
public:
    PixelWriter(QImage& image, QRgb pen, PenMode mode)
        : bits_(reinterpret_cast<std::uint32_t*>(image.bits())),
          stride_(image.bytesPerLine() / 4), area_{0, 0, image.width(), image.height()}, pen_(pen),
          notXor_(mode == PenMode::NotXor) {}

    const Box& Area() const { return area_; }
    void Put(i64 x, i64 y) {
        std::uint32_t& p = bits_[y * stride_ + x];
        p = notXor_ ? (~(p ^ pen_) & 0x00ffffffu) | 0xff000000u : pen_;
    }

private:
    std::uint32_t* bits_;
    i64 stride_;
    Box area_;
    std::uint32_t pen_;
    bool notXor_;
};

// One mark per pixel of a rectangle, for figures that could reach a pixel twice.
class PixelMarks {
public:
    explicit PixelMarks(std::vector<std::uint64_t>& store) : store_(store) {}
    void Cover(const Box& box) {
        box_ = box;
        words_ = box.Empty() ? 0 : (box.x1 - box.x0 + 63) / 64;
        store_.assign(box.Empty() ? 0 : std::size_t(words_ * (box.y1 - box.y0)), 0);
    }
    // True the first time a pixel is marked.
    bool Mark(i64 x, i64 y) {
        const i64 dx = x - box_.x0;
        std::uint64_t& word = store_[std::size_t((y - box_.y0) * words_ + dx / 64)];
        const std::uint64_t bit = std::uint64_t(1) << (dx % 64);
        if (word & bit)
            return false;
        word |= bit;
        return true;
    }
    // Marks the pixels x0 <= x < x1 of row y and calls fresh(x) for each not marked before.
    template <class Fresh> void MarkRun(i64 y, i64 x0, i64 x1, Fresh&& fresh) {
        std::uint64_t* row = &store_[std::size_t((y - box_.y0) * words_)];
        for (i64 dx = x0 - box_.x0, end = x1 - box_.x0; dx < end;) {
            const i64 n = std::min<i64>(64 - dx % 64, end - dx); // bits left in this word
            const std::uint64_t bits = (n == 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1)
                                       << (dx % 64);
            std::uint64_t& word = row[dx / 64];
            for (std::uint64_t added = bits & ~word; added != 0; added &= added - 1)
                fresh(box_.x0 + dx / 64 * 64 + std::countr_zero(added));
            word |= bits;
            dx += n;
        }
    }

private:
    std::vector<std::uint64_t>& store_;
    Box box_{0, 0, 0, 0};
    i64 words_ = 0;
};

// The pen as figures see it: which pixels of a thin figure to paint, and how wide.
class Stroke {
public:
    Stroke(PixelWriter& out, PixelMarks& marks, bool dotted, int width)
        : out_(out), marks_(marks), dotted_(dotted), width_(width), reach_(out.Area()) {
        // Wider than this, a square on any pixel inside the image covers the whole image;
        // holding the width here keeps the work bounded by the image size.
        width_ = std::min(width_, 2 * std::max(reach_.x1, reach_.y1) + 1);
        if (width_ > 1) {
            const i64 before = (width_ - 1) / 2, after = width_ / 2;
            reach_ = {-after, -after, reach_.x1 + before, reach_.y1 + before};
            marks_.Cover(out_.Area());
        }
    }
    // Pixels of the thin figure outside this rectangle change nothing in the image.
    const Box& Reach() const { return reach_; }
    // A figure that may reach a pixel more than once counts only the first time; its marks
    // need to cover `box`, the pixels the figure can reach.
    void MarkWithin(const Box& box) {
        if (width_ == 1)
            marks_.Cover(box.Meet(reach_));
    }
    // Pixel number `index` of a figure that reaches each pixel once.
    void Paint(i64 x, i64 y, i64 index) {
        if (dotted_ && (index & 1) != 0)
            return;
        if (width_ == 1)
            out_.Put(x, y);
        else
            Stamp(x, y);
    }
    // The next pixel of a figure that may reach a pixel more than once.
    void PaintOnce(i64 x, i64 y) {
        if (width_ == 1 && !marks_.Mark(x, y))
            return;
        Paint(x, y, count_++);
    }

private:
    void Stamp(i64 x, i64 y) {
        const i64 left = x - (width_ - 1) / 2, top = y - (width_ - 1) / 2;
        const Box square = Box{left, top, left + width_, top + width_}.Meet(out_.Area());
        for (i64 py = square.y0; py < square.y1; ++py)
            marks_.MarkRun(py, square.x0, square.x1, [&](i64 px) { out_.Put(px, py); });
    }

    PixelWriter& out_;
    PixelMarks& marks_;
    bool dotted_;
    i64 width_;
    Box reach_;
    i64 count_ = 0;
};

// The line from (x0, y0) towards (x1, y1), its end excluded: pixel i (0 <= i < n, n the longer
// of the two spans) lies i steps along the longer axis and round(i * minor / major) along the
// other, halves rounding away from the start. Calls plot(x, y, i) for the pixels inside `clip`
// only, working out where the line enters it instead of walking up to it.
template <class Plot>
void RasterLine(i64 x0, i64 y0, i64 x1, i64 y1, const Box& clip, Plot&& plot) {
    const bool xMajor = std::abs(x1 - x0) >= std::abs(y1 - y0);
    // p runs along the major axis, q along the minor one.
    const i64 p0 = xMajor ? x0 : y0, q0 = xMajor ? y0 : x0;
    const i64 dp = xMajor ? x1 - x0 : y1 - y0, dq = xMajor ? y1 - y0 : x1 - x0;
    const i64 pLo = xMajor ? clip.x0 : clip.y0, pHi = xMajor ? clip.x1 - 1 : clip.y1 - 1;
    const i64 qLo = xMajor ? clip.y0 : clip.x0, qHi = xMajor ? clip.y1 - 1 : clip.x1 - 1;
    const i64 major = std::abs(dp), minor = std::abs(dq);
    const i64 sp = dp < 0 ? -1 : 1, sq = dq < 0 ? -1 : 1;
    if (major == 0 || pLo > pHi || qLo > qHi)
        return;

    // Steps i that keep p inside the clip.
    i128 first = sp > 0 ? pLo - p0 : p0 - pHi, last = sp > 0 ? pHi - p0 : p0 - pLo;
    first = std::max<i128>(first, 0);
    last = std::min<i128>(last, major - 1);
    // Steps that keep q inside: the minor offset t(i) = floor((2 i minor + major) / (2 major))
    // must lie in [tLo, tHi].
    const i128 twoMajor = i128(2) * major;
    if (minor == 0) {
        if (q0 < qLo || q0 > qHi)
            return;
    } else {
        const i128 tLo = sq > 0 ? qLo - q0 : q0 - qHi, tHi = sq > 0 ? qHi - q0 : q0 - qLo;
        first = std::max(first, CeilDiv(twoMajor * tLo - major, i128(2) * minor));
        last = std::min(last, CeilDiv(twoMajor * tHi + major, i128(2) * minor) - 1);
    }
    if (first > last)
        return;

    const i128 start = i128(2) * first * minor + major;
    i64 t = i64(start / twoMajor), rest = i64(start % twoMajor);
    i64 p = p0 + sp * i64(first), q = q0 + sq * t;
    const i64 twoMajor64 = 2 * major, twoMinor = 2 * minor;
    for (i64 i = i64(first); i <= i64(last); ++i) {
        if (xMajor)
            plot(p, q, i);
        else
            plot(q, p, i);
        p += sp;
        rest += twoMinor;
        if (rest >= twoMajor64) {
            rest -= twoMajor64;
            q += sq;
        }
    }
}

// The counter-clockwise turn, as seen on screen, from direction s to direction e, both
// included; the whole turn when they point the same way. Directions have y pointing up.
class Sweep {
public:
    Sweep(i64 sx, i64 sy, i64 ex, i64 ey) : sx_(sx), sy_(sy), ex_(ex), ey_(ey) {
        if (sx_ == 0 && sy_ == 0)
            sx_ = 1;
        if (ex_ == 0 && ey_ == 0)
            ex_ = 1;
        whole_ = Cross(sx_, sy_, ex_, ey_) == 0 && Dot(sx_, sy_, ex_, ey_) > 0;
        endHalf_ = Half(ex_, ey_);
    }
    // The quadrant (0 right-top, 1 top-left, 2 left-bottom, 3 bottom-right) the start lies in,
    // counting each axis with the quadrant that begins there.
    int StartQuadrant() const {
        if (sx_ > 0 && sy_ >= 0)
            return 0;
        if (sx_ <= 0 && sy_ > 0)
            return 1;
        return sx_ < 0 ? 2 : 3;
    }
    // For a direction in the start quadrant: does it lie at or after the start?
    bool FromStart(i64 dx, i64 dy) const { return Cross(sx_, sy_, dx, dy) >= 0; }
    bool Contains(i64 dx, i64 dy) const {
        if (whole_)
            return true;
        const int half = Half(dx, dy);
        if (half != endHalf_)
            return half < endHalf_;
        return Cross(dx, dy, ex_, ey_) >= 0;
    }

private:
    // 0 when the turn from s to d is less than half a turn, else 1.
    int Half(i64 dx, i64 dy) const {
        const i128 c = Cross(sx_, sy_, dx, dy);
        if (c != 0)
            return c > 0 ? 0 : 1;
        return Dot(sx_, sy_, dx, dy) > 0 ? 0 : 1;
    }

    i64 sx_, sy_, ex_, ey_;
    bool whole_ = false;
    int endHalf_ = 0;
};

// The ellipse inscribed in a box, in doubled coordinates about its centre so that pixel
// centres lie on integers whatever the box's parity: column x has u = 2x - cx2, row y has
// v = cy2 - 2y (up is positive), and the curve is (u/a)^2 + (v/b)^2 = 1.
// Over a quarter, the flat part (slope at most 1) has one pixel per column and the steep part
// one per row. Each takes the pixel holding the point of the curve, within that column (row),
// nearest the axis through the centre, so the outermost rows and columns of the box are
// always reached.
struct Ellipse {
    i64 cx2, cy2; // twice the centre
    i64 a, b;     // twice the semi-axes: box width - 1, box height - 1
    i64 u0, v0;   // the least |u| and |v| of a pixel: 0 or 1
    i64 uEnd;     // columns |u| <= uEnd belong to the flat part
    i64 vEnd;     // rows |v| < vEnd belong to the steep part

    explicit Ellipse(const Box& box)
        : cx2(box.x0 + box.x1 - 1), cy2(box.y0 + box.y1 - 1), a(box.x1 - box.x0 - 1),
          b(box.y1 - box.y0 - 1), u0(a & 1), v0(b & 1) {
        if (a == 0) { // a single column: all steep
            uEnd = -1;
            vEnd = b + 2;
            return;
        }
        const double aa = double(a) * double(a), bb = double(b) * double(b);
        const double uTurn = aa / std::sqrt(aa + bb); // where the slope is 1
        // The largest |u| whose sample point, |u| - 1, lies in the flat part.
        uEnd = std::clamp(u0 + 2 * i64((uTurn + 1 - double(u0)) / 2), u0, a);
        vEnd = Row(uEnd, -1);
    }
    // |v| of the flat part's pixel in column |u|; `guess` is a nearby answer or -1.
    i64 Row(i64 u, i64 guess) const { return Other(b, a, u, v0, guess); }
    // |u| of the steep part's pixel in row |v|.
    i64 Column(i64 v, i64 guess) const { return Other(a, b, v, u0, guess); }

    // Where the curve is at t along one axis: the value c of parity `parity` with
    // c - 1 <= F < c + 1, where F = r * sqrt(1 - (s / q)^2) and s = max(t - 1, 0). Found
    // exactly, by comparing squares in 128 bits (every factor is below 2^64), walking from a
    // guess: the previous pixel's answer, or a floating-point estimate.
    static i64 Other(i64 r, i64 q, i64 t, i64 parity, i64 guess) {
        using u64 = std::uint64_t;
        using u128 = unsigned __int128;
        if (q == 0)
            return r;
        const i64 s = std::max<i64>(t - 1, 0);
        const u128 rhs = u128(u64(r) * u64(r)) * (u64(q - s) * u64(q + s)); // (F q)^2
        const u64 qq = u64(q) * u64(q);
        auto atMost = [&](i64 c) { return u128(u64(c) * u64(c)) * qq <= rhs; }; // c <= F
        i64 c = guess;
        if (c < 0) {
            const double f = double(r) * std::sqrt(double(q - s) * double(q + s)) / double(q);
            c = std::clamp(parity + 2 * i64((f - double(parity)) / 2 + 0.5), parity, r);
        }
        while (c + 1 <= r && atMost(c + 1))
            c += 2;
        while (c >= 1 && !atMost(c - 1))
            c -= 2;
        return c;
    }
};

// The values m = parity, parity + 2, ... within [mLo, mHi] for which (c2 + sign * m) / 2 lies
// in [lo, hi]; empty when first > last.
void Span(i64 c2, int sign, i64 lo, i64 hi, i64 parity, i64 mLo, i64 mHi, i64& first, i64& last) {
    first = std::max(mLo, sign > 0 ? 2 * lo - c2 : c2 - 2 * hi);
    last = std::min(mHi, sign > 0 ? 2 * hi - c2 : c2 - 2 * lo);
    first += (first - parity) & 1;
    last -= (last - parity) & 1;
}

// Paints the pixels of the ellipse that lie in `sweep`, counter-clockwise from its start:
// the start quadrant from the start on, the other three, then the start quadrant up to the
// start. Only columns and rows inside the stroke's reach are visited.
void RasterArc(const Ellipse& e, const Sweep& sweep, Stroke& stroke) {
    const Box& reach = stroke.Reach();
    const int startQuadrant = sweep.StartQuadrant();
    for (int pass = 0; pass <= 4; ++pass) {
        const int quadrant = (startQuadrant + pass) % 4;
        const int su = (quadrant == 0 || quadrant == 3) ? 1 : -1;
        const int sv = quadrant <= 1 ? 1 : -1;
        auto visit = [&](i64 mu, i64 mv) {
            const i64 x = (e.cx2 + su * mu) / 2, y = (e.cy2 - sv * mv) / 2;
            if (x < reach.x0 || x >= reach.x1 || y < reach.y0 || y >= reach.y1)
                return;
            const i64 dx = su * mu, dy = sv * mv;
            if ((pass == 0 && !sweep.FromStart(dx, dy)) || (pass == 4 && sweep.FromStart(dx, dy)))
                return;
            if (sweep.Contains(dx, dy))
                stroke.PaintOnce(x, y);
        };
        i64 colFirst, colLast, rowFirst, rowLast;
        Span(e.cx2, su, reach.x0, reach.x1 - 1, e.u0, e.u0, e.uEnd, colFirst, colLast);
        Span(e.cy2, -sv, reach.y0, reach.y1 - 1, e.v0, e.v0, e.vEnd - 2, rowFirst, rowLast);
        auto flat = [&](bool outwards) {
            for (i64 k = 0, mv = -1; colFirst + k <= colLast; k += 2) {
                const i64 mu = outwards ? colFirst + k : colLast - k;
                visit(mu, mv = e.Row(mu, mv));
            }
        };
        auto steep = [&](bool outwards) {
            for (i64 k = 0, mu = -1; rowFirst + k <= rowLast; k += 2) {
                const i64 mv = outwards ? rowFirst + k : rowLast - k;
                visit(mu = e.Column(mv, mu), mv);
            }
        };
        if (quadrant % 2 == 0) { // from the horizontal axis towards the vertical one
            steep(true);
            flat(false);
        } else {
            flat(true);
            steep(false);
        }
    }
}

// The image ready for the pixel writer; false when there is nothing to draw on.
bool Prepare(QImage* image) {
    if (image == nullptr || image->isNull())
        return false;
    if (image->format() != QImage::Format_RGB32)
        *image = image->convertToFormat(QImage::Format_RGB32);
    return true;
}

Box NormalBox(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// Bitmap text: no antialiasing, so that pictures compare exactly from run to run.
QFont BitmapFont(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

} // namespace

Canvas::Canvas(QImage* image)
    : image_(image), font_(BitmapFont(MakeFont(platform::SansFace, 8))) {}

void Canvas::SetFont(const QString& face, int points, bool bold) {
    font_ = BitmapFont(MakeFont(face, points, bold));
}

void Canvas::SetFontSize(int points) {
    SetFont(font_.family(), points, font_.bold());
}

void Canvas::MoveTo(int x, int y) {
    curX_ = x;
    curY_ = y;
}

void Canvas::LineTo(int x, int y) {
    const i64 x0 = curX_, y0 = curY_;
    curX_ = x;
    curY_ = y;
    if (!Prepare(image_))
        return;
    PixelWriter out(*image_, penColor_, penMode_);
    PixelMarks marks(marks_);
    Stroke stroke(out, marks, penStyle_ == platform::PenStyle::Dotted, penWidth_);
    RasterLine(x0, y0, x, y, stroke.Reach(),
               [&](i64 px, i64 py, i64 i) { stroke.Paint(px, py, i); });
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const Box box = NormalBox(x1, y1, x2, y2);
    if (box.Empty() || !Prepare(image_))
        return;
    PixelWriter out(*image_, penColor_, penMode_);
    PixelMarks marks(marks_);
    Stroke stroke(out, marks, penStyle_ == platform::PenStyle::Dotted, penWidth_);
    if (box.Meet(stroke.Reach()).Empty())
        return;
    stroke.MarkWithin(box);
    const Ellipse ellipse(box);
    const Sweep sweep(2 * i64(x3) - ellipse.cx2, ellipse.cy2 - 2 * i64(y3),
                      2 * i64(x4) - ellipse.cx2, ellipse.cy2 - 2 * i64(y4));
    RasterArc(ellipse, sweep, stroke);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    const Box box = NormalBox(x1, y1, x2, y2);
    if (box.Empty() || !Prepare(image_))
        return;
    PixelWriter out(*image_, penColor_, penMode_);
    PixelMarks marks(marks_);
    Stroke stroke(out, marks, penStyle_ == platform::PenStyle::Dotted, penWidth_);
    // Clockwise from the top-left corner; each side stops short of the next one's first pixel.
    const i64 w = box.x1 - box.x0, h = box.y1 - box.y0;
    i64 offset = 0;
    auto side = [&](i64 ax, i64 ay, i64 bx, i64 by) {
        RasterLine(ax, ay, bx, by, stroke.Reach(),
                   [&](i64 px, i64 py, i64 i) { stroke.Paint(px, py, offset + i); });
        offset += std::max(std::abs(bx - ax), std::abs(by - ay));
    };
    side(box.x0, box.y0, box.x1, box.y0);
    if (h > 1) {
        side(box.x1 - 1, box.y0 + 1, box.x1 - 1, box.y1);
        if (w > 1) {
            side(box.x1 - 2, box.y1 - 1, box.x0 - 1, box.y1 - 1);
            side(box.x0, box.y1 - 2, box.x0, box.y0);
        }
    }
}

void Canvas::TextOut(int x, int y, const QString& text) {
    if (!Prepare(image_))
        return;
    const QFontMetrics metrics(font_, image_);
    const i64 width = metrics.horizontalAdvance(text), height = metrics.height();
    // Text wholly outside the image is left out, which also keeps far-off coordinates away
    // from the text engine's fixed-point arithmetic.
    if (x >= image_->width() || y >= image_->height() || x + width <= 0 || y + height <= 0)
        return;
    QPainter painter(image_);
    if (brushStyle_ == platform::BrushStyle::Solid)
        painter.fillRect(QRect(x, y, int(width), int(height)), QColor::fromRgb(brushColor_));
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(fontColor_));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

int Canvas::TextWidth(const QString& text) const {
    return QFontMetrics(font_, image_).horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& /*text*/) const {
    return QFontMetrics(font_, image_).height();
}

} // namespace platform
