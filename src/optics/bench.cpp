// The paraxial tracer: three rays from the object tip through up to three thin lenses,
// the real image after each lens, and the final image.
#include "optics/bench.h"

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

} // namespace

const OneBased<double, 3> RaySlopes = MakeRaySlopes();

void BenchState::ResetRays() {
    for (int i = 1; i <= 3; ++i) {
        Ray[i][1] = TRayPoint{0.0, ObjectHeight, RaySlopes[i]};
        Images[i].Exists = false;
        Images[i].Solid = false;
    }
}

void BenchState::TraceRays(int32_t p1, int32_t p2, int32_t p3) {
    // A trace starts from nothing: no image, and every ray at the object tip.
    for (int k = 1; k <= 3; ++k) {
        Images[k].Exists = false;
        Images[k].Solid = false;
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
        ray[1] = TRayPoint{0.0, ObjectHeight, RaySlopes[i]};
        ray[2] = Advance(ray[1], x1, d1, Lens[1]);
        ray[3] = Advance(ray[2], x2, d2, Lens[2]);
        ray[4] = Advance(ray[3], x3, d3, Lens[3]);
        ray[5].X = BenchEnd;
        ray[5].Y = ray[4].Y + d4 * ray[4].Slope;
    }

    // Rays 1 and 3 find the images; ray 2 is only drawn. The last solid image is the final
    // one (two can be solid when lens 3 stands before the crossing after lens 2).
    FindImage(Ray[1][2], Ray[3][2], x2, !Lens[2].InUse && !Lens[3].InUse, 1);
    FindImage(Ray[1][3], Ray[3][3], static_cast<double>(p3), !Lens[3].InUse, 2);
    FindImage(Ray[1][4], Ray[3][4], LastImageBound, true, 3);
    FinalImage = 0;
    for (int k = 1; k <= 3; ++k) {
        if (Images[k].Solid)
            FinalImage = k;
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

bool BenchState::FormsFinalImage(int32_t p1, int32_t p2, int32_t p3) const {
    BenchState probe = *this;
    probe.TraceRays(p1, p2, p3);
    return probe.HasFinalImage();
}

} // namespace optics
