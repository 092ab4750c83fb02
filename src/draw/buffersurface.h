// A picture in memory: the 32-bit pixels (0xffRRGGBB) of a drawing of width x height units at
// a drawing ratio, its figures rasterised as on every raster surface, so they come out pixel
// for pixel as the desktop's canvas draws them. It has no font engine of its own: it draws no
// text and measures a text as a box half the font's pixel size wide per character and the
// pixel size high. A front end with fonts builds on it and draws its text itself.
#pragma once

#include "draw/rastersurface.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace draw {

class BufferSurface : public RasterSurface {
public:
    // An all-white picture of width x height drawing units at `ratio` device pixels per unit:
    // round(width * ratio) x round(height * ratio) pixels.
    BufferSurface(int width, int height, double ratio = 1);

    int DrawingWidth() const override { return width_; }
    int DrawingHeight() const override { return height_; }
    void NewPicture() override;
    void Update() override {}

    using Surface::SetFont;
    void SetFont(std::string_view face, int pixelSize, bool bold) override;
    const std::string& FontFace() const { return face_; }
    int FontPixelSize() const { return pixelSize_; }
    bool FontBold() const { return bold_; }

    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;

    // The picture in device pixels, row after row.
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    const std::vector<std::uint32_t>& Bits() const { return bits_; }
    std::uint32_t Pixel(int x, int y) const { return bits_[std::size_t(y) * pixelWidth_ + x]; }

protected:
    bool Pixels(raster::Pixels& pixels) override;
    // A fresh white picture at the new ratio.
    void RatioChanged() override;

private:
    void Allocate();

    int width_;
    int height_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    std::vector<std::uint32_t> bits_;
    std::string face_{SansFace};
    int pixelSize_ = 11;
    bool bold_ = false;
};

} // namespace draw
