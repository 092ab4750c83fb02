/*
 * Draws fixed scenes on whatever surface it is given and reduces a picture's pixels to one number,
 * so that pictures from different surfaces can be compared. The bench scene keeps lens data,
 * optics state and view in step, and passes each trace's rays and images to the view. Every
 * coordinate and colour is constant, so a change to the drawing steps can change the digests
 * stored at the end.
 */
#include "figurescenes.h"

#include "optics/bench.h"
#include "pictures/graph.h"

pictures::BenchView::Texts EnglishBenchTexts() {
    return {"Optic axis", "Object", "(mm)", "Required image position = "};
}

namespace {

struct Lens {
    int32_t position;
    int32_t focal;
    bool inUse;
};

} // namespace

void DrawBenchScene(draw::Surface& bench, draw::Surface& scale) {
    pictures::BenchView view(&bench, &scale, EnglishBenchTexts());
    view.NewPictures();
    view.DrawBench();
    optics::BenchState state;
    Lens lenses[3] = {{400, 200, true}, {900, 450, false}, {1200, 200, true}};
    // Updates the local array, the optics state and the view together. Tracing reads the positions
    // from the array, so a lens must be shown before the trace that is to include it.
    auto show = [&](int n, Lens lens) {
        lenses[n - 1] = lens;
        state.lenses[n].inUse = lens.inUse;
        state.lenses[n].focal = lens.focal;
        view.ShowLens(n, lens.position, lens.focal, lens.inUse);
    };
    auto trace = [&] {
        state.lens3Position = lenses[2].position;
        state.TraceRays(lenses[0].position, lenses[1].position, lenses[2].position);
        view.ShowTrace(state.rays, state.images);
    };
    for (int n = 1; n <= 3; ++n)
        show(n, lenses[n - 1]);
    trace();
    show(2, {925, -300, true});
    trace();
    show(1, {300, 0, false});
    trace();
    // Without a final image the mark falls back to 1575.
    view.DrawScale(true, state.HasFinalImage() ? state.images[state.finalImage].position : 1575);
    bench.SetPenColor(draw::MakeRgb(0, 128, 128));
    view.DrawLens(1700, 300, 3, draw::PenStyle::Solid);
}

void DrawGraphScene(draw::Surface& surface) {
    surface.NewPicture();
    pictures::Graph graph;
    graph.Init(775, 2150, -1, 3, &surface, 35, 35, 35, 35);
    graph.DrawAxes("P2", "M", "Magnification");
    const draw::Rgb colours[] = {draw::MakeRgb(255, 0, 0), draw::MakeRgb(0, 0, 255),
                                 draw::MakeRgb(128, 0, 128)};
    for (int k = 0; k < 12; ++k)
        graph.PlotPoint(800 + 100 * k, -0.9 + 0.33 * k, colours[k % 3]);
}

// The stride counts pixels, not bytes, and anything in a row beyond the width is left out. Each
// word goes in low byte first, so the digest doesn't depend on the machine's byte order.
std::uint64_t PictureDigest(int width, int height, const std::uint32_t* pixels,
                            std::ptrdiff_t stride) {
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&](std::uint32_t word) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (word >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ull;
        }
    };
    add(std::uint32_t(width));
    add(std::uint32_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            add(pixels[y * stride + x]);
    return hash;
}

const SceneDigest kSceneDigests[6] = {
    {"bench", 1, 0x9b2a6609abab5229}, {"scale", 1, 0x76b3a0584e82a72f},
    {"graph", 1, 0xdf9d6f011de0db71}, {"bench", 2, 0x3bc300da554922bc},
    {"scale", 2, 0xcb41300153ebda5e}, {"graph", 2, 0xf102a9054fcc0aad},
};
