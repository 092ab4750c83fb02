// The table and the graphs' ranges, without a window: the entry of each grid position of
// lens 2, the clipboard text and the downloaded file, the ranges a graph starts with, and the range a user types.
#include "lab/graphs.h"
#include "lab/table.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Entries count from 1, and 0 means the position has none. The division drops the remainder: 900
// from 500 gives 400 / 25 + 1 = 17, 499 from 475 gives 0 + 1 = 1, and 2475 from 475 would be 81,
// past the 80 entries.
TEST(TableEntry, OneEntryPer25mmFromLens2sLowestGridPosition) {
    const struct {
        const char* name;
        int32_t p2, min;
        int entry;
    } cases[] = {
        {"the lowest", 475, 475, 1},
        {"the next", 500, 475, 2},
        {"900 from 500", 900, 500, 17},
        {"the last", 475 + 25 * 79, 475, 80},
        {"beyond entry 80", 925, -2000, 0}, // (925 + 2000) / 25 + 1 = 118
        {"one past the last", 475 + 25 * 80, 475, 0},
        {"within the first band", 499, 475, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lab::TableEntry(c.p2, c.min), c.entry);
    }
}

// 12345 lies exactly between 1.234E4 and 1.235E4 and goes up, where rounding ties to even would go
// down; 99999 rounds over into 1E5, without trailing zeros.
TEST(DataTableText, FourDigitsWithTheGivenSeparator) {
    const struct {
        bool withLens3;
        char separator;
        const char* text;
    } cases[] = {
        {false, '.', "1.235E4\t0.05\t-0.6\r\n"},
        {true, '.', "1.235E4\t0.05\t-0.6\t1E5\r\n"},
        {true, ',', "1,235E4\t0,05\t-0,6\t1E5\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        lab::Table table{};
        // Only one element is filled and one line is expected, so the untouched elements add no
        // rows, not even blank ones.
        table[4] = {12345, 0.05, -0.6, 99999, true};
        EXPECT_EQ(lab::DataTableText(table, c.withLens3, c.separator), c.text);
    }
    EXPECT_EQ(lab::DataTableText(lab::Table{}, true, '.'), "");
}

// The downloaded file: the columns' names as given (lens 3's only with lens 3), a tab or line
// break inside a name made a space so the row keeps its columns, then the clipboard text.
TEST(DataFileText, ARowOfNamesOverTheClipboardText) {
    lab::Table table{};
    table[4] = {12345, 0.05, -0.6, 99999, true};
    // A tab becomes one space, but a carriage return and line feed become two, one per character,
    // hence the double space after P3 in the expected header.
    const lab::DataColumns names{"P2 (mm)", "M", "PI\t(mm)", "P3\r\n(mm)"};
    const struct {
        bool withLens3;
        const char* header;
    } cases[] = {
        {false, "P2 (mm)\tM\tPI (mm)\r\n"},
        {true, "P2 (mm)\tM\tPI (mm)\tP3  (mm)\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // DataTableText builds the expected rows, so only the header and the join are tested here;
        // the number format is held by the test above.
        EXPECT_EQ(lab::DataFileText(table, c.withLens3, ',', names),
                  c.header + lab::DataTableText(table, c.withLens3, ','));
        EXPECT_EQ(lab::DataFileText(lab::Table{}, c.withLens3, '.', names), c.header);
    }
}

TEST(GraphRanges, AnEmptyRangeBecomesOneUnitHigh) {
    // With both limits at -1 the upper one is raised by 1 to 0 and the lower one stays; a range
    // that already has height, -1 to 2, is left alone.
    EXPECT_EQ(lab::SetUpRange(475, 1275, -1, -1), (lab::GraphRange{475, 1275, -1, 0, true}));
    EXPECT_EQ(lab::SetUpRange(475, 1275, -1, 2), (lab::GraphRange{475, 1275, -1, 2, true}));
}

TEST(GraphRanges, LimitsOnRoundNumbers) {
    const struct {
        int step;
        double factor, value, limit;
    } cases[] = {
        {500, 0.7, 1575, 1000}, {500, 1.25, 1575, 2000}, {10, 0.75, 1575, 1180},
        {10, 1.5, 1575, 2360},  {50, 0.75, 1201, 900},   {50, 1.5, 1201, 1800},
    };
    // The product goes to the nearest multiple of the step, down or up: 0.7 x 1575 = 1102.5 gives
    // 1000, and 1.25 x 1575 = 1968.75 gives 2000.
    for (const auto& c : cases)
        EXPECT_EQ(lab::RoundedLimit(c.step, c.factor, c.value), c.limit)
            << c.step << " x " << c.factor << " x " << c.value;
}

TEST(ReadRange, TakesAMaximumAboveTheMinimum) {
    using lab::RangeVerdict;
    const struct {
        const char *max, *min;
        char separator;
        RangeVerdict verdict;
        // An unreadable maximum leaves both empty even though the minimum 1 is readable, while an
        // unreadable minimum keeps the 1900. NotAbove still returns both numbers, and equal ones
        // fall under it.
        std::optional<double> yMax, yMin;
    } cases[] = {
        {"2000", "1000", '.', RangeVerdict::Accepted, 2000, 1000},
        {"1", "2", '.', RangeVerdict::NotAbove, 1, 2},
        {"5", "5", '.', RangeVerdict::NotAbove, 5, 5},
        {"x", "1", '.', RangeVerdict::Invalid, {}, {}},
        {"1900", "?", '.', RangeVerdict::Invalid, 1900, {}},
        {" 1e3 ", "-.5", '.', RangeVerdict::Accepted, 1000, -0.5},
        {"2,5", "1,5", ',', RangeVerdict::Accepted, 2.5, 1.5},
        {"2.5", "1", ',', RangeVerdict::Invalid, {}, {}},
        {"-1", "-3", '.', RangeVerdict::Accepted, -1, -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.max) + " / " + c.min);
        const lab::TypedRange typed = lab::ReadRange(c.max, c.min, c.separator);
        EXPECT_EQ(typed.verdict, c.verdict);
        EXPECT_EQ(typed.yMax, c.yMax);
        EXPECT_EQ(typed.yMin, c.yMin);
    }
}

} // namespace
