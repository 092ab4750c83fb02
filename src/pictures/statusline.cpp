/*
 * Turns the bench's state into the line's texts, or a default NotReal line without a final image.
 */
#include "pictures/statusline.h"

#include "numbers/numbers.h"

#include <cmath>

namespace pictures {

StatusLine StatusOf(const optics::BenchState& bench) {
    if (!bench.HasFinalImage())
        return {};
    const optics::ImageState& image = bench.images[bench.finalImage];
    // The sign survives only in the kind: -1.125 gives Inverted and "1.125".
    return {image.magnification >= 0 ? StatusLine::Kind::Upright : StatusLine::Kind::Inverted,
            numbers::FormatFixed(image.position, 1),
            numbers::FormatFixed(std::fabs(image.magnification), 3)};
}

} // namespace pictures
