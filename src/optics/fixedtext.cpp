// FormatFixed takes the value's exact binary value correctly rounded (ties to even) to 18
// significant digits, then rounds that half away from zero to the decimals. Here the same
// two roundings are done on integers: the double is mantissa / 2^shift, and 128-bit
// products with powers of ten give the digits exactly. Values not close to a half at the
// last decimal take a shortcut in doubles first.
#include "optics/fixedtext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace optics {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr int Significant = 18;

// 10^0 to 10^21: every power the conversion below needs.
constexpr std::array<Wide, 22> Powers10 = [] {
    std::array<Wide, 22> powers{};
    Wide p = 1;
    for (Wide& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

Wide Pow10(int n) {
    return Powers10[static_cast<size_t>(n)];
}

// The value times 10^decimals, rounded as FormatFixed rounds, when that is plain from the
// product in doubles. Below 2^40 that product is within 2^-13 of the exact one, and the
// rounding to 18 digits moves it by less than 2^-17; so unless its fraction lies within
// 0.001 of a half, both round to the same integer.
bool QuickUnits(double magnitude, int decimals, uint64_t& units) {
    constexpr double Scales[] = {1.0, 10.0, 100.0, 1000.0};
    const double scaled = magnitude * Scales[decimals];
    if (!(scaled < 0x1p40))
        return false;
    const auto whole = static_cast<uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole); // exact
    if (std::fabs(fraction - 0.5) <= 1e-3)
        return false;
    units = whole + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The same, done exactly; `magnitude` in [0.001, 1e15).
uint64_t ExactUnits(double magnitude, int decimals) {
    // magnitude = mantissa / 2^shift exactly (a normal double); 3 <= shift <= 62 here.
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);

    // The number of integer digits e (10^(e-1) <= magnitude < 10^e, -2 <= e <= 15): the 18
    // significant digits end 18 - e places after the point. Estimated from the binary
    // exponent (1233 / 4096 is just under log10 2), it is off by one at most, and the
    // exact product settles it.
    const int binaryDigits = 53 - shift; // magnitude lies in [2^(binaryDigits-1), 2^binaryDigits)
    int e = ((binaryDigits * 1233) >> 12) + 1;
    Wide scaled = 0;
    Wide whole = 0;
    for (;;) {
        scaled = static_cast<Wide>(mantissa) * Pow10(Significant - e);
        whole = scaled >> shift;
        if (whole < Pow10(Significant - 1))
            --e;
        else if (whole >= Pow10(Significant))
            ++e;
        else
            break;
    }
    const Wide rest = scaled - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0))
        ++whole; // the 18 significant digits, possibly carried to 10^18

    // The scale 18 - e is at least 3, so 0 to 19 digits go and none are added.
    const int drop = Significant - e - decimals;
    const auto digits = static_cast<uint64_t>(whole);
    if (drop == 0)
        return digits;
    const auto p = static_cast<uint64_t>(Pow10(drop));
    return digits / p + (digits % p >= p / 2 ? 1 : 0);
}

} // namespace

char* WriteFixed(char* out, double value, int decimals) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-3 && magnitude < 1e15) || decimals < 1 || decimals > 3)
        return nullptr;
    uint64_t units = 0;
    if (!QuickUnits(magnitude, decimals, units))
        units = ExactUnits(magnitude, decimals);
    const bool negative = value < 0 && units != 0; // no sign on a value that rounds to 0

    // Written backwards from the last decimal, then copied out.
    char text[24];
    char* first = std::end(text);
    for (int i = 0; i < decimals; ++i, units /= 10)
        *--first = static_cast<char>('0' + units % 10);
    *--first = '.';
    do {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (negative)
        *--first = '-';
    return std::copy(first, std::end(text), out);
}

} // namespace optics
