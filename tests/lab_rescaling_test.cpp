// The range dialog's steps (lab::Rescaling): whether it opens, the range it opens on, each
// refusal warned over the dialog and answered, then the dialog again, or the range taken.
#include "labdriver.h"

#include "lab/rescaling.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using lab::Page;
using lab::RangeStep;
using lab::Text;

lab::Activity Started(Page page) {
    lab::Activity a;
    a.EnterPage(page);
    SetLenses(a, kStartLenses);
    a.Start();
    Settle(a);
    return a;
}

TEST(Rescaling, TheDialogsSteps) {
    struct Take {
        const char *max, *min;
        std::vector<Text> warned; // the warnings shown over the dialog
        RangeStep then;           // what follows them
    };
    const struct {
        const char* name;
        Page page;
        int graph;
        bool opens;
        std::vector<Take> takes; // one per OK
        lab::GraphRange range;   // the vertical range afterwards
    } cases[] = {
        {"taken at once", Page::Zoom, 2, true, {{"2000", "1000", {}, RangeStep::Close}},
         {475, 1275, 1000, 2000, true}},
        {"refused, then taken",
         Page::Zoom,
         1,
         true,
         {{"1", "2", {Text::RangeNotAbove}, RangeStep::Again},
          {"x", "1", {Text::RangeInvalid}, RangeStep::Again},
          {"2", "-1", {}, RangeStep::Close}},
         {475, 1275, -1, 2, true}},
        {"the bottom graph of the varifocal page", Page::Varifocal, 3, false, {}, {}},
        {"no graph 4", Page::Zoom, 4, false, {}, {}},
        {"no graph 0", Page::Zoom, 0, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = Started(c.page);
        lab::Rescaling rescaling(a, c.graph);
        EXPECT_EQ(rescaling.Opens(), c.opens);
        if (!c.opens)
            continue;
        EXPECT_EQ(&rescaling.Range(), &a.Range(c.graph));
        const int settings = a.RangeSettings(c.graph);
        for (const Take& take : c.takes) {
            SCOPED_TRACE(std::string(take.max) + " " + take.min);
            rescaling.Take(take.max, take.min, '.');
            std::vector<Text> warned;
            RangeStep step;
            while ((step = rescaling.Next()) == RangeStep::Warn) {
                ASSERT_TRUE(a.Pending());
                EXPECT_EQ(a.Pending()->kind, lab::Kind::Warning);
                warned.push_back(a.Pending()->text);
            }
            EXPECT_EQ(warned, take.warned);
            EXPECT_EQ(step, take.then);
            EXPECT_FALSE(a.Pending()) << "a warning is answered once shown";
            EXPECT_FALSE(a.Busy());
        }
        EXPECT_EQ(a.RangeSettings(c.graph), settings + 1);
        EXPECT_EQ(a.Range(c.graph), c.range);
    }
}

// The dialog does not open while a question holds the activity, nor before an experiment.
TEST(Rescaling, OpensOnlyWhenTheGraphCanBeRescaled) {
    lab::Activity idle;
    idle.EnterPage(Page::Zoom);
    EXPECT_FALSE(lab::Rescaling(idle, 1).Opens());
    lab::Activity a = Started(Page::Zoom);
    EXPECT_TRUE(lab::Rescaling(a, 1).Opens());
    a.Rescale(1, "1", "2", '.');
    ASSERT_TRUE(a.Pending());
    EXPECT_FALSE(lab::Rescaling(a, 1).Opens());
}

} // namespace
