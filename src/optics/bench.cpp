// The paraxial tracer: three rays from the object tip through up to three thin lenses,
// the real image after each lens, and the line that describes the final image.
#include "optics/bench.h"

#include "optics/fixedtext.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace optics {

namespace {

// One degree in radians, with pi taken as 3.1415926.
constexpr double OneDegree = 3.1415926 / 180.0;

OneBased<double, 3> MakeRaySlopes() {
    OneBased<double, 3> slopes;
    slopes[1] = OneDegree;
    slopes[2] = 0.0;
    slopes[3] = -OneDegree;
    return slopes;
}

// The slope of a ray leaving a lens plane at height y. A lens that is out, or one without
// a focal length (which the controls never allow for a lens in use), does not bend it.
double Leave(double slope, double y, const TLensState& lens) {
    if (!lens.InUse || lens.Focal == 0)
        return slope;
    return slope - y / static_cast<double>(lens.Focal);
}

// The next point of a ray, `span` millimetres on from `from`, in the plane of `lens`.
TRayPoint Advance(const TRayPoint& from, double x, double span, const TLensState& lens) {
    TRayPoint to;
    to.X = x;
    to.Y = from.Y + span * from.Slope;
    to.Slope = Leave(from.Slope, to.Y, lens);
    return to;
}

char* Append(char* out, std::string_view text) {
    return std::copy(text.begin(), text.end(), out);
}

// The image text, written into `buffer` on the usual fast path and into `fallback` otherwise,
// so that a trace reports it without allocating.
std::string_view ComposeImageText(const TImageState& image, char (&buffer)[96],
                                  std::string& fallback) {
    const std::string_view orientation = image.Magnification >= 0 ? "Upright" : "Inverted";
    const double size = std::fabs(image.Magnification);
    char* out = Append(buffer, orientation);
    out = Append(out, " image at ");
    out = WriteFixed(out, image.Position, 1);
    if (out != nullptr) {
        out = Append(out, " mm with magnification ");
        out = WriteFixed(out, size, 3);
    }
    if (out != nullptr)
        return std::string_view(buffer, static_cast<std::size_t>(out - buffer));
    fallback = std::string(orientation) + " image at " + numbers::FormatFixed(image.Position, 1) +
               " mm with magnification " + numbers::FormatFixed(size, 3);
    return fallback;
}

} // namespace

const OneBased<double, 3> RaySlopes = MakeRaySlopes();
const char* const NotRealText = "Final image not real.";

void BenchState::ResetRays() {
    for (int i = 1; i <= 3; ++i) {
        Ray[i][1] = TRayPoint{0.0, ObjectHeight, RaySlopes[i]};
        Lens[i].Drawn = false;
        Images[i].Exists = false;
        Images[i].Solid = false;
    }
    RaysDrawn = false;
}

void BenchState::TraceRays(int32_t p1, int32_t p2, int32_t p3, TraceSink& sink) {
    // Erase: drawing the stored rays and arrows again removes them from the picture.
    if (RaysDrawn) {
        sink.DrawRays(Ray);
        for (int k = 1; k <= 3; ++k) {
            TImageState& image = Images[k];
            if (image.Exists) {
                sink.DrawArrow(image.Solid, image.Position, image.Magnification);
                image.Exists = false;
                image.Solid = false;
            }
        }
        RaysDrawn = false;
    }

    // Lenses 1 and 2 stand at their control values, lens 3 at the (possibly fractional)
    // Lens3Pos. The spans are taken in doubles so that no integer difference can overflow.
    const double x1 = p1;
    const double x2 = p2;
    const double x3 = Lens3Pos;
    const double d1 = x1;
    const double d2 = x2 - x1;
    const double d3 = x3 - x2;
    const double d4 = BenchEnd - x3;

    for (int i = 1; i <= 3; ++i) {
        TRay& ray = Ray[i];
        ray[2] = Advance(ray[1], x1, d1, Lens[1]);
        ray[3] = Advance(ray[2], x2, d2, Lens[2]);
        ray[4] = Advance(ray[3], x3, d3, Lens[3]);
        ray[5].X = BenchEnd;
        ray[5].Y = ray[4].Y + d4 * ray[4].Slope;
    }
    sink.DrawRays(Ray);
    RaysDrawn = true;

    // Rays 1 and 3 find the images; ray 2 is only drawn.
    FindImage(Ray[1][2], Ray[3][2], x2, !Lens[2].InUse && !Lens[3].InUse, 1);
    FindImage(Ray[1][3], Ray[3][3], static_cast<double>(p3), !Lens[3].InUse, 2);
    FindImage(Ray[1][4], Ray[3][4], LastImageBound, true, 3);

    bool reported = false;
    for (int k = 1; k <= 3; ++k) {
        const TImageState& image = Images[k];
        if (image.Exists)
            sink.DrawArrow(image.Solid, image.Position, image.Magnification);
        if (image.Solid) {
            char buffer[96];
            std::string fallback;
            sink.SetStatus(ComposeImageText(image, buffer, fallback));
            FinalImage = k;
            reported = true;
        }
    }
    if (!reported) {
        sink.SetStatus(NotRealText);
        FinalImage = 0;
    }
}

void BenchState::FindImage(TRayPoint a, TRayPoint b, double bound, bool solid, int k) {
    TImageState& image = Images[k];
    const double dS = a.Slope - b.Slope;
    if (dS == 0) { // parallel rays meet nowhere
        image.Exists = false;
        return;
    }
    const double x = a.X + (b.Y - a.Y) / dS;
    // The gap is [a.X, bound): a crossing before the plane is virtual, one at the bound
    // belongs to the next gap. Written so that a NaN crossing is rejected as well.
    if (!(x >= a.X && x < bound)) {
        image.Exists = false;
        return;
    }
    const double h = a.Y + (x - a.X) * a.Slope;
    image.Solid = solid;
    image.Exists = true;
    image.Position = x;
    image.Magnification = h / ObjectHeight;
}

std::string ImageText(const TImageState& image) {
    char buffer[96];
    std::string fallback;
    return std::string(ComposeImageText(image, buffer, fallback));
}

bool BenchState::FormsFinalImage(int32_t p1, int32_t p2, int32_t p3) const {
    class Discard final : public TraceSink {
        void DrawRays(const OneBased<TRay, 3>&) override {}
        void DrawArrow(bool, double, double) override {}
        void SetStatus(std::string_view) override {}
    } discard;
    BenchState probe = *this;
    probe.TraceRays(p1, p2, p3, discard);
    return probe.HasFinalImage();
}

} // namespace optics
