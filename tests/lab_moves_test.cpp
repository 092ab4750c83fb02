// Moving lenses in the activity, without a window: a drag during an experiment keeps lens 2 on
// its grid, Home, End and the page keys step within the limits, and which lens a press grabs.
#include "labdriver.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using lab::Field;
using lab::Page;
using lab::Phase;

// After a failed zoom Start the bench is usable (Retry); a drag of
// lens 2 moves it in 25 mm steps to the grid position nearest the mouse, so every point lies
// on the grid position of its entry, and the keys keep it there.
TEST(Mend, Lens2StaysOnItsGridWhenDraggedDuringAnExperiment) {
    lab::Activity a = OnPage(Page::Zoom);
    a.Step({2, Field::Position}, -1);
    ASSERT_EQ(a.Lens().Position(2).Value(), 899);
    a.Start();
    Settle(a); // Yes to the warnings
    ASSERT_EQ(a.CurrentPhase(), Phase::Retry);
    ASSERT_EQ(a.Lens().Position(2).Value(), 875);
    ASSERT_EQ(a.Grab({false, true, false}), 2);
    std::vector<int32_t> positions;
    for (int32_t mm = 877; mm <= 960; mm += 3) {
        a.DragTo(mm);
        Settle(a);
        positions.push_back(a.Lens().Position(2).Value());
        EXPECT_EQ(a.Lens().Position(2).Value() % 25, 0) << "the mouse at " << mm;
    }
    a.Release();
    EXPECT_EQ(positions.back(), 950);
    for (const int k : Recorded(a))
        EXPECT_EQ(a.Point(k).P2, 475 + 25 * (k - 1)) << "entry " << k;
    EXPECT_FALSE(Recorded(a).empty());
    a.Step({2, Field::Position}, 1);
    Settle(a);
    EXPECT_EQ(a.Lens().Position(2).Value(), 975);
    a.Step({2, Field::Position}, -1);
    Settle(a);
    EXPECT_EQ(a.Lens().Position(2).Value(), 950);

    // The nearest grid position, within the limits the drag started with.
    EXPECT_EQ(lab::GridNearest(912), 900);
    EXPECT_EQ(lab::GridNearest(913), 925);
    EXPECT_EQ(lab::GridNearest(-12), 0);
    EXPECT_EQ(lab::GridNearest(-13), -25);
}

// Home and End step by the largest counts there are, the page keys by ten: every count is
// clamped into the limits and, during an experiment, lands on lens 2's grid.
TEST(Keys, AnyCountOfStepsStaysWithinTheLimitsAndOnTheGrid) {
    constexpr int Home = std::numeric_limits<int>::min();
    constexpr int End = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        Page page;
        bool started;
        lab::Control control;
        int steps;
        int32_t value;
    } cases[] = {
        {"focal length, Home", Page::RayTracing, false, {1, Field::Focal}, Home, -2000},
        {"focal length, End", Page::RayTracing, false, {1, Field::Focal}, End, 2000},
        {"focal length, ten up", Page::RayTracing, false, {1, Field::Focal}, 10, 700},
        {"focal length, ten down", Page::RayTracing, false, {3, Field::Focal}, -10, -300},
        {"position, Home", Page::RayTracing, false, {2, Field::Position}, Home, 475},
        {"position, End", Page::RayTracing, false, {2, Field::Position}, End, 1125},
        {"position, ten down", Page::RayTracing, false, {2, Field::Position}, -10, 890},
        {"lens 3's position, End", Page::RayTracing, false, {3, Field::Position}, End, 2000},
        {"experiment, lens 2 Home", Page::Varifocal, true, {2, Field::Position}, Home, 475},
        {"experiment, lens 2 End", Page::Varifocal, true, {2, Field::Position}, End, 1125},
        {"experiment, lens 2 ten down", Page::Varifocal, true, {2, Field::Position}, -10, 650},
        {"experiment, lens 2 ten up", Page::Varifocal, true, {2, Field::Position}, 10, 1125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = OnPage(c.page);
        if (c.started) {
            a.Start();
            Settle(a);
            ASSERT_EQ(a.CurrentPhase(), Phase::Running);
        }
        a.Step(c.control, c.steps);
        Settle(a);
        const lab::Setting& setting =
            c.control.field == Field::Focal ? a.Lens().Focal(c.control.lens) : a.Lens().Position(c.control.lens);
        EXPECT_EQ(setting.Value(), c.value);
        if (c.started) {
            EXPECT_EQ(setting.Value() % lab::GridStep, 0);
        }
    }
}

TEST(Dragging, TheLowerNumberedMovableLensWinsAndKeepsItsStartingLimits) {
    lab::Activity a = OnPage(Page::RayTracing);
    EXPECT_EQ(a.Grab({true, true, false}), 1);
    a.Release();
    EXPECT_EQ(a.Grab({false, true, true}), 2);
    a.SetValue({3, Field::Position}, 1500); // lens 3 moves away while lens 2 is held
    a.DragTo(5000);
    EXPECT_EQ(a.Lens().Position(2).Value(), 1125);
    a.Release();
    EXPECT_EQ(a.Dragged(), 0);
    a.DragTo(600); // no lens held
    EXPECT_EQ(a.Lens().Position(2).Value(), 1125);
    EXPECT_EQ(a.Grab({false, false, false}), 0);
}

} // namespace
