// A module of the browser build for tests and the benchmark page only (the site does not ship
// it): the figure scenes drawn on the browser's own drawing surface, text left out, so that a
// test puts their pixels on canvases and compares them with the desktop's digests; and the
// optics model's trace timed inside WebAssembly, to hold it against the native trace.
#include "figurescenes.h"
#include "optics/bench.h"
#include "websurface.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using emscripten::val;

// One picture of a scene: its size in device pixels and its RGBA bytes (a copy).
val PictureOf(web::WebSurface& surface) {
    const std::vector<std::uint8_t>& rgba = surface.Rgba();
    val picture = val::object();
    picture.set("width", surface.PixelWidth());
    picture.set("height", surface.PixelHeight());
    picture.set("rgba", val::global("Uint8ClampedArray")
                            .new_(emscripten::typed_memory_view(rgba.size(), rgba.data())));
    return picture;
}

// The bench, scale and graph scenes' figures at a drawing ratio, by picture name.
val DrawScenes(double ratio) {
    web::WebSurface bench(kBenchWidth, kBenchHeight, ratio);
    web::WebSurface scale(kBenchWidth, kScaleHeight, ratio);
    web::WebSurface graph(kGraphWidth, kGraphHeight, ratio);
    FiguresOnly benchFigures(bench), scaleFigures(scale), graphFigures(graph);
    DrawBenchScene(benchFigures, scaleFigures);
    DrawGraphScene(graphFigures);
    val pictures = val::object();
    pictures.set("bench", PictureOf(bench));
    pictures.set("scale", PictureOf(scale));
    pictures.set("graph", PictureOf(graph));
    return pictures;
}

// The digests the desktop's canvas gives the scenes, as "picture ratio" -> 16 hex digits.
val DesktopDigests() {
    val digests = val::object();
    for (const SceneDigest& d : kSceneDigests) {
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(d.digest));
        digests.set(std::string(d.picture) + " " + std::to_string(d.ratio), std::string(hex));
    }
    return digests;
}

// The mean time of one trace of the start lenses, in nanoseconds, over `count` traces.
double TraceNanoseconds(int count) {
    optics::BenchState bench;
    const int32_t focal[] = {200, 450, 200};
    for (int n = 1; n <= 3; ++n) {
        bench.lenses[n].inUse = true;
        bench.lenses[n].focal = focal[n - 1];
    }
    bench.ResetRays();
    bench.lens3Position = 1200;
    volatile int sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < count; ++k) {
        bench.TraceRays(400, 900, 1200);
        sink = sink + bench.finalImage;
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / count;
}

} // namespace

EMSCRIPTEN_BINDINGS(zoomlens_tests) {
    emscripten::function("drawScenes", &DrawScenes);
    emscripten::function("desktopDigests", &DesktopDigests);
    emscripten::function("traceNanoseconds", &TraceNanoseconds);
}
