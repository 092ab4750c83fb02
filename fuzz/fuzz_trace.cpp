// The tracer with any lens settings: any inUse, any 32-bit focal lengths and positions, any
// lens3Position including infinities and NaN, several traces in a row, each shown by a bench view
// on a picture in memory in not-xor, as the window shows it. After every trace the final image
// and the status text must agree with the state, and the picture must hold exactly that trace:
// pixel for pixel what a fresh picture shows with it alone.
#include "draw/buffersurface.h"
#include "numbers/numbers.h"
#include "optics/bench.h"
#include "pictures/benchview.h"
#include "statustext.h"

#include "require.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>


namespace {

// A small bench picture and its scale strip, with a view drawing on them.
struct Pictures {
    Pictures() : bench(160, 60), scale(160, 20), view(&bench, &scale, {}) { view.NewPictures(); }
    draw::BufferSurface bench;
    draw::BufferSurface scale;
    pictures::BenchView view;
};

bool Finite(const optics::RayPoint& p, bool withSlope) {
    return std::isfinite(p.x) && std::isfinite(p.y) && (!withSlope || std::isfinite(p.slope));
}

// The status text for an image, built the slow way.
std::string ExpectedText(const optics::ImageState& image) {
    return std::string(image.magnification >= 0 ? "Upright" : "Inverted") + " image at " +
           numbers::FormatFixed(image.position, 1) + " mm with magnification " +
           numbers::FormatFixed(std::fabs(image.magnification), 3);
}

double PickLens3Position(FuzzedDataProvider& in, int32_t p3) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return p3;
    case 1: // a search step away from the control's value
        return p3 + in.ConsumeFloatingPointInRange(-1e4, 1e4);
    default: { // any bit pattern: huge, tiny, infinite, NaN
        const uint64_t bits = in.ConsumeIntegral<uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    }
}

void CheckTrace(const optics::BenchState& bench, const Pictures& shown) {
    // What is on the picture is exactly this trace: the earlier ones came off again.
    Pictures fresh;
    fresh.view.ShowTrace(bench.rays, bench.images);
    Require(shown.view.TraceShown());
    Require(shown.bench.Bits() == fresh.bench.Bits());
    for (int k = 1; k <= 3; ++k)
        Require(bench.images[k].exists || !bench.images[k].solid);

    // The final image is the highest solid one, or none.
    int highestSolid = 0;
    for (int k = 1; k <= 3; ++k)
        if (bench.images[k].solid)
            highestSolid = k;
    Require(bench.finalImage >= 0 && bench.finalImage <= 3);
    Require(bench.finalImage == highestSolid);
    if (bench.finalImage == 0) {
        Require(StatusText(bench) == NotRealText);
        return;
    }
    const optics::ImageState& final = bench.images[bench.finalImage];
    Require(final.exists && final.solid);
    Require(final.position < optics::LastImageBound);
    Require(StatusText(bench) == ExpectedText(final));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    optics::BenchState bench;
    Pictures pictures;
    bench.ResetRays();

    const int traces = in.ConsumeIntegralInRange(1, 6);
    for (int t = 0; t < traces; ++t) {
        if (in.ConsumeBool()) { // page entry: a blank picture
            bench.ResetRays();
            pictures.view.NewPictures();
        }
        for (int n = 1; n <= 3; ++n) {
            bench.lenses[n].inUse = in.ConsumeBool();
            bench.lenses[n].focal = in.ConsumeIntegral<int32_t>();
        }
        const auto p1 = in.ConsumeIntegral<int32_t>();
        const auto p2 = in.ConsumeIntegral<int32_t>();
        const auto p3 = in.ConsumeIntegral<int32_t>();
        bench.lens3Position = PickLens3Position(in, p3);

        bench.TraceRays(p1, p2, p3);
        pictures.view.ShowTrace(bench.rays, bench.images);
        CheckTrace(bench, pictures);

        // From 32-bit positions, focal lengths and a lens 3 within the 32-bit range,
        // everything the tracer computes is a finite number.
        if (std::isfinite(bench.lens3Position) && std::fabs(bench.lens3Position) <= 4294967296.0) {
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 5; ++j)
                    Require(Finite(bench.rays[i][j], j < 5));
            for (int k = 1; k <= 3; ++k)
                if (bench.images[k].exists)
                    Require(std::isfinite(bench.images[k].position) &&
                            std::isfinite(bench.images[k].magnification));
        }
    }
    return 0;
}
