// The colours of the bench picture. The lens controls show each lens in its colour too.
#pragma once

#include "draw/surface.h"

namespace pictures {

// Lens 1, 2 and 3 (index 0 to 2): red, navy, purple.
inline constexpr draw::Rgb LensColours[3] = {draw::MakeRgb(255, 0, 0), draw::MakeRgb(0, 0, 128),
                                             draw::MakeRgb(128, 0, 128)};
// Rays, the axis and the texts black; object and image arrows green; the required image
// position blue.
inline constexpr draw::Rgb RayColour = draw::MakeRgb(0, 0, 0);
inline constexpr draw::Rgb ArrowColour = draw::MakeRgb(0, 128, 0);
inline constexpr draw::Rgb RequiredColour = draw::MakeRgb(0, 0, 255);

} // namespace pictures
