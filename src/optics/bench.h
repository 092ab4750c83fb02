// The optical bench: three thin lenses, three paraxial rays from the object tip, the
// images after each lens and the final image. Plain C++ that draws nothing: a front end shows
// the rays and images a trace leaves and words the final image in its own language.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace optics {

// A fixed-size table indexed from 1 to N, as lenses, rays and images are counted.
// An index outside 1..N is a programming error: it asserts, and in a release build it
// is clamped so that it can never read or write outside the table.
template <typename T, int N> class OneBased {
public:
    T& operator[](int i) { return items_[Slot(i)]; }
    const T& operator[](int i) const { return items_[Slot(i)]; }
    static constexpr int size() { return N; }

private:
    static int Slot(int i) {
        assert(i >= 1 && i <= N);
        return i < 1 ? 0 : (i > N ? N - 1 : i - 1);
    }
    std::array<T, N> items_{};
};

// One lens: whether it is in the system, its position as last set and its focal length, which
// the tracer divides by. The tracer takes the positions as arguments.
struct LensState {
    bool inUse = false;
    int32_t position = 0;
    int32_t focal = 0;
};

// One point of a ray; `slope` is the slope of the segment leaving the point.
struct RayPoint {
    double x = 0;
    double y = 0;
    double slope = 0;
};

// Five points: object tip, the planes of lenses 1, 2 and 3, and the end of the bench.
using Ray = OneBased<RayPoint, 5>;

// The real image formed in the gap after one lens, if there is one.
struct ImageState {
    bool exists = false;
    bool solid = false;
    double position = 0;
    double magnification = 0;
};

// Starting slopes of rays 1 to 3: one degree with pi taken as 3.1415926, level, one degree down.
extern const OneBased<double, 3> RaySlopes;

constexpr double ObjectHeight = 25.0;
constexpr double BenchEnd = 3000.0;
constexpr double LastImageBound = 2147483647.0;

// The bench state and the tracer. Positions of lenses 1 to 3 are passed in as the
// integer values of their position controls; lens 3 is placed at `lens3Position`.
struct BenchState {
    OneBased<LensState, 3> lenses;
    OneBased<Ray, 3> rays;
    OneBased<ImageState, 3> images;
    int32_t finalImage = 0; // 0: no real final image
    double requiredImagePosition = 0;
    double lens3Position = 0;
    bool solving = false;

    // A real final image exists: finalImage names one of the three images.
    bool HasFinalImage() const { return finalImage >= 1 && finalImage <= 3; }
    // Whether a trace with the lenses at these positions would give a real final image;
    // traces a copy, so nothing here changes and nothing is drawn.
    bool FormsFinalImage(int32_t p1, int32_t p2, int32_t p3) const;

    // Rays start at the object tip; no images.
    void ResetRays();
    // Traces the three rays with lenses 1 and 2 at p1 and p2 and lens 3 at lens3Position (p3
    // ends the gap after lens 2), finds the images after each lens and the final image.
    void TraceRays(int32_t p1, int32_t p2, int32_t p3);
    // The crossing of ray 1 (a) and ray 3 (b) after one lens plane, if it is a real image
    // in [a.x, bound); writes images[k].
    void FindImage(RayPoint a, RayPoint b, double bound, bool solid, int k);
};

} // namespace optics
