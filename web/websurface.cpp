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
    ++changes_;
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
    const std::string s(text);
    // The text box in drawing units, then in device pixels, as the desktop's canvas places it.
    const int width = TextWidth(text), height = TextHeight(text);
    const auto left = Edge(x), top = Edge(y), right = Edge(x + width), bottom = Edge(y + height);
    if (left >= pixelWidth_ || top >= pixelHeight_ || right <= 0 || bottom <= 0)
        return;
    // The font at the ratio: the size in device pixels.
    const int deviceSize = std::max(1, int(std::lround(pixelSize_ * DrawingRatio())));
    if (BrushStyle() == draw::BrushStyle::Solid) {
        const std::uint32_t brush = Swapped(BrushColor());
        const int deviceHeight = zl_text_height(face_.c_str(), deviceSize, bold_);
        const int deviceWidth = zl_text_width(face_.c_str(), deviceSize, bold_, s.c_str());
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
