/*
 * Keeps the pixel array behind a raster surface: unit sizes times the drawing ratio give its
 * dimensions, and figures reach it through the pointer that Pixels hands out.
 */
#include "draw/buffersurface.h"

#include <algorithm>
#include <cmath>

namespace draw {
namespace {

// Units times a ratio, rounded half up: the device pixel where the edge at `units` lies.
int Scaled(int units, double ratio) {
    return int(std::floor(std::max(0, units) * ratio + 0.5));
}

} // namespace

BufferSurface::BufferSurface(int width, int height, double ratio)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    SetDrawingRatio(ratio); // allocates the picture
}

void BufferSurface::Allocate() {
    pixelWidth_ = Scaled(width_, DrawingRatio());
    pixelHeight_ = Scaled(height_, DrawingRatio());
    // Whitens every pixel even at an unchanged size and may move the storage, so a pointer
    // obtained from Pixels earlier must not be used afterwards.
    bits_.assign(std::size_t(pixelWidth_) * std::size_t(pixelHeight_), 0xffffffffu);
}

void BufferSurface::RatioChanged() {
    Allocate();
}

void BufferSurface::NewPicture() {
    Allocate();
    ResetState();
    face_ = std::string(SansFace);
    pixelSize_ = 11;
    bold_ = false;
}

bool BufferSurface::Pixels(raster::Pixels& pixels) {
    // Empty when either side scales to zero, as 1 unit at ratio 0.4 does: floor(0.9) is 0.
    if (bits_.empty())
        return false;
    pixels.bits = bits_.data();
    pixels.stride = pixelWidth_;
    pixels.width = pixelWidth_;
    pixels.height = pixelHeight_;
    return true;
}

void BufferSurface::SetFont(std::string_view face, int pixelSize, bool bold) {
    face_ = std::string(face);
    pixelSize_ = std::max(1, pixelSize);
    bold_ = bold;
}

void BufferSurface::TextOut(int, int, std::string_view) {}

int BufferSurface::TextWidth(std::string_view text) const {
    // Characters, not bytes: UTF-8 continuation bytes do not count.
    const auto characters =
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xc0) != 0x80; });
    // At pixel size 11 a character counts 5, so two characters measure 10; the minimum keeps size
    // 1 from giving 0.
    return int(characters) * std::max(1, pixelSize_ / 2);
}

int BufferSurface::TextHeight(std::string_view) const {
    return pixelSize_;
}

} // namespace draw
