// Number rules shared by the whole program: rounding, integer conversion, and the
// text forms of numbers. Plain C++ with no Qt, so the optics model can use it too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numbers {

// Rounds to the nearest integer, a value exactly halfway going to the even neighbour,
// in extended precision (118.5 -> 118, 349.5 -> 350). NaN stays NaN.
long double RoundHalfEven(long double x);

// The one way a real becomes a 32-bit integer: a value beyond the range clamps to
// INT32_MIN or INT32_MAX, NaN gives 0. The fraction is dropped (toward zero).
int32_t ClampToInt32(long double x);
// The same for a 64-bit whole number, exactly.
int32_t ClampWhole(int64_t x);

// RoundHalfEven followed by ClampToInt32: the pixel, range and position conversions.
int32_t RoundToInt(long double x);

// The whole number nearest to a value known only as `estimate`, within `error` of it: the
// nearest whole number to `estimate` when every value that close rounds to it (none lies on a
// half) and it is well inside the 32-bit range; otherwise nothing, and the caller rounds the
// exact value. A cheap double-precision sum then gives the same pixel as the extended one,
// which costs much more where extended reals are emulated (in WebAssembly).
std::optional<int32_t> RoundToIntIfClear(double estimate, double error);

// Integer division truncating toward zero; a zero divisor gives 0, and
// INT32_MIN / -1 gives INT32_MAX instead of overflowing.
int32_t DivTrunc(int32_t a, int32_t b);

// Fixed-point text with exactly `decimals` decimals, halves away from zero, a full stop
// as separator, a leading '-' when negative, no padding: (1575.0, 1) -> "1575.0".
std::string FormatFixed(double value, int decimals);

// FormatFixed right-aligned in a field at least `width` characters wide, padded on the
// left with spaces: (0, 2, 0) -> " 0".
std::string FormatFixedWidth(double value, int width, int decimals);

// The four-digit general format: the shortest text showing the value to 4 significant
// digits, fixed notation for decimal exponents -3..4, otherwise d.dddEn
// (12345 -> "1.235E4", 0.00001234 -> "1.234E-5"), with `separator` as decimal separator.
std::string FormatGeneral4(double value, char separator);

// Reads a whole text as a number: leading and trailing spaces, optional sign, digits with
// an optional `separator` and fraction (a lone separator reads as 0), an optional exponent
// E/e with optional sign and digits ("1e" reads as 1). Anything else, or a value too large
// for extended precision, gives no value.
std::optional<double> ReadNumber(std::string_view text, char separator);

// Reads a whole text as a 32-bit integer: an optional sign and digits, nothing else (no
// spaces, no exponent), within the 32-bit range; otherwise false and `value` unchanged.
bool ReadWholeNumber(std::string_view text, int32_t& value);

// Whether `c` may be typed into a number edit: a digit, a sign or the decimal `separator`
// (a character, as a code point). Every edit that takes typed numbers filters keys by it.
bool TypableInNumber(char32_t c, char32_t separator);

} // namespace numbers
