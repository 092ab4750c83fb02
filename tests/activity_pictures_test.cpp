// The activity as any front end shows it, without Qt: the bench picture brought up to date
// piece by piece ends exactly as a picture drawn afresh for the same state, the graphs gain
// their markers as a fresh plot has them, a press picks the lenses within reach (a finger the
// nearest), and the status line's terms come from the final image.
#include "pictures/benchpicture.h"
#include "pictures/graphpictures.h"
#include "pictures/statusline.h"

#include "draw/buffersurface.h"
#include "lab/activity.h"

#include "figurescenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using lab::Control;
using lab::Field;
using lab::Page;

// The bench picture and scale strip of one front end.
struct BenchPictures {
    BenchPictures()
        : bench(kBenchWidth, kBenchHeight), scale(kBenchWidth, kScaleHeight),
          picture(&bench, &scale, EnglishBenchTexts()) {
        picture.Fresh();
    }
    // Both surfaces are declared before the picture, which receives their addresses: members are
    // built in this order and destroyed in reverse, so the picture never outlives what it draws
    // on.
    draw::BufferSurface bench;
    draw::BufferSurface scale;
    pictures::BenchPicture picture;
};

// The three graphs of one front end.
struct GraphSet {
    GraphSet()
        : top(kGraphWidth, kGraphHeight), middle(kGraphWidth, kGraphHeight),
          bottom(kGraphWidth, kGraphHeight),
          graphs({&top, &middle, &bottom}, {pictures::GraphPictures::Titles{"M", "top"},
                                            {"PI", "middle"},
                                            {"P3", "bottom"}}) {}
    draw::BufferSurface top, middle, bottom;
    pictures::GraphPictures graphs;
    const draw::BufferSurface& At(int n) const { return n == 1 ? top : n == 2 ? middle : bottom; }
};

// Runs the zoom search and answers every question with Yes, as a front end does.
void Do(lab::Activity& a, const std::function<void(lab::Activity&)>& operation) {
    operation(a);
    // An operation may leave the activity busy, either with a search to be advanced move by move
    // or with a question. Looping until it is idle lets each test compare a settled state.
    while (a.Busy()) {
        if (a.Searching())
            a.ContinueSearch();
        else
            a.Answer(lab::Reply::Yes);
    }
}

TEST(ActivityPictures, TheBenchKeptUpToDateEqualsOneDrawnAfresh) {
    lab::Activity a;
    Do(a, [](lab::Activity& x) { x.EnterPage(Page::RayTracing); });
    BenchPictures shown;
    EXPECT_TRUE(shown.picture.Show(a));
    // A copy of the pixels, so the second Show has something to be compared with even if it draws.
    const std::vector<std::uint32_t> before = shown.bench.Bits();
    EXPECT_FALSE(shown.picture.Show(a)) << "nothing changed, nothing drawn";
    EXPECT_EQ(shown.bench.Bits(), before);

    // The changes build on one another: each starts from the state the one before left. Together
    // they cover stepping a position, stepping a focal length, taking a lens out and writing a
    // value directly.
    const std::function<void(lab::Activity&)> changes[] = {
        [](lab::Activity& x) { x.Step({2, Field::Position}, 3); },
        [](lab::Activity& x) { x.Step({1, Field::Focal}, -9); },
        [](lab::Activity& x) { x.SetInSystem(3, false); },
        [](lab::Activity& x) { x.SetValue({1, Field::Position}, 75); },
    };
    for (const auto& change : changes) {
        Do(a, change);
        EXPECT_TRUE(shown.picture.Show(a));
        // A new picture in each round draws everything for the present state, while the shown one
        // lives through all the changes. A remnant left by one piecewise update would thus also
        // spoil the later comparisons.
        BenchPictures fresh;
        fresh.picture.Show(a);
        EXPECT_EQ(shown.bench.Bits(), fresh.bench.Bits());
    }
}

TEST(ActivityPictures, TheZoomExperimentsGraphsAndRequiredMarkEqualAFreshDrawing) {
    lab::Activity a;
    Do(a, [](lab::Activity& x) { x.EnterPage(Page::Zoom); });
    BenchPictures shown;
    GraphSet graphs;
    Do(a, [](lab::Activity& x) { x.Start(); });
    // 925, 950, back to 925 and 900 (recorded again), and 875, where the search fails.
    for (int step : {1, 1, -1, -1, -1}) {
        // Showing after each step is the point of the loop: the pictures gain their changes one at
        // a time. A single Show at the end would only compare one fresh drawing with another.
        Do(a, [step](lab::Activity& x) { x.Step({2, Field::Position}, step); });
        shown.picture.Show(a);
        graphs.graphs.Show(a);
    }
    // Without this the comparison below could pass with the required mark missing from both
    // pictures.
    ASSERT_TRUE(a.RequiredShown());
    BenchPictures fresh;
    fresh.picture.Show(a);
    EXPECT_EQ(shown.bench.Bits(), fresh.bench.Bits());
    EXPECT_EQ(shown.scale.Bits(), fresh.scale.Bits());

    GraphSet replotted;
    replotted.graphs.Show(a);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // Two empty graphs would also have equal pixels, so the graph must be active and hold its
        // markers as well.
        EXPECT_TRUE(graphs.graphs.At(n).Active);
        // Three markers for the three distinct positions 900, 925 and 950: going back to 925 and
        // 900 adds none, and neither does the failed search at 875.
        EXPECT_EQ(a.Markers(n).size(), 3u);
        EXPECT_EQ(graphs.At(n).Bits(), replotted.At(n).Bits());
    }
}

// A graph picture that keeps every text it is asked to draw.
struct TextRecorder : draw::BufferSurface {
    TextRecorder() : BufferSurface(kGraphWidth, kGraphHeight) {}
    void TextOut(int x, int y, std::string_view text) override {
        // The view is copied into a string because the caller's text need not outlive the call.
        // The base class still draws it, so the surface behaves as usual.
        drawn.emplace_back(text);
        BufferSurface::TextOut(x, y, text);
    }
    std::vector<std::string> drawn;
};

TEST(ActivityPictures, TheGraphsTickLabelsWriteTheLanguagesDecimalSeparator) {
    // The zoom page runs with both separators, so a separator fixed in the drawing code would fail
    // one of the two rows.
    const struct {
        Page page;
        const char* separator;
        const char* other;
    } cases[] = {
        {Page::Zoom, ".", ","},
        {Page::Zoom, ",", "."},
        {Page::Varifocal, ",", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.separator) + (c.page == Page::Zoom ? " zoom" : " varifocal"));
        lab::Activity a;
        Do(a, [&](lab::Activity& x) { x.EnterPage(c.page); });
        Do(a, [](lab::Activity& x) { x.Start(); });
        ASSERT_EQ(a.CurrentPhase(), lab::Phase::Running);
        std::array<TextRecorder, 3> surfaces;
        // The titles contain neither a point nor a comma, so they can't disturb the search for
        // separators below.
        pictures::GraphPictures graphs({&surfaces[0], &surfaces[1], &surfaces[2]},
                                       {pictures::GraphPictures::Titles{"M", "top"},
                                        {"PI", "middle"},
                                        {"P3", "bottom"}},
                                       c.separator);
        graphs.Show(a);
        // The top graph's magnification axis has decimals: "-1.0" or "-1,0" and the like.
        const std::vector<std::string>& top = surfaces[0].drawn;
        // Guards the loop against passing with few or no texts recorded.
        ASSERT_GE(top.size(), 12u);
        int withDecimals = 0;
        for (const std::string& text : top) {
            EXPECT_EQ(text.find(c.other), std::string::npos) << text;
            // The comparison adds 0 or 1, so this counts texts with a separator, not separators.
            withDecimals += text.find(c.separator) != std::string::npos;
        }
        EXPECT_GE(withDecimals, 6) << "the six labels of the vertical axis";
        EXPECT_NE(std::find(top.begin(), top.end(), std::string("-1") + c.separator + "0"),
                  top.end());
    }
}

TEST(ActivityPictures, APressPicksTheLensesWithinReach) {
    lab::Activity a;
    Do(a, [](lab::Activity& x) { x.EnterPage(Page::RayTracing); });
    BenchPictures b;
    const int lens2 = b.picture.View().BenchX(900);
    // Reach is inclusive and counted in columns from the lens: 5 columns away is a hit with reach
    // 5, 6 columns away is a miss, and the same 6 columns are a hit with reach 12.
    const struct {
        int x;
        int reach;
        std::array<bool, 3> under;
    } cases[] = {
        {lens2, 5, {false, true, false}},
        {lens2 + 5, 5, {false, true, false}},
        {lens2 - 6, 5, {false, false, false}},
        {lens2 - 6, 12, {false, true, false}},
        {b.picture.View().BenchX(400), 5, {true, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(b.picture.LensesUnder(a, c.x, c.reach), c.under) << c.x << " " << c.reach;
}

// A finger picks one lens: the nearest within its reach whose position can move; of two as
// near, the lower-numbered.
TEST(ActivityPictures, AFingerPicksTheNearestMovableLensWithinReach) {
    // Lens 1 is brought to 800, close enough to lens 2 at 900 for one press to have both in reach.
    lab::Activity onBench;
    Do(onBench, [](lab::Activity& x) {
        x.EnterPage(Page::RayTracing);
        x.SetValue({1, Field::Position}, 800);
    });
    lab::Activity running;
    Do(running, [](lab::Activity& x) {
        x.EnterPage(Page::Varifocal);
        x.Start();
    });
    ASSERT_EQ(running.CurrentPhase(), lab::Phase::Running);
    BenchPictures b;
    const int x1 = b.picture.View().BenchX(800), x2 = b.picture.View().BenchX(900);
    const int middle = (x1 + x2) / 2;
    // With an odd gap the halving would round down and favour lens 1. Columns 100 and 120 give
    // 110, 10 from each, but 100 and 121 also give 110, which is 10 from one and 11 from the
    // other, so the tie would go untested.
    ASSERT_EQ((x2 - x1) % 2, 0) << "a column as near to both glyphs";
    // The running experiment has its own lens positions, so its columns are read from that
    // activity and not taken from x1 and x2.
    const int lens1 = b.picture.View().BenchX(running.Lens().Position(1).Value());
    const int lens2 = b.picture.View().BenchX(running.Lens().Position(2).Value());
    // The edge rows pin reach as inclusive here too: 20 columns off is picked with reach 20, 21 is
    // not. In the first row for the running experiment the press is right on lens 1 and the reach
    // ends exactly at lens 2; picking lens 2 shows that a fixed lens is skipped and doesn't block
    // the one behind it.
    const struct {
        const char* name;
        const lab::Activity* activity;
        int x;
        int reach;
        std::array<bool, 3> picked;
    } cases[] = {
        {"on lens 2", &onBench, x2, 20, {false, true, false}},
        {"beside lens 2, both in reach", &onBench, x2 - 3, 40, {false, true, false}},
        {"beside lens 1, both in reach", &onBench, x1 + 3, 40, {true, false, false}},
        {"just nearer lens 2", &onBench, middle + 1, 40, {false, true, false}},
        {"as near to both", &onBench, middle, 40, {true, false, false}},
        {"at the edge of reach", &onBench, x2 + 20, 20, {false, true, false}},
        {"out of reach", &onBench, x2 + 21, 20, {false, false, false}},
        {"lens 1 fixed in an experiment: lens 2", &running, lens1, lens2 - lens1, {false, true, false}},
        {"only a fixed lens in reach", &running, lens1, 5, {false, false, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(b.picture.NearestLens(*c.activity, c.x, c.reach), c.picked) << c.name;
}

TEST(ActivityPictures, TheStatusLinesTermsComeFromTheFinalImage) {
    lab::Activity a;
    Do(a, [](lab::Activity& x) { x.EnterPage(Page::RayTracing); });
    // The whole status is compared, number texts included, so the trailing zero of "1575.0" and
    // the three decimals of "1.125" are part of what is required.
    EXPECT_EQ(pictures::StatusOf(a.Bench()),
              (pictures::StatusLine{pictures::StatusLine::Kind::Upright, "1575.0", "1.125"}));
    // Lens 3 alone, with the object inside its focal length: no real image.
    Do(a, [](lab::Activity& x) {
        // With the other two lenses out, lens 3 alone forms the image. By the thin-lens formula an
        // object nearer than the focal length gives a negative image distance: at 1200, for
        // instance, 1/2000 - 1/1200 = -1/3000.
        x.SetInSystem(1, false);
        x.SetInSystem(2, false);
        x.SetValue({3, Field::Focal}, 2000);
    });
    EXPECT_EQ(pictures::StatusOf(a.Bench()).kind, pictures::StatusLine::Kind::NotReal);
    // An image that isn't real leaves the position text empty instead of giving a number for it.
    EXPECT_EQ(pictures::StatusOf(a.Bench()).position, "");
}

} // namespace
