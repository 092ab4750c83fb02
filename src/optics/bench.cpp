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
double Leave(double slope, double y, const LensState& lens) {
    if (!lens.inUse || lens.focal == 0)
        return slope;
    return slope - y / static_cast<double>(lens.focal);
}

// The next point of a ray, `span` millimetres on from `from`, in the plane of `lens`.
RayPoint Advance(const RayPoint& from, double x, double span, const LensState& lens) {
    RayPoint to;
    to.x = x;
    to.y = from.y + span * from.slope;
    to.slope = Leave(from.slope, to.y, lens);
    return to;
}

} // namespace

const OneBased<double, 3> RaySlopes = MakeRaySlopes();

void BenchState::ResetRays() {
    for (int i = 1; i <= 3; ++i) {
        rays[i][1] = RayPoint{0.0, ObjectHeight, RaySlopes[i]};
        images[i].exists = false;
        images[i].solid = false;
    }
}

void BenchState::TraceRays(int32_t p1, int32_t p2, int32_t p3) {
    // A trace starts from nothing: no image, and every ray at the object tip.
    for (int k = 1; k <= 3; ++k) {
        images[k].exists = false;
        images[k].solid = false;
    }

    // Lenses 1 and 2 stand at their control values, lens 3 at the (possibly fractional)
    // lens3Position. The spans are taken in doubles so that no integer difference can overflow.
    const double x1 = p1;
    const double x2 = p2;
    const double x3 = lens3Position;
    const double d1 = x1;
    const double d2 = x2 - x1;
    const double d3 = x3 - x2;
    const double d4 = BenchEnd - x3;

    for (int i = 1; i <= 3; ++i) {
        Ray& ray = rays[i];
        ray[1] = RayPoint{0.0, ObjectHeight, RaySlopes[i]};
        ray[2] = Advance(ray[1], x1, d1, lenses[1]);
        ray[3] = Advance(ray[2], x2, d2, lenses[2]);
        ray[4] = Advance(ray[3], x3, d3, lenses[3]);
        ray[5].x = BenchEnd;
        ray[5].y = ray[4].y + d4 * ray[4].slope;
    }

    // Rays 1 and 3 find the images; ray 2 is only drawn. The last solid image is the final
    // one (two can be solid when lens 3 stands before the crossing after lens 2).
    FindImage(rays[1][2], rays[3][2], x2, !lenses[2].inUse && !lenses[3].inUse, 1);
    FindImage(rays[1][3], rays[3][3], static_cast<double>(p3), !lenses[3].inUse, 2);
    FindImage(rays[1][4], rays[3][4], LastImageBound, true, 3);
    finalImage = 0;
    for (int k = 1; k <= 3; ++k) {
        if (images[k].solid)
            finalImage = k;
    }
}

void BenchState::FindImage(RayPoint a, RayPoint b, double bound, bool solid, int k) {
    ImageState& image = images[k];
    const double dS = a.slope - b.slope;
    if (dS == 0) { // parallel rays meet nowhere
        image.exists = false;
        return;
    }
    const double x = a.x + (b.y - a.y) / dS;
    // The gap is [a.x, bound): a crossing before the plane is virtual, one at the bound
    // belongs to the next gap. Written so that a NaN crossing is rejected as well.
    if (!(x >= a.x && x < bound)) {
        image.exists = false;
        return;
    }
    const double h = a.y + (x - a.x) * a.slope;
    image.solid = solid;
    image.exists = true;
    image.position = x;
    image.magnification = h / ObjectHeight;
}

bool BenchState::FormsFinalImage(int32_t p1, int32_t p2, int32_t p3) const {
    BenchState probe = *this;
    probe.TraceRays(p1, p2, p3);
    return probe.HasFinalImage();
}

} // namespace optics
