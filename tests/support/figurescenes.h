// Scenes drawn the same way on any surface, so that the desktop's canvas and a picture in
// memory can be held to the same pixels: a bench picture with its scale strip after a few
// moves, and a graph with markers. Plain C++; the texts are the English ones.
#pragma once

#include "draw/surface.h"
#include "pictures/benchview.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// The texts the bench view shows in English.
pictures::BenchView::Texts EnglishBenchTexts();

// A surface that passes everything on to `inner` but draws no text: what remains of a picture
// is its pen figures, which every surface draws alike.
class FiguresOnly final : public draw::Surface {
public:
    explicit FiguresOnly(draw::Surface& inner) : inner_(inner) {}

    int DrawingWidth() const override { return inner_.DrawingWidth(); }
    int DrawingHeight() const override { return inner_.DrawingHeight(); }
    void NewPicture() override { inner_.NewPicture(); }
    void Update() override { inner_.Update(); }
    draw::Rgb PenColor() const override { return inner_.PenColor(); }
    void SetPenColor(draw::Rgb color) override { inner_.SetPenColor(color); }
    draw::PenStyle PenStyle() const override { return inner_.PenStyle(); }
    void SetPenStyle(draw::PenStyle style) override { inner_.SetPenStyle(style); }
    int PenWidth() const override { return inner_.PenWidth(); }
    void SetPenWidth(int width) override { inner_.SetPenWidth(width); }
    draw::PenMode PenMode() const override { return inner_.PenMode(); }
    void SetPenMode(draw::PenMode mode) override { inner_.SetPenMode(mode); }
    draw::BrushStyle BrushStyle() const override { return inner_.BrushStyle(); }
    void SetBrushStyle(draw::BrushStyle style) override { inner_.SetBrushStyle(style); }
    draw::Rgb BrushColor() const override { return inner_.BrushColor(); }
    void SetBrushColor(draw::Rgb color) override { inner_.SetBrushColor(color); }
    using Surface::SetFont;
    void SetFont(std::string_view face, int pixelSize, bool bold) override {
        inner_.SetFont(face, pixelSize, bold);
    }
    draw::Rgb FontColor() const override { return inner_.FontColor(); }
    void SetFontColor(draw::Rgb color) override { inner_.SetFontColor(color); }
    void MoveTo(int x, int y) override { inner_.MoveTo(x, y); }
    void LineTo(int x, int y) override { inner_.LineTo(x, y); }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
        inner_.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    }
    void Rectangle(int x1, int y1, int x2, int y2) override { inner_.Rectangle(x1, y1, x2, y2); }
    void TextOut(int, int, std::string_view) override {}
    int TextWidth(std::string_view text) const override { return inner_.TextWidth(text); }
    int TextHeight(std::string_view text) const override { return inner_.TextHeight(text); }

private:
    draw::Surface& inner_;
};

// The pictures' sizes in drawing units, as the window has them.
constexpr int kBenchWidth = 679, kBenchHeight = 237, kScaleHeight = 45;
constexpr int kGraphWidth = 262, kGraphHeight = 152;

// On fresh pictures: the bench, three lenses (one out of the system) and their trace; then
// lens 2 made diverging and moved, lens 1 made plain glass and taken out, each followed by a
// trace; the required image position marked; a glyph drawn with a wide pen.
void DrawBenchScene(draw::Surface& bench, draw::Surface& scale);
// On a fresh picture: a graph's axes, ticks and titles, and markers in three colours.
void DrawGraphScene(draw::Surface& graph);

// A picture's digest: FNV-1a over its size and its pixels, row by row.
std::uint64_t PictureDigest(int width, int height, const std::uint32_t* pixels,
                            std::ptrdiff_t stride);

// The digests of the scenes' figures (text left out) at drawing ratios 1 and 2, as the
// desktop's canvas draws them.
struct SceneDigest {
    const char* picture; // "bench", "scale" or "graph"
    int ratio;
    std::uint64_t digest;
};
extern const SceneDigest kSceneDigests[6];
