// A lens setting's rules, without a window: how a write is clamped (equal and crossed limits,
// strict or not), how a step moves, how typed text reads, and what leaving the edit settles.
#include "lab/setting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using lab::Setting;

// Loose limits that are equal bind nothing, so 2000 passes a minimum and maximum of 600; strict
// ones pin the value to 600. Crossed strict limits leave no number to clamp to, so 925 is refused
// and 900 stays.
TEST(Setting, AWriteIsClampedIntoTheLimits) {
    const struct {
        const char* name;
        int32_t value, min, max;
        bool strict;
        int32_t written, result;
    } cases[] = {
        {"inside", 500, 0, 1000, true, 700, 700},
        {"above", 500, 0, 1000, true, 2000, 1000},
        {"below", 500, 0, 1000, false, -5, 0},
        {"equal limits, loose: taken as written", 500, 600, 600, false, 2000, 2000},
        {"equal limits, strict: pinned", 500, 600, 600, true, 2000, 600},
        {"crossed limits, loose: taken as written", 500, 1000, 975, false, 925, 925},
        {"crossed limits, strict: refused", 900, 1000, 975, true, 925, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Setting s(c.value, c.min, c.max, 1, c.strict);
        // Write reports whether the value moved, not whether the number was taken as given: 2000
        // cut to 1000 is a change from 500, while the refused 925 leaves 900 and expects false.
        EXPECT_EQ(s.Write(c.written), c.result != c.value);
        EXPECT_EQ(s.Value(), c.result);
        EXPECT_EQ(s.Text(), std::to_string(c.result));
    }
}

// The direction matters once a value lies outside its limits. At 1130 over a maximum of 1125, a
// step up stays put, since plain clamping would lower it, while a step down towards 1129 comes in
// to 1125.
TEST(Setting, AStepNeverGoesAgainstItsDirection) {
    const struct {
        const char* name;
        int32_t value, min, max, step;
        int steps;
        int32_t result;
    } cases[] = {
        {"up", 900, 475, 1125, 25, 1, 925},
        {"down", 900, 475, 1125, 25, -1, 875},
        {"up to the limit", 1120, 475, 1125, 25, 1, 1125},
        {"above a shrunken maximum, up stays", 1130, 475, 1125, 1, 1, 1130},
        {"above a shrunken maximum, down comes in", 1130, 475, 1125, 1, -1, 1125},
        {"no room: stays", 476, 476, 475, 1, 1, 476},
        {"no room, down: stays", 476, 476, 475, 1, -1, 476},
        {"focal length beyond the range, up", 5000, -2000, 2000, 50, 1, 5000},
        {"far from overflow", std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::max(), 50, 1, std::numeric_limits<int32_t>::max()},
        {"the fewest steps there are: the minimum", 900, 475, 1125, 25, std::numeric_limits<int>::min(), 475},
        {"the most steps there are: the maximum", 900, 475, 1125, 25, std::numeric_limits<int>::max(), 1125},
        {"the most steps of the widest step", 0, std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), std::numeric_limits<int>::max(),
         std::numeric_limits<int32_t>::max()},
        {"the fewest steps of the widest step", 0, std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), std::numeric_limits<int>::min(),
         std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The extreme rows need arithmetic wider than 32 bits: 2147483647 steps of 2147483647 come
        // to about 4.6e18 before the limit cuts them.
        Setting s(c.value, c.min, c.max, c.step, true);
        EXPECT_EQ(s.StepBy(c.steps), c.result != c.value);
        EXPECT_EQ(s.Value(), c.result);
    }
}

TEST(Setting, TypedTextReadsAsAWholeNumberOrTheMinimum) {
    const struct {
        const char* text;
        int32_t value;
        const char* settled; // the text after leaving the edit
    } cases[] = {
        {"300", 300, "300"},      {"+450", 450, "450"},       {"-0", 0, "0"},
        {"00", 0, "0"},           {"-", -2000, "-2000"},      {"", -2000, "-2000"},
        {"1.5", -2000, "-2000"},  {"5000", 5000, "2000"},     {"-9999", -9999, "-2000"},
        {"99999999999", -2000, "-2000"}, {"12a", -2000, "-2000"}, {"2000", 2000, "2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects the value 200, so a Type that changed nothing could not pass.
        Setting focal(200, -2000, 2000, 50, false);
        focal.Type(c.text);
        EXPECT_EQ(focal.Text(), c.text);
        EXPECT_EQ(focal.Value(), c.value);
        // Settle reports a change of text, not of value: 00 already reads as 0 but is rewritten,
        // which counts, while 2000 stays and does not. What was typed has to be checked before
        // this call.
        EXPECT_EQ(focal.Settle(), std::string(c.text) != c.settled);
        EXPECT_EQ(focal.Text(), c.settled);
    }
}

TEST(Setting, LimitsMoveNoValue) {
    Setting s(900, 475, 1125, 1, true);
    // 900 is now above its maximum, and after the next call also below a minimum of 1000; neither
    // setter pulls it in.
    s.SetMax(800);
    s.SetMin(1000);
    EXPECT_EQ(s.Value(), 900);
    EXPECT_FALSE(s.Settle()) << "crossed strict limits leave the value where it is";
}

} // namespace
