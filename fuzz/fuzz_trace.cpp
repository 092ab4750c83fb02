// The tracer with any lens settings: any InUse, any 32-bit focal lengths and positions, any
// Lens3Pos including infinities and NaN, several traces in a row. A checking sink keeps the
// picture as a set of figures that each drawing toggles, as the not-xor pen does, and after
// every trace the picture, the final image and the status line must agree with the state.
#include "optics/bench.h"
#include "numbers/numbers.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// A failed check names itself and aborts, which libFuzzer reports as a crash.
#define Require(condition)                                                                         \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace {

// A figure on the picture, compared bit for bit (so NaNs compare too): the kind ('R' for the
// three rays, 'S' or 'D' for a solid or dotted arrow) and the numbers it is drawn from.
struct Figure {
    char kind = 0;
    std::array<uint64_t, 30> bits{};
    bool operator==(const Figure&) const = default;
};

uint64_t Bits(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

Figure RaysFigure(const optics::OneBased<optics::TRay, 3>& rays) {
    Figure f{'R'};
    std::size_t n = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j) {
            f.bits[n++] = Bits(rays[i][j].X);
            f.bits[n++] = Bits(rays[i][j].Y);
        }
    return f;
}

Figure ArrowFigure(bool solid, double position, double magnification) {
    Figure f{solid ? 'S' : 'D'};
    f.bits[0] = Bits(position);
    f.bits[1] = Bits(magnification);
    return f;
}

// The picture as the figures on it: drawing a figure that is there removes it.
struct Picture {
    std::vector<Figure> figures;
    void Toggle(const Figure& f) {
        const auto at = std::find(figures.begin(), figures.end(), f);
        if (at != figures.end())
            figures.erase(at);
        else
            figures.push_back(f);
    }
    bool SameAs(const Picture& o) const {
        return figures.size() == o.figures.size() &&
               std::is_permutation(figures.begin(), figures.end(), o.figures.begin());
    }
};

class CheckingSink final : public optics::TraceSink {
public:
    void DrawRays(const optics::OneBased<optics::TRay, 3>& rays) override {
        picture.Toggle(RaysFigure(rays));
    }
    void DrawArrow(bool solid, double position, double magnification) override {
        picture.Toggle(ArrowFigure(solid, position, magnification));
    }
    void SetStatus(std::string_view text) override {
        status = text;
        ++statusWrites;
    }

    Picture picture;
    std::string status;
    int statusWrites = 0;
};

bool Finite(const optics::TRayPoint& p, bool withSlope) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && (!withSlope || std::isfinite(p.Slope));
}

// The status line for an image, built the slow way.
std::string ExpectedText(const optics::TImageState& image) {
    return std::string(image.Magnification >= 0 ? "Upright" : "Inverted") + " image at " +
           numbers::FormatFixed(image.Position, 1) + " mm with magnification " +
           numbers::FormatFixed(std::fabs(image.Magnification), 3);
}

double PickLens3Pos(FuzzedDataProvider& in, int32_t p3) {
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

void CheckTrace(const optics::BenchState& bench, const CheckingSink& sink) {
    // What is drawn is exactly the stored rays and the existing images (two equal arrows
    // cancel out, as they do on the picture).
    Picture expected;
    expected.Toggle(RaysFigure(bench.Ray));
    for (int k = 1; k <= 3; ++k) {
        const optics::TImageState& image = bench.Images[k];
        Require(image.Exists || !image.Solid);
        if (image.Exists)
            expected.Toggle(ArrowFigure(image.Solid, image.Position, image.Magnification));
    }
    Require(bench.RaysDrawn);
    Require(sink.picture.SameAs(expected));

    // The final image is the highest solid one, or none.
    int highestSolid = 0;
    for (int k = 1; k <= 3; ++k)
        if (bench.Images[k].Solid)
            highestSolid = k;
    Require(bench.FinalImage >= 0 && bench.FinalImage <= 3);
    Require(bench.FinalImage == highestSolid);
    Require(sink.statusWrites >= 1);
    if (bench.FinalImage == 0) {
        Require(sink.status == optics::NotRealText);
        return;
    }
    const optics::TImageState& final = bench.Images[bench.FinalImage];
    Require(final.Exists && final.Solid);
    Require(final.Position < optics::LastImageBound);
    Require(sink.status == ExpectedText(final));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    optics::BenchState bench;
    CheckingSink sink;
    bench.ResetRays();

    const int traces = in.ConsumeIntegralInRange(1, 6);
    for (int t = 0; t < traces; ++t) {
        if (in.ConsumeBool()) { // page entry: a blank picture
            bench.ResetRays();
            sink.picture.figures.clear();
        }
        for (int n = 1; n <= 3; ++n) {
            bench.Lens[n].InUse = in.ConsumeBool();
            bench.Lens[n].Focal = in.ConsumeIntegral<int32_t>();
        }
        const auto p1 = in.ConsumeIntegral<int32_t>();
        const auto p2 = in.ConsumeIntegral<int32_t>();
        const auto p3 = in.ConsumeIntegral<int32_t>();
        bench.Lens3Pos = PickLens3Pos(in, p3);

        sink.statusWrites = 0;
        bench.TraceRays(p1, p2, p3, sink);
        CheckTrace(bench, sink);

        // From 32-bit positions, focal lengths and a lens 3 within the 32-bit range,
        // everything the tracer computes is a finite number.
        if (std::isfinite(bench.Lens3Pos) && std::fabs(bench.Lens3Pos) <= 4294967296.0) {
            for (int i = 1; i <= 3; ++i)
                for (int j = 1; j <= 5; ++j)
                    Require(Finite(bench.Ray[i][j], j < 5));
            for (int k = 1; k <= 3; ++k)
                if (bench.Images[k].Exists)
                    Require(std::isfinite(bench.Images[k].Position) &&
                            std::isfinite(bench.Images[k].Magnification));
        }
    }
    return 0;
}
