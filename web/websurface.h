// The browser's drawing surface: a raster surface whose 32-bit pixels live in the module's
// memory, so that the page copies them to a canvas in one go. Figures are rasterised exactly
// as on every raster surface (pixel for pixel the desktop's at the same ratio); text is
// measured and drawn by the browser in the program's fonts, through the page's text engine
// (Module.zlText, see site/textengine.mjs), and blended into the same pixels, so that figures
// drawn later in not-xor mode meet the text as they do on the desktop. The pixels are kept in
// the canvas's channel order, so that showing them needs no conversion.
#pragma once

#include "draw/rastersurface.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace web {

class WebSurface final : public draw::RasterSurface {
public:
    // An all-white picture of width x height drawing units at `ratio` device pixels per unit.
    WebSurface(int width, int height, double ratio = 1);

    int DrawingWidth() const override { return width_; }
    int DrawingHeight() const override { return height_; }
    // A new drawing size: a fresh white picture of that size.
    void Resize(int width, int height);
    void NewPicture() override;
    void Update() override { ++changes_; }
    // Changes with every figure, text and fresh picture drawn: the page copies the pixels to
    // its canvas when it changed.
    int Changes() const { return changes_; }

    using Surface::SetFont;
    void SetFont(std::string_view face, int pixelSize, bool bold) override;
    void TextOut(int x, int y, std::string_view text) override;
    int TextWidth(std::string_view text) const override;
    int TextHeight(std::string_view text) const override;

    // The smallest font size, in drawing units, of the texts drawn since the picture was last
    // made fresh (0 while it has none): the page tells from it how large its smallest text
    // shows.
    int SmallestText() const { return smallestText_; }

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // The pixels as a canvas's image data holds them: the bytes R, G, B, A, row after row
    // (each a word 0xffBBGGRR, memory being little-endian), so that the page copies them to
    // its canvas as they are.
    const std::vector<std::uint32_t>& Bits() const { return bits_; }
    // The pixels as 0xffRRGGBB, the desktop's layout, row after row.
    std::vector<std::uint32_t> Rgb() const;
    // A copy of the pixels as the bytes R, G, B, A, row after row (valid until the next call).
    const std::vector<std::uint8_t>& Rgba();

    // Where the pixels may have changed since the last call, as rectangles of device pixels
    // (left, top, width, height, one after the other) that together cover every changed
    // pixel, and forgets it: the page copies only these to its canvas. The pixels are
    // followed in tiles of TileSize x TileSize; runs of changed tiles make rectangles, and
    // rectangles close together are merged into the one around them.
    // Valid until the next call.
    static constexpr int TileSize = 16;
    const std::vector<std::int32_t>& TakeChanged();

    // A colour 0xffRRGGBB as the pixels hold it, and back (the same swap of red and blue).
    static std::uint32_t Swapped(std::uint32_t colour) {
        return 0xff000000u | ((colour & 0xffu) << 16) | (colour & 0xff00u) | ((colour >> 16) & 0xffu);
    }

protected:
    bool Pixels(draw::raster::Pixels& pixels) override;
    void RatioChanged() override;
    draw::Rgb PixelColour(draw::Rgb colour) const override { return Swapped(colour); }
    void LineReach(draw::raster::i64 x0, draw::raster::i64 y0, draw::raster::i64 x1,
                   draw::raster::i64 y1, draw::raster::i64 width) override;
    void BoxReach(const draw::raster::Box& box) override;

private:
    void Allocate();

    int width_;
    int height_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    int changes_ = 0;
    std::vector<std::uint32_t> bits_;
    std::vector<std::uint8_t> rgba_;
    // One flag per tile, row after row: whether a pixel in it may have changed.
    std::vector<std::uint8_t> tiles_;
    int tileColumns_ = 0;
    int tileRows_ = 0;
    std::vector<std::int32_t> changed_;
    std::vector<std::size_t> open_, nextOpen_; // TakeChanged's rectangles open downwards
    std::string face_;
    int pixelSize_ = 11;
    bool bold_ = false;
    int smallestText_ = 0;
};

} // namespace web
