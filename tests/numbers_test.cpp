// Number rules: rounding and integer conversion, fixed and four-digit text, reading numbers.
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using namespace numbers;

namespace {

// The non-finite inputs for the tables below. NaN is unequal even to itself, so a NaN result needs
// isnan, while the integers, texts and empty optionals made from it compare as usual.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Lets a table be written once with full stops and run with either separator. Each full stop is
// replaced, so the malformed "1.2.3" becomes "1,2,3" and stays malformed.
std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

} // namespace

TEST(Rounding, TiesGoToEven) {
    const struct {
        long double in;
        long double out;
    } cases[] = {{2.5L, 2},   {3.5L, 4}, {118.5L, 118}, {349.5L, 350}, {-2.5L, -2},
                 {-3.5L, -4}, {0.5L, 0}, {2.4999L, 2},  {2.5001L, 3},  {-0.4L, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << static_cast<double>(c.in);
    EXPECT_TRUE(std::isnan(RoundHalfEven(kNaN)));
}

// Both functions hold values beyond the range at the nearer limit and turn NaN into 0. They differ
// inside it: -7.5 is cut to -7 by ClampToInt32 but rounds to the even -8 in RoundToInt.
TEST(Rounding, ConversionToInt32ClampsAndTruncates) {
    const struct {
        long double in;
        int32_t clamped;
        int32_t rounded;
    } cases[] = {
        {1e12L, INT32_MAX, INT32_MAX},
        {-1e12L, INT32_MIN, INT32_MIN},
        {kNaN, 0, 0},
        {kInf, INT32_MAX, INT32_MAX},
        {-kInf, INT32_MIN, INT32_MIN},
        {2147483647.5L, INT32_MAX, INT32_MAX},
        {-2147483648.5L, INT32_MIN, INT32_MIN},
        {-7.5L, -7, -8},
        {7.6L, 7, 8},
        {118.5L, 118, 118},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClampToInt32(c.in), c.clamped) << static_cast<double>(c.in);
        EXPECT_EQ(RoundToInt(c.in), c.rounded) << static_cast<double>(c.in);
    }
}

// The limits are widened to int64_t before 1 is added or taken away, since the sum would overflow
// in 32 bits. 2147483648 must come back as 2147483647.
TEST(Rounding, WholeNumbersClampExactlyAtTheEdges) {
    const struct {
        int64_t in;
        int32_t out;
    } cases[] = {
        {INT32_MAX, INT32_MAX}, {int64_t(INT32_MAX) + 1, INT32_MAX}, {INT64_MAX, INT32_MAX},
        {INT32_MIN, INT32_MIN}, {int64_t(INT32_MIN) - 1, INT32_MIN}, {INT64_MIN, INT32_MIN},
        {-2000, -2000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClampWhole(c.in), c.out) << c.in;
}

// The result is empty when the error could carry the estimate to a half. 349.4999989 plus 1e-6
// stays below 349.5 and gives 349, while 349.5000005 minus 1e-6 falls below it and gives nothing.
// 1e9 would fit an int32_t but is refused too, so the accepted range is narrower than the type.
TEST(Rounding, AnEstimateRoundsOnlyWhenNoHalfIsWithinItsError) {
    const struct {
        double estimate, error;
        std::optional<int32_t> out;
    } cases[] = {
        {349.4, 1e-6, 349},          {349.6, 1e-6, 350},
        {-7.6, 1e-6, -8},            {-7.4, 1e-6, -7},
        {349.5, 1e-6, std::nullopt}, {349.5000005, 1e-6, std::nullopt}, // a half within reach
        {349.4999989, 1e-6, 349},    {3.0, 1e-6, 3},
        {1e9, 1e-6, std::nullopt},   {-1e12, 1e-6, std::nullopt},       // beyond the range
        {kNaN, 1e-6, std::nullopt},  {2.2, 0.3, std::nullopt},          // too uncertain
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundToIntIfClear(c.estimate, c.error), c.out) << c.estimate << " +- " << c.error;
}

// The last two cases are undefined for the plain operator and need their own answers: dividing by
// zero gives 0, and INT32_MIN / -1, which would be 2147483648, gives INT32_MAX. Truncation makes
// -7 / 2 come out as -3, not -4.
TEST(Rounding, IntegerDivisionTruncatesTowardZero) {
    const struct {
        int32_t a, b, q;
    } cases[] = {{7, 2, 3},   {-7, 2, -3}, {7, -2, -3},
                 {-7, -2, 3}, {5, 0, 0},   {INT32_MIN, -1, INT32_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(DivTrunc(c.a, c.b), c.q) << c.a << " / " << c.b;
}

TEST(FormatFixed, HalvesGoAwayFromZeroOnTheDecimalValue) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1575.0, 1, "1575.0"}, {0.125, 2, "0.13"}, // exactly half in binary
        {-0.125, 2, "-0.13"},  {2.5, 0, "3"},
        {-2.5, 0, "-3"},       {9.995, 2, "9.99"}, // the double lies just below 9.995
        {1.125, 0, "1"},       {0.6, 0, "1"},
        {99.96, 1, "100.0"},   {0.0005, 3, "0.001"},
        {0.00006, 3, "0.000"}, {-0.0004, 3, "0.000"}, // rounds to zero: no lone minus
        {-0.0, 1, "0.0"},      {0, 0, "0"},
        {1.0, 3, "1.000"},     {123456789012.0, 2, "123456789012.00"},
        {kInf, 1, "INF"},      {-kInf, 1, "-INF"},
        {kNaN, 1, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << ", " << c.decimals;
}

// The arguments are value, width and decimals. The width is a minimum: -1.25 takes five characters
// and gets three spaces to make eight, while 12345.6 needs seven and is written whole despite a
// width of 3.
TEST(FormatFixed, WidthPadsOnTheLeftOnly) {
    EXPECT_EQ(FormatFixedWidth(0, 2, 0), " 0");
    EXPECT_EQ(FormatFixedWidth(-1.25, 8, 2), "   -1.25");
    EXPECT_EQ(FormatFixedWidth(12345.6, 3, 1), "12345.6");
}

// The form is chosen after rounding to four digits: 9999.4 stays "9999", but 9999.5 becomes 10000,
// which has five digits and so turns into "1E4". At the small end 0.0001 is still plain and
// 0.00001234 takes an exponent. Trailing zeros are dropped, and halves go away from zero, so
// 1234.5 gives "1235".
TEST(FormatGeneral4, WritesTheShortestFourDigitText) {
    const struct {
        double value;
        const char* text; // with a full stop
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {3000, "3000"},
        {1234.5, "1235"},
        {2.34567, "2.346"},
        {-0.6, "-0.6"},
        {0.05, "0.05"},
        {0.0001, "0.0001"},
        {0.00001234, "1.234E-5"},
        {12345, "1.235E4"},
        {99999, "1E5"},
        {9999.5, "1E4"},
        {9999.4, "9999"},
        {-12345, "-1.235E4"},
        {0.00099995, "0.001"},
        {1e300, "1E300"},
        {5e-324, "4.941E-324"},
        {1.5, "1.5"},
        {10, "10"},
        {kInf, "INF"},
        {-kInf, "-INF"},
        {kNaN, "NAN"},
    };
    for (char separator : {'.', ','}) {
        for (const auto& c : cases)
            EXPECT_EQ(FormatGeneral4(c.value, separator), WithSeparator(c.text, separator))
                << c.value << " with '" << separator << "'";
    }
}

// Spaces may surround the number but tabs may not. A lone separator counts as 0 and an exponent
// mark without digits is ignored, so "1e" is 1, yet "e5" is refused for having nothing before the
// mark. Too small a value reads as 0, too large a one is refused.
TEST(ReadNumber, ReadsTheWholeTextOrNothing) {
    const struct {
        const char* text; // with a full stop
        std::optional<double> value;
    } cases[] = {
        {"1500", 1500},
        {"-0.5", -0.5},
        {"1e3", 1000},
        {"1E3", 1000},
        {" 2.5", 2.5},
        {"  +.5e+2  ", 50},
        {"-2.e-1", -0.2},
        {".", 0},
        {"-.", 0},
        {".e3", 0},
        {"1e", 1},
        {"1e+", 1},
        {"1e-400", 0}, // underflow reads as zero
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"e5", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"\t1", std::nullopt},
        {"1\t", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e2.5", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e400", std::nullopt},  // beyond a double
        {"1e5000", std::nullopt}, // beyond extended precision too
    };
    for (char separator : {'.', ','}) {
        for (const auto& c : cases) {
            const std::string text = WithSeparator(c.text, separator);
            // The comparison is exact, so reading must yield the very double of the literal, and a
            // refusal must be empty rather than 0.
            EXPECT_EQ(ReadNumber(text, separator), c.value) << '"' << text << '"';
        }
    }
}

// A foreign separator makes the whole text unreadable: "1,5" is neither cut to 1 nor joined to 15.
TEST(ReadNumber, OnlyTheGivenSeparatorCounts) {
    EXPECT_EQ(ReadNumber("1,5", '.'), std::nullopt);
    EXPECT_EQ(ReadNumber("0.5", ','), std::nullopt);
    EXPECT_EQ(ReadNumber("0,5", ','), 0.5);
}

TEST(ReadNumber, ReadsBackTheFourDigitTextToFourDigits) {
    // The fixed seed repeats the same random sequence, so a failure can be reproduced.
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 5000; ++i) {
        const double x = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, exponent(random));
        for (char separator : {'.', ','}) {
            const std::string text = FormatGeneral4(x, separator);
            const std::optional<double> back = ReadNumber(text, separator);
            ASSERT_TRUE(back.has_value()) << text;
            // Four digits leave an error of at most 0.0005 on a mantissa of at least 1, hence 5e-4
            // relative to x. The small excess in the factor allows for floating-point error in the
            // check.
            EXPECT_LE(std::fabs(*back - x), 5.0001e-4 * std::fabs(x)) << x << " -> " << text;
            // Formatting the value read back must not drift to another text.
            EXPECT_EQ(FormatGeneral4(*back, separator), text) << x;
        }
    }
}

// Stricter than ReadNumber, which takes " 2.5" and "1e3": here spaces and exponents are refused,
// as is a sign alone. 2147483648 is one past the limit and is refused, not clamped.
TEST(ReadWholeNumber, TakesSignAndDigitsOnly) {
    const struct {
        const char* text;
        bool read;
        int32_t value;
    } cases[] = {
        {"0", true, 0},          {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483647", true, std::numeric_limits<int32_t>::max()},
        {"2147483648", false, 0}, {"+", false, 0}, {" 1", false, 0}, {"1e3", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t value = 0;
        EXPECT_EQ(ReadWholeNumber(c.text, value), c.read);
        // The value is compared only after a successful read, so the test promises nothing about
        // what a failed one leaves in it.
        if (c.read) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// Judges single characters, not whole texts, so 'e' is refused although ReadNumber accepts
// exponents. '/' and ':' stand just before '0' and just after '9' and catch a digit range that is
// one too wide.
TEST(TypableInNumber, DigitsSignsAndTheGivenSeparator) {
    const struct {
        char32_t c, separator;
        bool typable;
    } cases[] = {
        {U'0', U'.', true},  {U'9', U'.', true},  {U'+', U'.', true},  {U'-', U',', true},
        {U'.', U'.', true},  {U',', U',', true},  {U',', U'.', false}, {U'.', U',', false},
        {U'e', U'.', false}, {U' ', U'.', false}, {U'/', U'.', false}, {U':', U'.', false},
        {U'\u066b', U'\u066b', true}, {U'\u0661', U'.', false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypableInNumber(c.c, c.separator), c.typable) << uint32_t(c.c);
}
