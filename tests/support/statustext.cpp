/*
 * Words a traced bench's final image as one English line, checking that there is an image before
 * using its index.
 */
#include "statustext.h"

#include "numbers/numbers.h"

#include <cmath>

const char* const NotRealText = "Final image not real.";

std::string ImageText(const optics::ImageState& image) {
    // The word carries the sign, so the number is printed without it: -1.125 reads as Inverted
    // with 1.125.
    const char* orientation = image.magnification >= 0 ? "Upright" : "Inverted";
    return std::string(orientation) + " image at " + numbers::FormatFixed(image.position, 1) +
           " mm with magnification " + numbers::FormatFixed(std::fabs(image.magnification), 3);
}

std::string StatusText(const optics::BenchState& bench) {
    return bench.HasFinalImage() ? ImageText(bench.images[bench.finalImage]) : NotRealText;
}
