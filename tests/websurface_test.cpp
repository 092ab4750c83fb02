// The browser's drawing surface, built natively (without a browser it measures text as a
// picture in memory does and draws no glyphs): its pictures' sizes at a drawing ratio, its
// figures pixel for pixel the desktop canvas's, the text box filled with the brush, the
// change count the page copies by, and the canvas's byte order.
#include "websurface.h"

#include "figurescenes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr draw::Rgb White = 0xffffffffu;
constexpr draw::Rgb Navy = draw::MakeRgb(0, 0, 128);

std::uint64_t Digest(const web::WebSurface& s) {
    const std::vector<std::uint32_t> rgb = s.Rgb();
    return PictureDigest(s.PixelWidth(), s.PixelHeight(), rgb.data(), s.PixelWidth());
}

TEST(WebSurface, SizeAtTheDrawingRatioAndResized) {
    const struct {
        int width, height;
        double ratio;
        int pixelWidth, pixelHeight;
    } cases[] = {{679, 237, 1, 679, 237}, {408, 237, 2, 816, 474}, {393, 45, 1.25, 491, 56},
                 {262, 152, 1.5, 393, 228}, {-5, 3, 1, 0, 3}};
    for (const auto& c : cases) {
        web::WebSurface s(c.width, c.height, c.ratio);
        EXPECT_EQ(s.PixelWidth(), c.pixelWidth) << c.width << " at " << c.ratio;
        EXPECT_EQ(s.PixelHeight(), c.pixelHeight) << c.height << " at " << c.ratio;
        s.Resize(c.height, c.width);
        EXPECT_EQ(s.DrawingWidth(), std::max(0, c.height));
        EXPECT_EQ(s.PixelHeight(), c.pixelWidth);
    }
}

// The scenes' figures, text left out, come out in the pixels the desktop's canvas gives them.
TEST(WebSurface, SceneFiguresMatchTheDesktopCanvas) {
    for (const SceneDigest& want : kSceneDigests) {
        const std::string picture = want.picture;
        SCOPED_TRACE(picture + " at ratio " + std::to_string(want.ratio));
        web::WebSurface bench(kBenchWidth, kBenchHeight, want.ratio);
        web::WebSurface scale(kBenchWidth, kScaleHeight, want.ratio);
        web::WebSurface graph(kGraphWidth, kGraphHeight, want.ratio);
        FiguresOnly benchFigures(bench), scaleFigures(scale), graphFigures(graph);
        DrawBenchScene(benchFigures, scaleFigures);
        DrawGraphScene(graphFigures);
        const web::WebSurface& drawn = picture == "bench" ? bench : picture == "scale" ? scale : graph;
        EXPECT_EQ(Digest(drawn), want.digest) << std::hex << Digest(drawn);
    }
}

// A solid brush fills the text box (where the desktop's canvas fills it), in device pixels
// from round(x * r); a clear brush leaves the picture as it was.
TEST(WebSurface, TextBoxFilledWithASolidBrush) {
    for (const double ratio : {1.0, 2.0}) {
        web::WebSurface s(100, 40, ratio);
        s.SetFont(draw::SerifFace, 10); // measured natively as 5 units a character, 10 high
        s.SetBrushColor(Navy);
        s.SetBrushStyle(draw::BrushStyle::Clear);
        s.TextOut(10, 5, "abcd");
        for (const std::uint32_t pixel : s.Bits())
            ASSERT_EQ(pixel, White);
        s.SetBrushStyle(draw::BrushStyle::Solid);
        const int before = s.Changes();
        s.TextOut(10, 5, "abcd");
        EXPECT_GT(s.Changes(), before);
        const int r = int(ratio);
        for (int y = 0; y < s.PixelHeight(); ++y) {
            for (int x = 0; x < s.PixelWidth(); ++x) {
                const bool inBox = x >= 10 * r && x < 30 * r && y >= 5 * r && y < 15 * r;
                ASSERT_EQ(s.Rgb()[std::size_t(y) * s.PixelWidth() + x], inBox ? Navy : White)
                    << x << "," << y << " at " << ratio;
            }
        }
    }
}

// Every figure and fresh picture counts as a change; the pixels are held as a canvas's bytes
// R, G, B, A.
TEST(WebSurface, ChangesAndCanvasBytes) {
    web::WebSurface s(4, 2);
    int seen = s.Changes();
    s.SetPenColor(draw::MakeRgb(0x12, 0x34, 0x56));
    s.MoveTo(0, 0);
    s.LineTo(2, 0);
    EXPECT_GT(s.Changes(), seen);
    seen = s.Changes();
    s.SetPenColor(Navy); // a setting alone draws nothing
    EXPECT_EQ(s.Changes(), seen);
    std::vector<std::uint8_t> bytes(s.Bits().size() * 4);
    std::memcpy(bytes.data(), s.Bits().data(), bytes.size());
    const std::vector<std::uint8_t> first{0x12, 0x34, 0x56, 0xff, 0x12, 0x34, 0x56, 0xff,
                                          0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 12), first);
    s.NewPicture();
    EXPECT_GT(s.Changes(), seen);
    for (const std::uint32_t pixel : s.Bits())
        EXPECT_EQ(pixel, White);
}

} // namespace
