/*
 * Formats a number to four significant digits and checks such texts, as a yardstick for tests.
 * FourDigits rounds the decimal digits as characters; FourDigitsOf reads a text back through
 * Number and allows half a unit in the fourth digit.
 */
#include "fourdigits.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string FourDigits(double value, char separator) {
    if (value == 0)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    std::string digits(1, buffer[0]);
    digits.append(buffer + 2, 17);
    int e = std::atoi(std::strchr(buffer, 'e') + 1) + 1; // magnitude = 0.d1d2... x 10^e
    std::string d = digits.substr(0, 4);
    // Rounds half up on the fifth digit: 12345 gives 1235 and then 1.235E4. If all four digits are
    // 9 the carry adds a place, so 99995 becomes 1E5.
    if (digits[4] >= '5') {
        int i = 3;
        while (i >= 0 && d[i] == '9')
            d[i--] = '0';
        if (i < 0) {
            d = "1" + d.substr(0, 3);
            ++e;
        } else {
            ++d[i];
        }
    }
    while (d.size() > 1 && d.back() == '0')
        d.pop_back();
    const int n = static_cast<int>(d.size());
    std::string text = value < 0 ? "-" : "";
    if (e >= -3 && e <= 4) {
        if (e <= 0) {
            text += '0';
            text += separator;
            text += std::string(-e, '0') + d;
        } else {
            for (int i = 0; i < e; ++i)
                text += i < n ? d[i] : '0';
            if (n > e)
                text += separator + d.substr(e);
        }
    } else {
        text += d[0];
        if (n > 1)
            text += separator + d.substr(1);
        text += 'E' + std::to_string(e - 1);
    }
    return text;
}

::testing::AssertionResult FourDigitsOf(double value, const std::string& text) {
    const double shown = Number(text);
    // For 1234.5 the unit is 1, so the text may be off by 0.5.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 3);
    if (std::fabs(value - shown) <= unit / 2 * (1 + 1e-9))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text << " does not show " << value;
}

// Reads a point as the decimal sign in every locale; text that doesn't start with a number gives
// 0.
double Number(std::string_view text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
