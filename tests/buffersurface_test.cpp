// A picture in memory, without Qt: its size at a drawing ratio, a fresh picture, text that is
// measured but not drawn, and figures pixel for pixel as the desktop's canvas draws them, for
// a whole bench scene and a graph at drawing ratios 1 and 2.
#include "draw/buffersurface.h"

#include "figurescenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr draw::Rgb White = 0xffffffffu;
constexpr draw::Rgb Navy = draw::MakeRgb(0, 0, 128);

std::uint64_t Digest(const draw::BufferSurface& s) {
    return PictureDigest(s.PixelWidth(), s.PixelHeight(), s.Bits().data(), s.PixelWidth());
}

int Ink(const draw::BufferSurface& s) {
    int n = 0;
    for (std::uint32_t pixel : s.Bits())
        n += pixel != White;
    return n;
}

TEST(BufferSurface, SizeAtTheDrawingRatio) {
    const struct {
        int width, height;
        double ratio;
        int pixelWidth, pixelHeight;
    } cases[] = {
        {679, 237, 1, 679, 237}, {679, 237, 2, 1358, 474}, {393, 45, 1.25, 491, 56},
        {393, 45, 1.5, 590, 68}, {0, 10, 2, 0, 20},        {-5, 3, 1, 0, 3},
        {10, 10, -1, 10, 10}, // not a ratio: 1
    };
    for (const auto& c : cases) {
        const draw::BufferSurface s(c.width, c.height, c.ratio);
        EXPECT_EQ(s.DrawingWidth(), std::max(0, c.width));
        EXPECT_EQ(s.DrawingHeight(), c.height);
        EXPECT_EQ(s.PixelWidth(), c.pixelWidth) << c.width << " at " << c.ratio;
        EXPECT_EQ(s.PixelHeight(), c.pixelHeight) << c.height << " at " << c.ratio;
        EXPECT_EQ(Ink(s), 0);
    }
}

TEST(BufferSurface, NewPictureIsWhiteWithAFreshSurfacesDefaults) {
    draw::BufferSurface s(40, 30, 2);
    s.SetPenColor(Navy);
    s.SetPenWidth(3);
    s.SetPenStyle(draw::PenStyle::Dotted);
    s.SetPenMode(draw::PenMode::NotXor);
    s.SetBrushStyle(draw::BrushStyle::Clear);
    s.SetFont(draw::SerifFace, 13, true);
    s.MoveTo(5, 5);
    s.LineTo(30, 20);
    ASSERT_GT(Ink(s), 0);

    s.NewPicture();
    EXPECT_EQ(Ink(s), 0);
    EXPECT_EQ(s.PixelWidth(), 80);
    EXPECT_EQ(s.DrawingRatio(), 2);
    EXPECT_EQ(s.PenColor(), 0xff000000u);
    EXPECT_EQ(s.PenWidth(), 1);
    EXPECT_EQ(s.PenStyle(), draw::PenStyle::Solid);
    EXPECT_EQ(s.PenMode(), draw::PenMode::Copy);
    EXPECT_EQ(s.BrushStyle(), draw::BrushStyle::Solid);
    EXPECT_EQ(s.FontFace(), draw::SansFace);
    EXPECT_EQ(s.FontPixelSize(), 11);
    EXPECT_FALSE(s.FontBold());
    // The current point is back at the corner: a line from it starts at pixel (0, 0).
    s.LineTo(0, 10);
    EXPECT_EQ(s.Pixel(0, 0), 0xff000000u);
}

TEST(BufferSurface, TextIsMeasuredButNotDrawn) {
    draw::BufferSurface s(100, 40);
    s.SetFont(draw::SerifFace, 13);
    EXPECT_EQ(s.TextWidth("Object"), 6 * 6);
    EXPECT_EQ(s.TextWidth("Gro\xc3\x9f"), 4 * 6); // characters, not bytes
    EXPECT_EQ(s.TextHeight("Object"), 13);
    s.TextOut(5, 5, "Object");
    EXPECT_EQ(Ink(s), 0);
}

TEST(BufferSurface, PolylineAndEllipseAreTheirMovesLinesAndArcs) {
    draw::BufferSurface a(60, 40), b(60, 40);
    const draw::Point points[] = {{2, 3}, {50, 10}, {30, 35}, {2, 3}};
    a.Polyline(points, 4);
    a.Ellipse(10, 5, 40, 30);
    b.MoveTo(2, 3);
    b.LineTo(50, 10);
    b.LineTo(30, 35);
    b.LineTo(2, 3);
    b.Arc(10, 5, 40, 30, 10, 5, 10, 5);
    EXPECT_EQ(a.Bits(), b.Bits());
    EXPECT_GT(Ink(a), 100);
}

TEST(BufferSurface, NotXorFiguresComeOffAgain) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        draw::BufferSurface s(80, 60, ratio);
        s.SetPenMode(draw::PenMode::NotXor);
        s.SetPenColor(Navy);
        auto figures = [&] {
            s.MoveTo(-10, 5);
            s.LineTo(90, 50);
            s.SetPenWidth(2);
            s.Ellipse(5, 5, 70, 55);
            s.SetPenStyle(draw::PenStyle::Dotted);
            s.Rectangle(3, 3, 40, 30);
            s.SetPenWidth(1);
            s.SetPenStyle(draw::PenStyle::Solid);
        };
        figures();
        ASSERT_GT(Ink(s), 0) << ratio;
        figures();
        EXPECT_EQ(Ink(s), 0) << ratio;
    }
}

// The scenes' figures, text left out, come out in the pixels the desktop's canvas gives
// them (whose digests the canvas's own test checks), at drawing ratios 1 and 2.
TEST(BufferSurface, SceneFiguresMatchTheDesktopCanvas) {
    for (const SceneDigest& want : kSceneDigests) {
        const std::string picture = want.picture;
        SCOPED_TRACE(picture + " at ratio " + std::to_string(want.ratio));
        draw::BufferSurface bench(kBenchWidth, kBenchHeight, want.ratio);
        draw::BufferSurface scale(kBenchWidth, kScaleHeight, want.ratio);
        draw::BufferSurface graph(kGraphWidth, kGraphHeight, want.ratio);
        FiguresOnly benchFigures(bench), scaleFigures(scale), graphFigures(graph);
        DrawBenchScene(benchFigures, scaleFigures);
        DrawGraphScene(graphFigures);
        const draw::BufferSurface& drawn = picture == "bench"   ? bench
                                           : picture == "scale" ? scale
                                                                : graph;
        EXPECT_GT(Ink(drawn), 0);
        EXPECT_EQ(Digest(drawn), want.digest) << std::hex << Digest(drawn);
    }
}

} // namespace
