// The activity's experiments, without a window: every outcome of Start, what is usable in
// each phase on each page, the recording step and its entries, the graphs' start ranges,
// rescaling, the questions and what each answer leads to, and the zoom search run move by
// move as the optics model runs it.
#include "labdriver.h"
#include "solvehost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <vector>

namespace {

using lab::Field;
using lab::Page;
using lab::Phase;
using lab::Reply;
using lab::Text;

// With lens 3 at 1000 mm only a position within 0.3 mm of 1000 would do; the search runs out
// of moves.
constexpr LabLenses kUnsolvable{200, 450, 200, 400, 900, 1000};

// A refused Start must leave the bench as it was even where the grid is what stops it. Lens 2 goes
// down to a multiple of 25, so 801 would become 800 and 973 would become 950, and the image is
// lost only there. In the no-room cases lens 2 has to keep 75 mm from both neighbours: 405 + 75 =
// 480 and 565 - 75 = 490, with no multiple of 25 between them.
TEST(Start, RefusesWithoutChangingAnything) {
    const struct {
        const char* name;
        Page page;
        LabLenses lenses;
        // Takes lens 3 out of the system before Start, so that a lens with a valid focal length
        // still counts as missing.
        bool untick3;
        Text text;
    } cases[] = {
        {"f2 = 0, varifocal", Page::Varifocal, {200, 0, 200, 400, 900, 1200}, false, Text::LensMissing},
        {"f2 = 0, zoom", Page::Zoom, {200, 0, 200, 400, 900, 1200}, false, Text::LensMissing},
        {"lens 3 unticked", Page::Zoom, kStartLenses, true, Text::LensMissing},
        {"no real image", Page::Varifocal, {200, 450, -200, 400, 900, 1200}, false, Text::NotReal},
        {"lost on the grid", Page::Zoom, {200, 450, 200, 400, 801, 1000}, false, Text::NotReal},
        {"lost on the grid, diverging lens 3", Page::Zoom, {950, 500, -1650, 609, 973, 1624}, false,
         Text::NotReal},
        {"no grid room", Page::Varifocal, {200, 450, 200, 405, 485, 565}, false, Text::NoRoom},
        {"no grid room, zoom", Page::Zoom, {200, 450, 200, 405, 485, 565}, false, Text::NoRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = OnPage(c.page, c.lenses);
        if (c.untick3)
            a.SetInSystem(3, false);
        // Taken after the untick, which is part of the state that Start has to preserve.
        const LabSnapshot before = Snap(a);

        a.Start();

        // An assertion that ends the test, since the next lines dereference the optional.
        ASSERT_TRUE(a.Pending().has_value());
        EXPECT_EQ(*a.Pending(), lab::QuestionOf(c.text));
        EXPECT_EQ(a.Pending()->kind, lab::Kind::Error);
        EXPECT_EQ(a.Pending()->buttons, lab::Buttons::Ok);
        EXPECT_EQ(Snap(a), before) << Differences(before, Snap(a));
        // The snapshot is compared again after the answer, because a refusal could also change the
        // state when its message is closed.
        a.Answer(Reply::Ok);
        EXPECT_FALSE(a.Pending().has_value());
        EXPECT_EQ(Snap(a), before) << Differences(before, Snap(a));
    }
}

// Runs Start to its end, search and questions included, and checks where the activity comes to
// rest. Lens 2 goes down to the grid and not to the nearest step: 910 becomes 900, and 624 becomes
// 600 although 625 is nearer.
TEST(Start, EveryOutcome) {
    const struct {
        const char* name;
        Page page;
        LabLenses lenses;
        // The replies go to the questions in order, and `asked` lists the questions expected on
        // the way, so a question too many or too few fails the case.
        std::deque<Reply> answers;
        std::vector<Text> asked;
        Phase phase;
        // A negative p3 means that lens 3's position is not checked.
        int32_t p2, p3;
        // Numbers of the entries filled by Start. A lens 2 already on the grid records nothing,
        // while moving it there on the varifocal page does. With lens 1 at 410 the first grid
        // position at least 75 mm further on is 500, so 900 is entry (900 - 500) / 25 + 1 = 17.
        std::vector<int> recorded;
    } cases[] = {
        {"varifocal", Page::Varifocal, kStartLenses, {}, {}, Phase::Running, 900, 1200, {}},
        {"varifocal, lens 2 onto the grid", Page::Varifocal, {200, 450, 200, 410, 910, 1205}, {}, {},
         Phase::Running, 900, 1205, {17}},
        {"zoom", Page::Zoom, kStartLenses, {}, {}, Phase::Running, 900, 1201, {}},
        {"zoom, the search fails: Yes", Page::Zoom, kUnsolvable, {Reply::Yes}, {Text::SearchFailed},
         Phase::Retry, 900, 1001, {}},
        {"zoom, the search fails: No, Cancel", Page::Zoom, kUnsolvable, {Reply::No, Reply::Cancel},
         {Text::SearchFailed, Text::ReallyChange}, Phase::Retry, 900, 1001, {}},
        {"zoom, the search fails: No, Yes", Page::Zoom, kUnsolvable, {Reply::No, Reply::Yes},
         {Text::SearchFailed, Text::ReallyChange}, Phase::Idle, 900, 1001, {}},
        {"zoom, the image lost", Page::Zoom, {200, 450, 200, 400, 500, 680}, {Reply::Yes},
         {Text::SearchFailed}, Phase::Retry, 500, 681, {}},
        // Lens 2 from 624 onto the grid at 600: that search fails and the page starts afresh.
        {"zoom, the grid move's search ends Start", Page::Zoom, {2000, 910, 1950, 525, 624, 1011},
         {Reply::No, Reply::Yes}, {Text::SearchFailed, Text::ReallyChange}, Phase::Idle, 600, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = OnPage(c.page, c.lenses);
        a.Start();
        EXPECT_EQ(Settle(a, c.answers), c.asked);
        EXPECT_EQ(a.CurrentPhase(), c.phase);
        EXPECT_EQ(a.CurrentPage(), c.page);
        EXPECT_EQ(a.Lens().Position(2).Value(), c.p2);
        if (c.p3 >= 0) {
            EXPECT_EQ(a.Lens().Position(3).Value(), c.p3);
        }
        EXPECT_EQ(Recorded(a), c.recorded);
        // Holds for failed and abandoned searches too: no outcome may leave the bench marked as
        // solving.
        EXPECT_FALSE(a.Bench().solving);
        EXPECT_TRUE(OnTheBench(a));
    }
}

// The field is never left here, so Start itself has to settle the typed text. 5000 is cut to the
// limit of 2000, and both the field and the bench must show the settled value. Lens numbers count
// from 1 in both.
TEST(Start, SettlesATypedFocalLength) {
    lab::Activity a = OnPage(Page::Zoom);
    a.TypeFocal(2, "5000");
    a.Start();
    Settle(a);
    EXPECT_EQ(a.Lens().Focal(2).Text(), "2000");
    EXPECT_EQ(a.Bench().lenses[2].focal, 2000);
    EXPECT_TRUE(a.Running());
}

TEST(Availability, PerPhaseAndPage) {
    using A = lab::Availability;
    // These values are initialised by position, so they depend on the order of the members in
    // Availability. Idle allows everything that sets up the lenses and nothing that works on
    // results; the start buttons are added below for the page they belong to.
    const A idle{{true, true, true}, {true, true, true}, true, {false, false}, false, false,
                 {false, false, false}, {false, false, false}, true};
    A idleVarifocal = idle;
    idleVarifocal.start = {true, false};
    A idleZoom = idle;
    idleZoom.start = {false, true};
    const A frozen{{false, false, false}, {false, false, false}, false, {false, false}, false, false,
                   {false, false, false}, {false, false, false}, false};
    // Running turns the setup off and the editing, options and graphs on. The third graph exists
    // for the zoom page only, hence its false here.
    A runningVarifocal = frozen;
    runningVarifocal.edit = runningVarifocal.options = true;
    runningVarifocal.rescale = {true, true, false};
    runningVarifocal.graphs = {true, true, false};
    A runningZoom = runningVarifocal;
    runningZoom.rescale = runningZoom.graphs = {true, true, true};
    // Retry gives back dragging and the zoom start button but not the focal lengths, so
    // lensSystemEditable stays false although the bench can be used.
    A retry = frozen;
    retry.bench = true;
    retry.start = {false, true};

    const struct {
        const char* name;
        Page page;
        LabLenses lenses;
        bool start;
        Phase phase;
        A available;
        // Usability of the three position fields, which is kept apart from `available` because
        // lens 2 stays movable after Start while lenses 1 and 3 do not.
        std::array<bool, 3> positions;
        bool required;
    } cases[] = {
        {"introduction", Page::Introduction, kStartLenses, false, Phase::Idle, idle, {true, true, true}, false},
        {"ray tracing", Page::RayTracing, kStartLenses, false, Phase::Idle, idle, {true, true, true}, false},
        {"varifocal, idle", Page::Varifocal, kStartLenses, false, Phase::Idle, idleVarifocal, {true, true, true}, false},
        {"zoom, idle", Page::Zoom, kStartLenses, false, Phase::Idle, idleZoom, {true, true, true}, false},
        {"varifocal, running", Page::Varifocal, kStartLenses, true, Phase::Running, runningVarifocal, {false, true, false}, false},
        {"zoom, running", Page::Zoom, kStartLenses, true, Phase::Running, runningZoom, {false, true, false}, true},
        {"zoom, retry", Page::Zoom, kUnsolvable, true, Phase::Retry, retry, {false, true, false}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = OnPage(Page::RayTracing, c.lenses);
        // The page is entered from ray tracing, so the case also covers what EnterPage has to set.
        a.EnterPage(c.page);
        if (c.start) {
            a.Start();
            Settle(a);
        }
        EXPECT_EQ(a.CurrentPhase(), c.phase);
        EXPECT_TRUE(a.Available() == c.available);
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(a.Usable({n, Field::Position}), c.positions[n - 1]) << "p" << n;
            // Lens numbers run from 1 and the arrays from 0. The answer for a single field must
            // agree with the array that describes the whole phase.
            EXPECT_EQ(a.Usable({n, Field::Focal}), c.available.focal[n - 1]) << "f" << n;
            EXPECT_EQ(a.Usable({n, Field::InSystem}), c.available.box[n - 1]) << "box " << n;
        }
        // Away from Idle lens 2 moves in grid steps of 25, in Retry as well as in Running.
        EXPECT_EQ(a.Lens().Position(2).Step(), c.phase == Phase::Idle ? 1 : 25);
        EXPECT_EQ(a.RequiredShown(), c.required);
        // The lens system can be set up (the drag hint holds) exactly while dragging, every
        // lens's position and every focal length are usable.
        bool everyControl = a.Available().bench;
        for (int n = 1; n <= 3; ++n)
            everyControl = everyControl && a.Usable({n, Field::Position}) && a.Usable({n, Field::Focal});
        EXPECT_EQ(a.Available().lensSystemEditable, everyControl);
    }
}

TEST(Availability, WhileTheZoomSearchRunsAtStart) {
    lab::Activity a = OnPage(Page::Zoom, kUnsolvable);
    // Start returns with the search still under way. Neither Settle nor FinishSearch is called, so
    // the checks below see the state between two moves, when nearly everything is locked.
    a.Start();
    ASSERT_TRUE(a.Searching());
    const lab::Availability& seen = a.Available();
    EXPECT_EQ(seen.focal, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(seen.bench);
    EXPECT_EQ(seen.start, (std::array<bool, 2>{false, false}));
    EXPECT_FALSE(seen.edit);
    EXPECT_EQ(seen.graphs, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(seen.lensSystemEditable);
    EXPECT_FALSE(a.RequiredShown());
}

TEST(Questions, APendingQuestionBlocksEveryOtherOperation) {
    lab::Activity a = OnPage(Page::Zoom, kUnsolvable);
    a.Start();
    // Runs the search to its failure and leaves the question unanswered, which is the state that
    // must block the calls below.
    a.FinishSearch();
    ASSERT_EQ(a.Pending(), lab::QuestionOf(Text::SearchFailed));
    const LabSnapshot held = Snap(a);
    a.Step({2, Field::Position}, 1);
    a.SetValue({1, Field::Position}, 300);
    a.TypeFocal(1, "0");
    a.Leave({1, Field::Focal});
    a.SetInSystem(3, false);
    a.Grab({true, true, true});
    a.DragTo(700);
    a.Release();
    a.EnterPage(Page::RayTracing);
    a.Start();
    a.RecordStep();
    // The typed range is valid, 2 above 1, so its values are no ground for the refusal. The
    // pending question must also remain the same one and not be replaced by a warning.
    EXPECT_FALSE(a.Rescale(1, "2", "1", '.'));
    EXPECT_EQ(Snap(a), held) << Differences(held, Snap(a));
    EXPECT_EQ(a.Pending(), lab::QuestionOf(Text::SearchFailed));
}

// Entry k belongs to lens 2 at 475 + 25 * (k - 1), whatever the order of the visits: 475 fills
// entry 1, 500 entry 2 and 525 entry 3. The minimum of 475 is lens 1's 400 plus 75.
TEST(Recording, EntriesFollowTheGridPositionOfLens2) {
    lab::Activity a = OnPage(Page::Varifocal);
    a.Start();
    ASSERT_EQ(a.Lens().Position(2).Min(), 475);
    ASSERT_TRUE(Recorded(a).empty());
    a.SetValue({2, Field::Position}, 475);
    a.SetValue({2, Field::Position}, 500);
    EXPECT_EQ(Recorded(a), (std::vector<int>{1, 2}));
    EXPECT_EQ(a.Point(1).P2, 475);
    EXPECT_EQ(a.Point(2).P2, 500);
    a.SetValue({2, Field::Position}, 525);
    // A second visit to 475 writes entry 1 again and adds none. It also puts the bench back at
    // that position, so its final image can be compared with the entry.
    a.SetValue({2, Field::Position}, 475);
    const optics::ImageState& image = a.Bench().images[a.Bench().finalImage];
    EXPECT_EQ(a.Point(1).M, image.magnification);
    EXPECT_EQ(a.Point(1).PI, image.position);
    EXPECT_EQ(Recorded(a), (std::vector<int>{1, 2, 3}));
    // Covers unused entries too: the varifocal page leaves lens 3's position at zero throughout.
    for (int k = 1; k <= lab::DataSize; ++k)
        EXPECT_EQ(a.Point(k).P3, 0) << k;

    a.EnterPage(Page::RayTracing);
    EXPECT_EQ(Recorded(a), (std::vector<int>{1, 2, 3})) << "kept until an experiment page";
    a.EnterPage(Page::Varifocal);
    EXPECT_TRUE(Recorded(a).empty());
}

TEST(GraphRanges, FromTheStartValues) {
    const struct {
        Page page;
        lab::GraphRange top, middle, bottom;
    } cases[] = {
        {Page::Varifocal, {475, 1275, -1, 1, true}, {475, 1275, 1000, 2000, true}, {}},
        {Page::Zoom, {475, 1275, -1, 1, true}, {475, 1275, 1180, 2360, true}, {475, 1275, 900, 1800, true}},
    };
    // The horizontal range starts at lens 2's minimum of 475 on both pages. The varifocal page has
    // no third graph, so its bottom range must keep the default value.
    for (const auto& c : cases) {
        lab::Activity a = OnPage(c.page);
        a.Start();
        Settle(a);
        EXPECT_EQ(a.Range(1), c.top);
        EXPECT_EQ(a.Range(2), c.middle);
        EXPECT_EQ(a.Range(3), c.bottom);
    }
}

// The range runs between -1 and the rounded magnification, lower end first: 1.125 gives 1 and so
// -1 to 1, 2.5 gives 2, and -2.7 gives -3 to -1. For -0.6 both ends would be -1, so the upper one
// is raised to 0.
TEST(GraphRanges, TheVarifocalTopRangeFromTheMagnification) {
    const struct {
        const char* name;
        LabLenses lenses;
        double yMin, yMax;
    } cases[] = {
        {"1.125", kStartLenses, -1, 1},
        {"-0.6: an empty range", {200, -50, 100, 400, 725, 1000}, -1, 0},
        // Ordered, so the graph stands upright (read the other way it was -1 to -3).
        {"-2.7: from -3 to -1", {200, -50, 300, 400, 725, 1100}, -3, -1},
        {"2.5: half to even", {50, -500, 350, 500, 700, 950}, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lab::Activity a = OnPage(Page::Varifocal, c.lenses);
        a.Start();
        // The varifocal start needs no search, so there is nothing to settle before the range is
        // read.
        ASSERT_FALSE(a.Pending());
        EXPECT_EQ(a.Range(1).yMin, c.yMin);
        EXPECT_EQ(a.Range(1).yMax, c.yMax);
        // The range dialog's own values are a valid range.
        EXPECT_TRUE(a.Rescale(1, std::to_string(c.yMax), std::to_string(c.yMin), '.'));
    }
}

TEST(Rescale, ATypedRangeIsTakenOrRefusedWithAWarning) {
    const struct {
        const char* name;
        int graph;
        // The maximum comes first, in the order of Rescale's arguments.
        const char *max, *min;
        bool taken;
        std::optional<Text> warning;
    } cases[] = {
        {"taken", 2, "2000", "1000", true, {}},
        {"not above", 1, "1", "2", false, Text::RangeNotAbove},
        {"not a number", 3, "x", "1", false, Text::RangeInvalid},
        {"the bottom graph of the varifocal page", 3, "2", "1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A row that is neither taken nor warned about is the one for the missing third graph, so
        // that row alone runs on the varifocal page.
        lab::Activity a = OnPage(c.warning || c.taken ? Page::Zoom : Page::Varifocal);
        a.Start();
        Settle(a);
        const lab::GraphRange before = a.Range(c.graph);
        // The count of settings must rise by one for a range that is taken and stay put for a
        // refused one, even where the range itself would look the same.
        const int settings = a.RangeSettings(c.graph);
        EXPECT_EQ(a.Rescale(c.graph, c.max, c.min, '.'), c.taken);
        if (c.warning) {
            ASSERT_TRUE(a.Pending());
            EXPECT_EQ(*a.Pending(), (lab::Question{*c.warning, lab::Kind::Warning, lab::Buttons::Ok}));
            a.Answer(Reply::Ok);
        }
        EXPECT_FALSE(a.Pending());
        EXPECT_EQ(a.RangeSettings(c.graph), settings + (c.taken ? 1 : 0));
        // Only the vertical ends change; the horizontal ones are kept. The numbers are those of
        // the single accepted row, so another accepted row with other values would need its own.
        const lab::GraphRange after{before.xMin, before.xMax, 1000, 2000, true};
        EXPECT_EQ(a.Range(c.graph), c.taken ? after : before);
    }
}

TEST(CopyData, TheTableAsTextWithLens3OnTheZoomPage) {
    lab::Activity a = OnPage(Page::Zoom);
    a.Start();
    Settle(a);
    // Each move starts a new search for lens 3, which has to end before the next move. The start
    // position 900 is not recorded and gives no line.
    for (const int32_t p2 : {925, 950, 975}) {
        a.SetValue({2, Field::Position}, p2);
        Settle(a);
    }
    // The columns are lens 2, magnification to four significant digits, image position and lens 3,
    // split by tabs with CR LF line ends. The image stays at 1567 to 1568 while lens 3 follows
    // lens 2.
    EXPECT_EQ(a.CopyData('.'), "925\t1.049\t1567\t1216\r\n950\t0.9494\t1568\t1241\r\n"
                               "975\t0.8813\t1568\t1260\r\n");
}

// The search run move by move in the activity tries the same positions of lens 3, in the
// same order, as the search run to its end in one call (SolveLens3) with a host that moves
// lens 3.
TEST(Search, MovesLens3AsTheOpticsModelDoes) {
    // Positions on both sides of the start position 900, each from a newly started activity so
    // that no earlier search affects the next.
    for (const int32_t p2 : {925, 875, 1000}) {
        SCOPED_TRACE(p2);
        lab::Activity a = OnPage(Page::Zoom);
        a.Start();
        Settle(a);

        // The model's search, from the same state, on a copy.
        class Host final : public SolveHost {
        public:
            // Lens 3 may come no closer than 75 mm to lens 2, counted from the new position of
            // lens 2 and not from the one still in the activity.
            Host(optics::BenchState& bench, const lab::Activity& a, int32_t p2)
                : bench_(bench), p1_(a.Lens().Position(1).Value()), p2_(p2),
                  p3_(a.Lens().Position(3).Value()), min_(p2 + 75) {}
            int32_t Lens3Position() const override { return p3_; }
            int32_t Lens3Min() const override { return min_; }
            int32_t Lens3Max() const override { return 2000; }
            // A move that ends where lens 3 already stands, also after clamping, is neither listed
            // nor traced. Other moves trace the rays again, because the search judges the position
            // by the resulting image.
            void MoveLens3(int32_t value) override {
                value = std::clamp(value, min_, 2000);
                if (value == p3_)
                    return;
                p3_ = value;
                tried.push_back(value);
                bench_.TraceRays(p1_, p2_, p3_);
            }
            void ShowMove() override {}
            // Fixed replies let a failed search end without a dialog and with the lens system
            // kept.
            bool AskKeepSystem(const std::string&) override { return true; }
            bool AskReallyChange(const std::string&) override { return false; }
            void RestartZoomPage() override {}
            std::vector<int32_t> tried;

        private:
            optics::BenchState& bench_;
            int32_t p1_, p2_, p3_, min_;
        };
        // A copy made before the activity moves lens 2, so the two searches share no state. The
        // host keeps a reference to it, so it has to outlive the host.
        optics::BenchState model = a.Bench();
        Host host(model, a, p2);
        // Brings the copy to the point where the search begins: lens 2 at its new position, lens 3
        // still at the old one, and the rays traced for that pair.
        model.lenses[2].position = p2;
        model.TraceRays(a.Lens().Position(1).Value(), p2, a.Lens().Position(3).Value());
        const bool found = SolveLens3(model, host);

        a.SetValue({2, Field::Position}, p2);
        std::vector<int32_t> tried;
        // Read after SetValue, so the lists agree only if SetValue leaves the first move of lens 3
        // to ContinueSearch.
        int32_t last = a.Lens().Position(3).Value();
        while (a.Searching()) {
            a.ContinueSearch();
            // A step of the search may leave lens 3 in place; such steps are skipped here just as
            // the host skips them.
            if (a.Lens().Position(3).Value() != last)
                tried.push_back(last = a.Lens().Position(3).Value());
        }
        EXPECT_EQ(tried, host.tried);
        // A question is open exactly when the model's search failed as well.
        EXPECT_EQ(a.Pending().has_value(), !found);
        Settle(a);
        EXPECT_EQ(a.Bench().lens3Position, model.lens3Position);
        // A position of lens 2 is recorded only when its search succeeds, and Start at 900 has
        // recorded nothing before it.
        EXPECT_EQ(Recorded(a).size(), found ? 1u : 0u);
    }
}

} // namespace
