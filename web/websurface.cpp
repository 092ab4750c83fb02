#include "websurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's text engine measures and draws text in the browser's font engine. Drawing
// blends the glyphs' coverage in the font colour (0xffRRGGBB) into the pixels at `bits`
// (canvas order: words 0xffBBGGRR).
EM_JS(int, zl_text_width, (const char* face, int size, int bold, const char* text), {
    return Module.zlText.width(UTF8ToString(face), size, bold, UTF8ToString(text));
});
EM_JS(int, zl_text_height, (const char* face, int size, int bold), {
    return Module.zlText.height(UTF8ToString(face), size, bold);
});
EM_JS(void, zl_text_draw,
      (const char* face, int size, int bold, unsigned colour, const char* text,
       std::uint32_t* bits, int width, int height, int left, int top), {
    Module.zlText.draw(UTF8ToString(face), size, bold, colour >>> 0, UTF8ToString(text),
                       HEAPU32, bits >> 2, width, height, left, top);
});
#else
// Without a browser (a native build of this file) text is measured as BufferSurface does.
static int zl_text_width(const char*, int size, int, const char* text) {
    int characters = 0;
    for (const char* c = text; *c; ++c)
        characters += (*c & 0xc0) != 0x80;
    return characters * std::max(1, size / 2);
}
static int zl_text_height(const char*, int size, int) { return size; }
static void zl_text_draw(const char*, int, int, unsigned, const char*, std::uint32_t*, int, int,
                         int, int) {}
#endif

namespace web {
namespace {

// Units times a ratio, rounded half up: the device pixel where the edge at `units` lies, as
// the desktop sizes its pictures.
int Scaled(int units, double ratio) {
    return int(std::floor(std::max(0, units) * ratio + 0.5));
}

} // namespace

WebSurface::WebSurface(int width, int height, double ratio)
    : width_(std::max(0, width)), height_(std::max(0, height)), face_(draw::SansFace) {
    SetDrawingRatio(ratio);
    Allocate();
}

void WebSurface::Allocate() {
    pixelWidth_ = Scaled(width_, DrawingRatio());
    pixelHeight_ = Scaled(height_, DrawingRatio());
    bits_.assign(std::size_t(pixelWidth_) * std::size_t(pixelHeight_), 0xffffffffu);
    tileColumns_ = (pixelWidth_ + TileSize - 1) / TileSize;
    tileRows_ = (pixelHeight_ + TileSize - 1) / TileSize;
    tiles_.assign(std::size_t(tileColumns_) * std::size_t(tileRows_), 1); // all of it is new
    ++changes_;
}

void WebSurface::BoxReach(const draw::raster::Box& box) {
    using draw::raster::i64;
    const i64 left = std::max<i64>(0, box.x0), top = std::max<i64>(0, box.y0);
    const i64 right = std::min<i64>(pixelWidth_, box.x1), bottom = std::min<i64>(pixelHeight_, box.y1);
    if (left >= right || top >= bottom)
        return;
    for (i64 row = top / TileSize; row <= (bottom - 1) / TileSize; ++row)
        std::fill_n(tiles_.begin() + row * tileColumns_ + left / TileSize,
                    (right - 1) / TileSize - left / TileSize + 1, std::uint8_t(1));
}

void WebSurface::LineReach(draw::raster::i64 x0, draw::raster::i64 y0, draw::raster::i64 x1,
                           draw::raster::i64 y1, draw::raster::i64 width) {
    using draw::raster::i64;
    // Only the part of the line that can reach the picture is followed: a ray may run far
    // beyond it. Its ends are moved along it to where it enters and leaves the picture grown
    // by a margin, worked out in double, whose error at these coordinates (below 2^40) is
    // far below a pixel; the moved ends, rounded, then lie within a pixel of the line.
    i64 slack = 1;
    {
        const double margin = double(width) + 4;
        const double dx = double(x1) - double(x0), dy = double(y1) - double(y0);
        double t0 = 0, t1 = 1;
        // Narrows [t0, t1] to where low <= p + t d <= high; whether any of it is left.
        const auto keep = [&](double p, double d, double low, double high) {
            if (d == 0)
                return p >= low && p <= high;
            const double a = (low - p) / d, b = (high - p) / d;
            t0 = std::max(t0, std::min(a, b));
            t1 = std::min(t1, std::max(a, b));
            return t0 <= t1;
        };
        if (!keep(double(x0), dx, -margin, pixelWidth_ + margin) ||
            !keep(double(y0), dy, -margin, pixelHeight_ + margin))
            return;
        if (t0 > 0 || t1 < 1) {
            const double sx = double(x0), sy = double(y0);
            x0 = i64(std::llround(sx + t0 * dx));
            y0 = i64(std::llround(sy + t0 * dy));
            x1 = i64(std::llround(sx + t1 * dx));
            y1 = i64(std::llround(sy + t1 * dy));
            slack = 2;
        }
    }
    // The line in pieces at most a tile long along its longer axis, each marking the box
    // around it: the thin pixels stray at most one pixel from the straight line between the
    // ends (two when the ends were moved), and the nib reaches `width` pixels right and down
    // of each. The points between are worked out in double: the ends now lie near the
    // picture, where double is exact to far below a pixel, and the boxes are rounded outwards.
    const i64 span = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const i64 pieces = span / TileSize + 1;
    const double stepX = double(x1 - x0) / double(pieces), stepY = double(y1 - y0) / double(pieces);
    double px = double(x0), py = double(y0);
    for (i64 k = 1; k <= pieces; ++k) {
        const double qx = k == pieces ? double(x1) : double(x0) + stepX * double(k);
        const double qy = k == pieces ? double(y1) : double(y0) + stepY * double(k);
        BoxReach({i64(std::floor(std::min(px, qx))) - slack, i64(std::floor(std::min(py, qy))) - slack,
                  i64(std::ceil(std::max(px, qx))) + width + slack,
                  i64(std::ceil(std::max(py, qy))) + width + slack});
        px = qx;
        py = qy;
    }
}

const std::vector<std::int32_t>& WebSurface::TakeChanged() {
    changed_.clear();
    // Runs of changed tiles along each row of tiles; a run right below a rectangle of the
    // same columns lengthens that rectangle (`open_`: the rectangles that reach down to the
    // row, as indices of their first word).
    open_.clear();
    for (int row = 0; row < tileRows_; ++row) {
        const std::uint8_t* flags = &tiles_[std::size_t(row) * tileColumns_];
        const int top = row * TileSize, height = std::min(top + TileSize, pixelHeight_) - top;
        nextOpen_.clear();
        for (int column = 0; column < tileColumns_;) {
            if (!flags[column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < tileColumns_ && flags[column])
                ++column;
            const int left = first * TileSize, width = std::min(column * TileSize, pixelWidth_) - left;
            const auto same = std::find_if(open_.begin(), open_.end(), [&](std::size_t k) {
                return changed_[k] == left && changed_[k + 2] == width;
            });
            if (same != open_.end()) {
                changed_[*same + 3] += height;
                nextOpen_.push_back(*same);
            } else {
                nextOpen_.push_back(changed_.size());
                changed_.insert(changed_.end(), {left, top, width, height});
            }
        }
        std::swap(open_, nextOpen_);
    }
    std::fill(tiles_.begin(), tiles_.end(), std::uint8_t(0));
    // Each rectangle costs the page a call, which costs about as much as copying a few tiles:
    // two rectangles become the one around them when that copies at most MergeWaste pixels
    // more than the two do. (A rectangle grown so may overlap another; then the two areas
    // overcount and merging is only likelier. The union covers both either way.) Past
    // MaxRectangles the bounding box of all is taken, which keeps the work small.
    constexpr std::int64_t MergeWaste = 6 * TileSize * TileSize;
    constexpr std::size_t MaxRectangles = 96;
    const auto area = [](const std::int32_t* r) { return std::int64_t(r[2]) * r[3]; };
    const auto unite = [](const std::int32_t* a, const std::int32_t* b, std::int32_t* out) {
        const std::int32_t left = std::min(a[0], b[0]), top = std::min(a[1], b[1]);
        const std::int32_t right = std::max(a[0] + a[2], b[0] + b[2]);
        const std::int32_t bottom = std::max(a[1] + a[3], b[1] + b[3]);
        out[0] = left;
        out[1] = top;
        out[2] = right - left;
        out[3] = bottom - top;
    };
    if (changed_.size() > 4 * MaxRectangles) {
        for (std::size_t j = 4; j < changed_.size(); j += 4)
            unite(&changed_[0], &changed_[j], &changed_[0]);
        changed_.resize(4);
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < changed_.size(); i += 4) {
            for (std::size_t j = i + 4; j < changed_.size();) {
                std::int32_t both[4];
                unite(&changed_[i], &changed_[j], both);
                if (area(both) - area(&changed_[i]) - area(&changed_[j]) > MergeWaste) {
                    j += 4;
                    continue;
                }
                std::copy(both, both + 4, &changed_[i]);
                // The last rectangle takes j's place (their order does not matter).
                std::copy(changed_.end() - 4, changed_.end(), changed_.begin() + std::ptrdiff_t(j));
                changed_.resize(changed_.size() - 4);
                merged = true;
                j = i + 4; // the grown rectangle is set against the others again
            }
        }
    }
    return changed_;
}

void WebSurface::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    NewPicture();
}

void WebSurface::RatioChanged() {
    Allocate();
}

void WebSurface::NewPicture() {
    Allocate();
    ResetState();
    face_ = std::string(draw::SansFace);
    pixelSize_ = 11;
    bold_ = false;
    smallestText_ = 0;
}

bool WebSurface::Pixels(draw::raster::Pixels& pixels) {
    if (bits_.empty())
        return false;
    ++changes_; // a figure is drawn into them
    pixels.bits = bits_.data();
    pixels.stride = pixelWidth_;
    pixels.width = pixelWidth_;
    pixels.height = pixelHeight_;
    return true;
}

void WebSurface::SetFont(std::string_view face, int pixelSize, bool bold) {
    face_ = std::string(face);
    pixelSize_ = std::max(1, pixelSize);
    bold_ = bold;
}

int WebSurface::TextWidth(std::string_view text) const {
    const std::string s(text);
    return zl_text_width(face_.c_str(), pixelSize_, bold_, s.c_str());
}

int WebSurface::TextHeight(std::string_view) const {
    return zl_text_height(face_.c_str(), pixelSize_, bold_);
}

void WebSurface::TextOut(int x, int y, std::string_view text) {
    if (bits_.empty())
        return;
    ++changes_;
    if (!text.empty() && (smallestText_ == 0 || pixelSize_ < smallestText_))
        smallestText_ = pixelSize_;
    const std::string s(text);
    // The text box in drawing units, then in device pixels, as the desktop's canvas places it.
    const int width = TextWidth(text), height = TextHeight(text);
    const auto left = Edge(x), top = Edge(y), right = Edge(x + width), bottom = Edge(y + height);
    if (left >= pixelWidth_ || top >= pixelHeight_ || right <= 0 || bottom <= 0)
        return;
    // The font at the ratio: the size in device pixels.
    const int deviceSize = std::max(1, int(std::lround(pixelSize_ * DrawingRatio())));
    const int deviceHeight = zl_text_height(face_.c_str(), deviceSize, bold_);
    const int deviceWidth = zl_text_width(face_.c_str(), deviceSize, bold_, s.c_str());
    // The text engine writes a box a little wider than the text: a margin of a font size
    // around the text's box covers it.
    BoxReach({left - deviceSize, top - deviceSize,
              std::max<draw::raster::i64>(right, left + deviceWidth) + 2 * deviceSize,
              std::max<draw::raster::i64>(bottom, top + deviceHeight) + 2 * deviceSize});
    if (BrushStyle() == draw::BrushStyle::Solid) {
        const std::uint32_t brush = Swapped(BrushColor());
        const auto boxRight = std::min<draw::raster::i64>(
            pixelWidth_, std::max<draw::raster::i64>(right, left + deviceWidth));
        const auto boxBottom = std::min<draw::raster::i64>(
            pixelHeight_, std::max<draw::raster::i64>(bottom, top + deviceHeight));
        for (auto row = std::max<draw::raster::i64>(0, top); row < boxBottom; ++row)
            for (auto column = std::max<draw::raster::i64>(0, left); column < boxRight; ++column)
                bits_[std::size_t(row) * pixelWidth_ + std::size_t(column)] = brush;
    }
    zl_text_draw(face_.c_str(), deviceSize, bold_, FontColor(), s.c_str(), bits_.data(),
                 pixelWidth_, pixelHeight_, int(left), int(top));
}

const std::vector<std::uint8_t>& WebSurface::Rgba() {
    rgba_.resize(bits_.size() * 4);
    if (!bits_.empty())
        std::memcpy(rgba_.data(), bits_.data(), rgba_.size());
    return rgba_;
}

std::vector<std::uint32_t> WebSurface::Rgb() const {
    std::vector<std::uint32_t> rgb(bits_.size());
    for (std::size_t i = 0; i < bits_.size(); ++i)
        rgb[i] = Swapped(bits_[i]);
    return rgb;
}

} // namespace web
