#include "pictures/statusline.h"

#include "numbers/numbers.h"

#include <cmath>

namespace pictures {

StatusLine StatusOf(const optics::BenchState& bench) {
    if (!bench.HasFinalImage())
        return {};
    const optics::TImageState& image = bench.Images[bench.FinalImage];
    return {image.Magnification >= 0 ? StatusLine::Kind::Upright : StatusLine::Kind::Inverted,
            numbers::FormatFixed(image.Position, 1),
            numbers::FormatFixed(std::fabs(image.Magnification), 3)};
}

} // namespace pictures
