// The browser's drawing surface, built natively (without a browser it measures text as a
// picture in memory does and draws no glyphs): its pictures' sizes at a drawing ratio, its
// figures pixel for pixel the desktop canvas's, the text box filled with the brush, the
// change count and the changed rectangles the page copies by, and the canvas's byte order.
#include "websurface.h"

#include "figurescenes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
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

// Whether every pixel that differs between `before` and the surface lies in one of the
// rectangles the surface reports as changed; `covered` counts the pixels these cover.
::testing::AssertionResult ChangesCovered(web::WebSurface& s, const std::vector<std::uint32_t>& before,
                                          std::size_t* covered = nullptr) {
    std::vector<bool> in(before.size());
    const std::vector<std::int32_t>& rects = s.TakeChanged();
    if (rects.size() % 4 != 0)
        return ::testing::AssertionFailure() << rects.size() << " words";
    for (std::size_t k = 0; k < rects.size(); k += 4) {
        const int left = rects[k], top = rects[k + 1], width = rects[k + 2], height = rects[k + 3];
        if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > s.PixelWidth() ||
            top + height > s.PixelHeight())
            return ::testing::AssertionFailure() << "rectangle " << left << "," << top << " "
                                                 << width << "x" << height << " outside the picture";
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                in[std::size_t(y) * s.PixelWidth() + x] = true;
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (s.Bits()[i] != before[i] && !in[i])
            return ::testing::AssertionFailure() << "pixel " << i % s.PixelWidth() << ","
                                                 << i / s.PixelWidth() << " changed outside";
    if (covered)
        *covered = std::size_t(std::count(in.begin(), in.end(), true));
    return ::testing::AssertionSuccess();
}

// The rectangles reported as changed cover every pixel each figure changes, at any ratio,
// pen, mode and place (far outside the picture too), alone or many at once, and little more
// than a small figure; a fresh picture is changed all over, and once taken nothing is
// reported until the next figure.
TEST(WebSurface, ChangedRectanglesCoverEveryChangedPixel) {
    std::mt19937 random(17);
    const auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const std::function<void(web::WebSurface&)> figures[] = {
        [&](web::WebSurface& s) { s.MoveTo(any(-50, 350), any(-50, 150)); s.LineTo(any(-50, 350), any(-50, 150)); },
        [&](web::WebSurface& s) { s.MoveTo(any(-4000000, 4000000), any(-100, 200)); s.LineTo(any(-400, 400), any(-4000000, 4000000)); },
        [&](web::WebSurface& s) {
            // A line through the picture whose ends lie up to two thousand million units away.
            const int x = any(0, 299), y = any(0, 99), dx = any(-1000, 1000), dy = any(-1000, 1000);
            const int out = any(1, 2000000), back = any(0, 2000000);
            s.MoveTo(x - out * dx, y - out * dy);
            s.LineTo(x + back * dx, y + back * dy);
        },
        [&](web::WebSurface& s) { const int x = any(-20, 300), y = any(-20, 100); s.Rectangle(x, y, x + any(-40, 40), y + any(-40, 40)); },
        [&](web::WebSurface& s) {
            const int x = any(-20, 300), y = any(-20, 100), w = any(-60, 60), h = any(-60, 60);
            s.Arc(x, y, x + w, y + h, any(-50, 350), any(-50, 150), any(-50, 350), any(-50, 150));
        },
        [&](web::WebSurface& s) {
            s.SetBrushStyle(any(0, 1) ? draw::BrushStyle::Solid : draw::BrushStyle::Clear);
            s.SetFont(draw::SansFace, any(6, 30));
            s.TextOut(any(-30, 300), any(-30, 100), "Optic axis");
        },
    };
    for (const double ratio : {1.0, 1.5, 2.0, 3.0}) {
        web::WebSurface s(300, 100, ratio);
        std::vector<std::uint32_t> before(s.Bits().size(), 0);
        std::size_t covered = 0;
        ASSERT_TRUE(ChangesCovered(s, before, &covered));
        EXPECT_EQ(covered, s.Bits().size()) << "a fresh picture is changed all over";
        EXPECT_TRUE(s.TakeChanged().empty());
        for (int k = 0; k < 400; ++k) {
            s.SetPenColor(draw::MakeRgb(any(0, 255), any(0, 255), any(0, 255)));
            s.SetPenWidth(any(1, 4));
            s.SetPenStyle(any(0, 1) ? draw::PenStyle::Dotted : draw::PenStyle::Solid);
            s.SetPenMode(any(0, 1) ? draw::PenMode::NotXor : draw::PenMode::Copy);
            before = s.Bits();
            figures[k % std::size(figures)](s);
            ASSERT_TRUE(ChangesCovered(s, before)) << "figure " << k << " at ratio " << ratio;
        }
        // Many scattered figures taken at once: their rectangles merged, or past a number
        // the box around them all.
        for (const int count : {12, 300}) {
            before = s.Bits();
            for (int k = 0; k < count; ++k) {
                const int x = any(0, 299), y = any(0, 99);
                s.MoveTo(x, y);
                s.LineTo(x + any(-3, 3), y + any(-3, 3));
            }
            ASSERT_TRUE(ChangesCovered(s, before)) << count << " figures at ratio " << ratio;
        }
    }
    // A short line reports a tile or two, not the picture.
    web::WebSurface s(679, 237, 2);
    s.TakeChanged();
    const std::vector<std::uint32_t> before = s.Bits();
    s.MoveTo(100, 100);
    s.LineTo(110, 103);
    std::size_t covered = 0;
    ASSERT_TRUE(ChangesCovered(s, before, &covered));
    EXPECT_GT(covered, 0u);
    EXPECT_LE(covered, std::size_t(4 * web::WebSurface::TileSize * web::WebSurface::TileSize));
}

} // namespace
