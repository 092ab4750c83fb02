// Number rules: rounding, integer conversion, and the text forms of numbers.
#include "numbers/numbers.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace numbers {

long double RoundHalfEven(long double x) {
    // rint follows the current rounding mode, which we never change from
    // round-to-nearest-even. (nearbyint gives the same result but saves and restores the
    // floating-point environment on every call, which made it a third of a drag step.)
    return std::rint(x);
}

int32_t ClampToInt32(long double x) {
    if (std::isnan(x))
        return 0;
    if (x >= 2147483647.0L)
        return INT32_MAX;
    if (x <= -2147483648.0L)
        return INT32_MIN;
    return static_cast<int32_t>(x); // in range now, so the truncating cast is defined
}

int32_t ClampWhole(int64_t x) {
    return x > INT32_MAX ? INT32_MAX : x < INT32_MIN ? INT32_MIN : static_cast<int32_t>(x);
}

int32_t RoundToInt(long double x) {
    const long double whole = RoundHalfEven(x);
    if (!(whole > -2147483648.0L && whole < 2147483647.0L))
        return ClampToInt32(whole); // out of range or NaN
    // A whole number in range goes through double exactly. Converting the extended value
    // straight to an integer switches the x87 rounding mode twice, which cost a quarter of
    // a drag step (the bench view converts every ray point and arrow corner).
    return static_cast<int32_t>(static_cast<double>(whole));
}

std::optional<int32_t> RoundToIntIfClear(double estimate, double error) {
    if (!(std::fabs(estimate) < 1e9) || !(error >= 0 && error < 0.25))
        return std::nullopt; // NaN, too large, or too uncertain
    const double fraction = estimate - std::floor(estimate);
    if (std::fabs(fraction - 0.5) <= error)
        return std::nullopt; // a half may lie within reach
    return static_cast<int32_t>(std::floor(estimate + 0.5));
}

int32_t DivTrunc(int32_t a, int32_t b) {
    if (b == 0)
        return 0;
    if (a == INT32_MIN && b == -1)
        return INT32_MAX;
    return a / b;
}

namespace {

// A finite value as decimal digits: magnitude = 0.d1 d2 ... dn x 10^exponent.
// An all-zero digit string means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Every text form starts from the value written to 18 significant digits, what an 80-bit
// extended real carries; rounding to fewer digits then works on that decimal text, so the
// status line, the range dialog and the clipboard agree digit for digit.
constexpr int kSignificant = 18;

// The value's exact binary value correctly rounded to 18 significant digits.
Decimal ToDecimal(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kSignificant - 1, std::fabs(value));
    // buf is "d<point>ddddde[+-]x..."; %e never groups, and the point, whatever the C
    // locale makes it, is skipped rather than matched.
    const char* p = buf;
    d.digits.push_back(*p++);
    while (*p != '\0' && (*p < '0' || *p > '9'))
        ++p;
    while (*p >= '0' && *p <= '9')
        d.digits.push_back(*p++);
    // *p is now 'e'
    d.exponent = std::atoi(p + 1) + 1;
    if (d.digits.find_first_not_of('0') == std::string::npos) {
        d.digits.assign(1, '0');
        d.exponent = 0;
    }
    return d;
}

// Rounds `d` to `keep` leading digits, a following digit of 5 or more rounding up (halves
// away from zero, since the sign is held apart). keep <= 0 keeps nothing, except that a
// first digit of 5 or more carries into a new leading 1 when keep == 0.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.assign(1, '0');
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits = std::string(1, '1') + d.digits;
            ++d.exponent;
        }
    }
    if (d.digits.empty() || d.digits.find_first_not_of('0') == std::string::npos) {
        d.digits.assign(1, '0');
        d.exponent = 0;
    }
}

bool IsZero(const Decimal& d) {
    return d.digits == "0";
}

// The text of infinities and NaN: short, upper case and the same on every system, since
// the C library's spelling differs between platforms.
std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

} // namespace

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (decimals < 0)
        decimals = 0;
    Decimal d = ToDecimal(value);
    if (!IsZero(d))
        RoundDigits(d, d.exponent + decimals);

    std::string out;
    if (d.negative && !IsZero(d))
        out.push_back('-'); // a value that rounds to zero carries no sign
    const int n = static_cast<int>(d.digits.size());
    auto digitAt = [&](int i) { // i-th digit (0-based) of 0.d1d2... x 10^exponent
        return IsZero(d) || i < 0 || i >= n ? '0' : d.digits[i];
    };
    const int e = IsZero(d) ? 0 : d.exponent;
    if (e <= 0) {
        out.push_back('0');
    } else {
        for (int i = 0; i < e; ++i)
            out.push_back(digitAt(i));
    }
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i)
            out.push_back(digitAt(e + i));
    }
    return out;
}

std::string FormatFixedWidth(double value, int width, int decimals) {
    std::string text = FormatFixed(value, decimals);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string FormatGeneral4(double value, char separator) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";
    Decimal d = ToDecimal(value);
    RoundDigits(d, 4);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();

    std::string out;
    if (d.negative)
        out.push_back('-');
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    if (e >= -3 && e <= 4) {
        if (e <= 0) {
            out.push_back('0');
            out.push_back(separator);
            out.append(static_cast<size_t>(-e), '0');
            out += d.digits;
        } else {
            for (int i = 0; i < e; ++i)
                out.push_back(i < n ? d.digits[i] : '0');
            if (n > e) {
                out.push_back(separator);
                out.append(d.digits, static_cast<size_t>(e), std::string::npos);
            }
        }
    } else {
        out.push_back(d.digits[0]);
        if (n > 1) {
            out.push_back(separator);
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(e - 1); // to_string writes the '-' and no '+'
    }
    return out;
}

std::optional<double> ReadNumber(std::string_view text, char separator) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    size_t i = 0;
    const size_t end = text.find_last_not_of(' ') + 1; // npos + 1 == 0 for all spaces
    while (i < end && text[i] == ' ')
        ++i;

    // Rebuild the number in the C library's own spelling, checking the form as we go.
    std::string normal;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        normal.push_back(text[i++]);
    bool anyDigit = false;
    bool anySeparator = false;
    std::string mantissa;
    while (i < end && isDigit(text[i])) {
        mantissa.push_back(text[i++]);
        anyDigit = true;
    }
    if (i < end && text[i] == separator) {
        ++i;
        anySeparator = true;
        mantissa.push_back('.');
        while (i < end && isDigit(text[i])) {
            mantissa.push_back(text[i++]);
            anyDigit = true;
        }
    }
    if (!anyDigit && !anySeparator)
        return std::nullopt;
    normal += anyDigit ? mantissa : "0"; // a lone separator reads as 0
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        std::string exponent = "e";
        if (i < end && (text[i] == '+' || text[i] == '-'))
            exponent.push_back(text[i++]);
        bool expDigit = false;
        while (i < end && isDigit(text[i])) {
            exponent.push_back(text[i++]);
            expDigit = true;
        }
        if (expDigit) // "1e" and "1e+" read as 1
            normal += exponent;
    }
    if (i != end)
        return std::nullopt;

    // Parse in the "C" locale whatever the process locale says: the form is checked
    // already, so strtold sees nothing but a plain decimal number.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    errno = 0;
    char* stop = nullptr;
    const long double value = strtold_l(normal.c_str(), &stop, cLocale);
    if (stop != normal.c_str() + normal.size())
        return std::nullopt;
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt; // beyond extended precision
    if (std::fabs(value) > static_cast<long double>(DBL_MAX))
        return std::nullopt;           // would turn into an infinite graph range
    return static_cast<double>(value); // underflow reads as the nearest double, down to 0
}

bool ReadWholeNumber(std::string_view text, int32_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min())
                                   : int64_t(std::numeric_limits<int32_t>::max());
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

bool TypableInNumber(char32_t c, char32_t separator) {
    return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == separator;
}

} // namespace numbers
