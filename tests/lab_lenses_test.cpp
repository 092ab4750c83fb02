// The lenses' limits and the box rule, without a window: each position keeps 75 mm from its
// neighbours and the object, lens 3 stays within 2000 mm, lens 2's maximum is on its 25 mm grid
// on the zoom page, a lens with no room cannot move, and a focal length of 0 takes a lens out.
#include "labdriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using lab::Field;
using lab::Page;

// The lower and upper limit of one lens position, held as a value so that a row can state both at
// once. A max below min is a legal value here: one row expects 476..475.
struct Range {
    int32_t min, max;
    bool operator==(const Range&) const = default;
};
// GoogleTest finds this overload through the argument's namespace, so a failed comparison prints
// 475..1125 instead of raw bytes.
void PrintTo(const Range& r, std::ostream* out) {
    *out << r.min << ".." << r.max;
}
Range RangeOf(const lab::Setting& s) {
    return {s.Min(), s.Max()};
}

// Each row enters its page on a fresh activity, makes its writes and compares the limits of all
// three positions. The numbers follow from the 75 mm gap: lens 2 at 900 lets lens 1 go up to 825
// and lens 3 down to 975, and lens 3 at 1200 lets lens 2 reach 1125.
TEST(Limits, EachPositionFollowsItsNeighbours) {
    struct Write {
        int lens;
        int32_t value;
    };
    // With lens 3 at 1213, lens 2 could reach 1138. The ray tracing page gives that number, while
    // the zoom page rounds it down to a multiple of 25, 1125; 1249 gives 1174 and then 1150.
    const struct {
        const char* name;
        Page page;
        std::vector<Write> writes;
        Range p1, p2, p3;
    } rows[] = {
        {"start values", Page::RayTracing, {}, {75, 825}, {475, 1125}, {975, 2000}},
        {"lens 2 boxed in", Page::RayTracing, {{2, 475}, {3, 550}}, {75, 400}, {475, 475}, {550, 2000}},
        {"zoom, p3 1213", Page::Zoom, {{3, 1213}}, {75, 825}, {475, 1125}, {975, 2000}},
        {"zoom, p3 1200", Page::Zoom, {{3, 1213}, {3, 1200}}, {75, 825}, {475, 1125}, {975, 2000}},
        {"zoom, p3 1249", Page::Zoom, {{3, 1249}}, {75, 825}, {475, 1150}, {975, 2000}},
        {"ray tracing, p3 1213", Page::RayTracing, {{3, 1213}}, {75, 825}, {475, 1138}, {975, 2000}},
        {"lens 1 far left", Page::RayTracing, {{1, 75}}, {75, 825}, {150, 1125}, {975, 2000}},
        // 401, 476, 551 on the zoom page: lens 2 has the range 476..475, no position at all.
        {"zoom, no grid position", Page::Zoom, {{1, 401}, {2, 0}, {3, 0}}, {75, 401}, {476, 475}, {551, 2000}},
        {"writes beyond the bench", Page::RayTracing, {{1, -100000}, {3, 100000}}, {75, 825}, {150, 1925}, {975, 2000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        lab::Activity a;
        a.EnterPage(row.page);
        // The order of the writes counts, because each is clamped to the limits its neighbours set
        // at that moment: after lens 1 has gone to 401, 0 for lens 2 becomes 476, and then 0 for
        // lens 3 becomes 551.
        for (const Write& w : row.writes)
            a.SetValue({w.lens, Field::Position}, w.value);
        EXPECT_EQ(RangeOf(a.Lens().Position(1)), row.p1);
        EXPECT_EQ(RangeOf(a.Lens().Position(2)), row.p2);
        EXPECT_EQ(RangeOf(a.Lens().Position(3)), row.p3);
        // The comparison is strict, so a lens with a single position left, such as 475..475,
        // counts as unusable too.
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(a.Usable({n, Field::Position}), a.Lens().Position(n).Min() < a.Lens().Position(n).Max())
                << "p" << n;
        EXPECT_TRUE(OnTheBench(a));
    }
}

TEST(Limits, AStepAgainstNoRoomOrAShrunkenMaximum) {
    lab::Activity a;
    a.EnterPage(Page::Zoom);
    // One step takes lens 1 from 400 to 401, so lens 2's minimum becomes 476, off the 25 mm grid.
    a.Step({1, Field::Position}, 1);
    a.SetValue({2, Field::Position}, 0);
    a.SetValue({3, Field::Position}, 0);
    ASSERT_EQ(a.Lens().Position(2).Value(), 476);
    ASSERT_FALSE(a.Usable({2, Field::Position}));
    // Clamping to the maximum of 475 would leave lens 2 only 74 mm from lens 1, so neither
    // direction may move it.
    for (const int steps : {1, -1}) {
        a.Step({2, Field::Position}, steps);
        EXPECT_EQ(a.Lens().Position(2).Value(), 476);
    }

    // Lens 2 above a maximum that shrank under it on entering the zoom page.
    lab::Activity b;
    b.EnterPage(Page::RayTracing);
    SetLenses(b, {200, 450, 200, 400, 1130, 1205});
    b.EnterPage(Page::Zoom);
    ASSERT_EQ(b.Lens().Position(2).Max(), 1125);
    // A step up must not send the lens down to its maximum, so 1130 stays. A step down would give
    // 1129, still above the maximum, and therefore lands on 1125.
    b.Step({2, Field::Position}, 1);
    EXPECT_EQ(b.Lens().Position(2).Value(), 1130);
    b.Step({2, Field::Position}, -1);
    EXPECT_EQ(b.Lens().Position(2).Value(), 1125);
    EXPECT_TRUE(OnTheBench(b));
}

TEST(BoxRule, AFocalLengthOf0TakesALensOut) {
    struct Act {
        enum { Focal, Type, Tick } kind;
        int lens;
        int32_t value; // focal length, or 1/0 for a tick
        // Read for Type only; the other kinds go by value.
        const char* text;
    };
    const struct {
        const char* name;
        std::vector<Act> acts;
        std::array<bool, 3> in;
    } rows[] = {
        {"focal length 0", {{Act::Focal, 2, 0, ""}}, {true, false, true}},
        {"and a new one", {{Act::Focal, 2, 0, ""}, {Act::Focal, 2, 300, ""}}, {true, true, true}},
        {"ticked at 0: springs back", {{Act::Focal, 1, 0, ""}, {Act::Tick, 1, 1, ""}}, {false, true, true}},
        {"unticked", {{Act::Tick, 3, 0, ""}}, {true, true, false}},
        {"unticked and ticked", {{Act::Tick, 3, 0, ""}, {Act::Tick, 3, 1, ""}}, {true, true, true}},
        {"unticked, then a new focal length", {{Act::Tick, 3, 0, ""}, {Act::Focal, 3, 250, ""}}, {true, true, true}},
        {"typed 0", {{Act::Type, 1, 0, "0"}}, {false, true, true}},
        {"typed 00, then -", {{Act::Type, 1, 0, "00"}, {Act::Type, 1, 0, "-"}}, {true, true, true}},
        {"typed nothing: the minimum, in", {{Act::Tick, 2, 0, ""}, {Act::Type, 2, 0, ""}}, {true, true, true}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        lab::Activity a;
        a.EnterPage(Page::RayTracing);
        for (const Act& act : row.acts) {
            switch (act.kind) {
            case Act::Focal:
                a.SetValue({act.lens, Field::Focal}, act.value);
                break;
            case Act::Type:
                a.TypeFocal(act.lens, act.text);
                break;
            case Act::Tick:
                a.SetInSystem(act.lens, act.value != 0);
                break;
            }
        }
        // The box, the traced bench and the drawn glyph must agree on whether a lens is in. The
        // bench's lenses are indexed by lens number, while the row's array starts at 0.
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(a.Lens().InSystem(n), row.in[n - 1]) << "lens " << n;
            EXPECT_EQ(a.Bench().lenses[n].inUse, row.in[n - 1]) << "lens " << n;
            EXPECT_EQ(a.GlyphOf(n).dotted, !row.in[n - 1]) << "lens " << n;
            EXPECT_EQ(a.Bench().lenses[n].focal, a.Lens().Focal(n).Value()) << "lens " << n;
        }
    }
}

// While the edit is open, 5000 is traced as typed although the limit is 2000. Leaving the edit
// clamps the text and the traced value together.
TEST(BoxRule, ATypedFocalLengthHoldsUntilTheEditIsLeft) {
    lab::Activity a;
    a.EnterPage(Page::RayTracing);
    a.TypeFocal(1, "5000");
    EXPECT_EQ(a.Bench().lenses[1].focal, 5000);
    a.Leave({1, Field::Focal});
    EXPECT_EQ(a.Lens().Focal(1).Text(), "2000");
    EXPECT_EQ(a.Bench().lenses[1].focal, 2000);
}

} // namespace
