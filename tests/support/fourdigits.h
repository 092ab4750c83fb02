// Numbers written to four significant digits, as Copy data and the range dialog write them,
// worked out independently of the program's number library.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// `value` to four significant digits, written as the clipboard export writes it: the decimal
// expansion to 18 significant digits rounded to 4 with halves away from zero, trailing zeros
// dropped, fixed notation for decimal exponents -3..4 (0.ddd x 10^E), else d.dddEn.
std::string FourDigits(double value, char separator);

// `text` is `value` written to four significant digits (full stop as separator), in fixed or
// exponent notation.
::testing::AssertionResult FourDigitsOf(double value, const std::string& text);

// A number written with a full stop, whatever the C locale says.
double Number(std::string_view text);
