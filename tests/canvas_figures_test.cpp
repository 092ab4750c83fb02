// The desktop's canvas and a picture in memory draw the same figures: a bench scene and a
// graph, text left out, drawn on image controls (as the window draws them) and on buffer
// surfaces at drawing ratios 1 and 2 come out pixel for pixel alike, with the digests the
// test of the memory picture checks without Qt.
#include "draw/buffersurface.h"
#include "platform/imagecontrol.h"

#include "figurescenes.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace {

std::uint64_t Digest(const QImage& image) {
    return PictureDigest(image.width(), image.height(),
                         reinterpret_cast<const std::uint32_t*>(image.constBits()),
                         image.bytesPerLine() / 4);
}

// How many pixels differ, and the first of them.
std::string Differences(const QImage& canvas, const draw::BufferSurface& memory) {
    if (canvas.width() != memory.PixelWidth() || canvas.height() != memory.PixelHeight())
        return "sizes differ";
    int count = 0;
    std::string first;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != memory.Pixel(x, y) && count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return std::to_string(count) + " pixels differ" + first;
}

TEST(CanvasFigures, SameAsInMemoryAtRatios1And2) {
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        platform::ImageControl bench(nullptr, kBenchWidth, kBenchHeight);
        platform::ImageControl scale(nullptr, kBenchWidth, kScaleHeight);
        platform::ImageControl graph(nullptr, kGraphWidth, kGraphHeight);
        for (platform::ImageControl* image : {&bench, &scale, &graph}) {
            image->SetScreenRatio(ratio);
            image->NewBitmap();
        }
        FiguresOnly benchFigures(bench.Canvas()), scaleFigures(scale.Canvas()),
            graphFigures(graph.Canvas());
        DrawBenchScene(benchFigures, scaleFigures);
        DrawGraphScene(graphFigures);

        draw::BufferSurface benchMemory(kBenchWidth, kBenchHeight, ratio);
        draw::BufferSurface scaleMemory(kBenchWidth, kScaleHeight, ratio);
        draw::BufferSurface graphMemory(kGraphWidth, kGraphHeight, ratio);
        FiguresOnly benchMemoryFigures(benchMemory), scaleMemoryFigures(scaleMemory),
            graphMemoryFigures(graphMemory);
        DrawBenchScene(benchMemoryFigures, scaleMemoryFigures);
        DrawGraphScene(graphMemoryFigures);

        const struct {
            const char* name;
            const QImage& canvas;
            const draw::BufferSurface& memory;
        } pictures[] = {{"bench", bench.Picture(), benchMemory},
                        {"scale", scale.Picture(), scaleMemory},
                        {"graph", graph.Picture(), graphMemory}};
        for (const auto& p : pictures) {
            EXPECT_EQ(Differences(p.canvas, p.memory), "0 pixels differ") << p.name;
            for (const SceneDigest& want : kSceneDigests) {
                if (want.ratio == ratio && std::string(want.picture) == p.name) {
                    EXPECT_EQ(Digest(p.canvas), want.digest)
                        << p.name << ": 0x" << std::hex << Digest(p.canvas);
                }
            }
        }
    }
}

} // namespace
