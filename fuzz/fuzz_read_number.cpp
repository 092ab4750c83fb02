// Number reading: any text with either separator reads as a finite number or as nothing,
// and a number written in the four-digit general format reads back as that number to four
// significant digits.
#include "numbers/numbers.h"

#include "require.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    // Whatever the text, the result is a finite double or no value.
    if (const auto value = numbers::ReadNumber(text, separator))
        Require(std::isfinite(*value));

    // The first eight bytes after the selector, taken as a double, round-trip through the
    // general format.
    if (size < 9)
        return 0;
    double x;
    std::memcpy(&x, data + 1, sizeof x);
    if (!std::isfinite(x))
        return 0;
    const std::string written = numbers::FormatGeneral4(x, separator);
    const auto read = numbers::ReadNumber(written, separator);
    if (!read) {
        // Only a value that rounds above the largest double at four digits (1.798E308) has
        // no reading.
        Require(std::fabs(x) > 1.797e308);
        return 0;
    }
    // Four significant digits: off by at most half a unit in the fourth digit, which is at
    // most 5e-4 of the value; the smallest subnormals add half their spacing.
    Require(std::fabs(*read - x) <= 5e-4 * std::fabs(x) + DBL_TRUE_MIN);
    // The text is a fixed point: it reads as a number that writes the same text.
    Require(numbers::FormatGeneral4(*read, separator) == written);
    return 0;
}
