/*
 * Computes the final image in two ways, lens by lens and through a system matrix, and compares
 * values within a tolerance.
 */
#include "thinlens.h"

#include <cmath>

ThinImage ImageByLensEquation(const std::array<ThinLens, 3>& lenses) {
    double object = 0;
    double magnification = 1;
    for (const auto& [x, f] : lenses) {
        // A lens at 400 with focal length 200 and the object at 0 gives s = 400 and v = 400, so
        // the image lies at 800 with magnification -1.
        const double s = x - object;      // object distance; negative for a virtual object
        const double v = s * f / (s - f); // image distance behind the lens
        object = x + v;
        magnification *= -v / s;
    }
    return {object, magnification};
}

BoundedImage ImageByTransferMatrix(const std::array<ThinLens, 3>& lenses) {
    double a = 1, b = 0, c = 0, d = 1;
    double x = 0;
    for (const auto& [position, f] : lenses) {
        const double gap = position - x; // translation: y += gap u
        a += gap * c;
        b += gap * d;
        // Uses a and b after the translation above, since the lens bends the ray by its height at
        // the lens.
        c -= a / f; // lens: u -= y / f
        d -= b / f;
        x = position;
    }
    const double t = -b / d;
    constexpr double slope = 3.1415926 / 180, digits = 1e-12;
    const double y1 = 25 * a + slope * b, u1 = 25 * c + slope * d; // ray 1 after the last lens
    const double y3 = 25 * a - slope * b, u3 = 25 * c - slope * d; // ray 3
    // The rounding of heights and slopes is divided by the slope difference, so the bound widens
    // as the two rays come closer to parallel.
    const double tError =
        digits * (std::fabs(y1) + std::fabs(y3) + std::fabs(t) * (std::fabs(u1) + std::fabs(u3))) /
        std::fabs(u1 - u3);
    const double hError = digits * (std::fabs(y1) + std::fabs(t * u1)) + std::fabs(u1) * tError;
    return {x + t, 1 / d, tError, hError / 25};
}

bool Near(double value, double expected, double error) {
    // The relative part vanishes when `expected` is 0, leaving `error` alone; a NaN value is never
    // near.
    return std::fabs(value - expected) <= 1e-9 * std::fabs(expected) + error;
}
