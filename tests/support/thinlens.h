// The final image of three thin lenses, worked out independently of the program's ray
// tracer, to compare its results with. The object, 25 mm high, stands at 0.
#pragma once

#include <array>

// A thin lens at `position` with focal length `focal`, both in mm.
struct ThinLens {
    double position, focal;
};

// Where the final image lies (mm) and how large it is.
struct ThinImage {
    double position, magnification;
};

// The lens equation taken lens by lens: each lens images the previous image.
ThinImage ImageByLensEquation(const std::array<ThinLens, 3>& lenses);

// The image from the ray transfer matrix of the whole system, with bounds on how far the
// program's result may lie from it.
struct BoundedImage {
    double position, magnification, positionError, magnificationError;
};

// A ray leaving the object at height y and slope u leaves the last lens at height A y + B u
// and slope C y + D u, so all rays from the object's tip meet t = -B / D beyond it, with
// magnification A - B C / D = 1 / D. Unlike the lens equation taken lens by lens, this stays
// finite when an intermediate image lies at infinity or in a lens's own plane.
//
// The program finds the image where rays 1 and 3 cross, so its rounding grows with the
// heights and slopes that cancel there (large with focal lengths of a few millimetres): the
// two error bounds allow for that, with a wide margin over the double precision.
BoundedImage ImageByTransferMatrix(const std::array<ThinLens, 3>& lenses);

// `value` lies within `error` of `expected` (and a relative 1e-9 for the rounding of both).
bool Near(double value, double expected, double error);
