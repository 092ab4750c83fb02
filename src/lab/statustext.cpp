/*
 * Words the final image as a status line, choosing upright or inverted by the sign of the
 * magnification, with 0 counted as upright.
 */
#include "lab/statustext.h"

#include "lab/texts.h"
#include "numbers/numbers.h"

#include <cmath>

namespace lab {

const char* NotRealText() {
    return English(TextName::StatusNotReal);
}

std::string ImageText(const optics::TImageState& image) {
    const TextName words =
        image.Magnification >= 0 ? TextName::StatusUpright : TextName::StatusInverted;
    // The words already tell the sign, so only the magnification's size is filled in.
    return Fill(English(words), {numbers::FormatFixed(image.Position, 1),
                                 numbers::FormatFixed(std::fabs(image.Magnification), 3)});
}

std::string StatusText(const optics::BenchState& bench) {
    return bench.HasFinalImage() ? ImageText(bench.Images[bench.FinalImage]) : NotRealText();
}

} // namespace lab
