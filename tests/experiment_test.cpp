// The two experiments in the main window: what Start refuses and what it sets up on the
// varifocal and zoom pages, and the recording step after each move of lens 2 that fills the
// data table and plots its points.
#include "expectedtexts.h"
#include "thinlens.h"
#include "windowharness.h"

#include "platform/imagecontrol.h"
#include "window/benchcontroller.h"
#include "window/experiment.h"
#include "window/lenspanel.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using platform::MessageButtons;
using platform::MessageKind;

namespace {

using enum lab::Page;
using Command = MainWindow::Command;

// Everything Start could touch, to show that a refused Start touched none of it.
struct Snapshot {
    bool operator==(const Snapshot&) const = default;

    bool running;
    double required;
    std::array<int32_t, 4> p2; // minimum, maximum, value, step
    std::vector<std::string> controls, menus, graphs;
    std::array<bool, 2> instructions;
    std::vector<int> recorded;
    QImage bench, scale;
};

Snapshot Take(const WindowHarness& h) {
    const platform::SpinEdit* p2 = h.Position(2);
    return {
        h.window.Experiments().Running(),
        h.window.Activity().Bench().requiredImagePosition,
        {p2->MinValue(), p2->MaxValue(), p2->Value(), p2->Increment()},
        h.EnabledControls(),
        h.EnabledMenus(),
        h.ShownGraphs(),
        {!h.window.StartPanelOf(Varifocal)->isHidden(), !h.window.StartPanelOf(Zoom)->isHidden()},
        h.Recorded(),
        h.BenchImage(),
        h.window.BenchScale()->Picture().copy()};
}

} // namespace

// --- Start ---

TEST(Start, RefusesWithALensMissingOrNoRealImageAndChangesNothing) {
    const struct {
        const char* name;
        lab::Page page;
        LensSettings lenses;
        bool unticks3;
        QString message;
    } cases[] = {
        {"f2 = 0, varifocal", Varifocal, {200, 0, 200, 400, 900, 1200}, false, kMissing},
        {"f2 = 0, zoom", Zoom, {200, 0, 200, 400, 900, 1200}, false, kMissing},
        {"lens 3 unticked, varifocal", Varifocal, StartLenses, true, kMissing},
        {"lens 3 unticked, zoom", Zoom, StartLenses, true, kMissing},
        // A diverging lens 3 leaves only a virtual final image.
        {"no real image, varifocal", Varifocal, {200, 450, -200, 400, 900, 1200}, false, kNotReal},
        {"no real image, zoom", Zoom, {200, 450, -200, 400, 910, 1200}, false, kNotReal},
        // At 801 mm the image is real (M about 90000); on the grid, at 800, it is gone.
        {"lost on the grid, varifocal",
         Varifocal,
         {200, 450, 200, 400, 801, 1000},
         false,
         kNotReal},
        {"lost on the grid, zoom", Zoom, {200, 450, 200, 400, 801, 1000}, false, kNotReal},
        {"lost on the grid, diverging lens 3",
         Zoom,
         {950, 500, -1650, 609, 973, 1624},
         false,
         kNotReal},
        // Lens 2 may stand from 480 to 490 mm: no multiple of 25 in between.
        {"no grid room, varifocal", Varifocal, {200, 450, 200, 405, 485, 565}, false, kNoRoom},
        {"no grid room, zoom", Zoom, {200, 450, 200, 405, 485, 565}, false, kNoRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness h;
        h.Enter(c.page);
        h.Set(c.lenses);
        if (c.unticks3)
            h.InSystem(3)->SetChecked(false);
        const Snapshot before = Take(h);

        h.Start();

        ASSERT_EQ(h.modal.shown.size(), 1u);
        EXPECT_EQ(h.modal.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(h.modal.shown[0].caption, "Error");
        EXPECT_EQ(h.modal.shown[0].text, c.message);
        EXPECT_EQ(h.modal.shown[0].buttons, MessageButtons::Ok);
        EXPECT_FALSE(h.window.Experiments().Running());
        EXPECT_TRUE(Take(h) == before);
        EXPECT_EQ(h.Position(2)->Value(), c.lenses.p2) << "lens 2 stays off the grid";
    }
}

TEST(Start, PutsLens2OnTheGridAndRecordsThatMove) {
    // Lens 1 at 410 mm and lens 3 at 1205 mm leave lens 2 the range 485..1130 mm.
    WindowHarness h;
    h.Enter(Varifocal);
    h.Set({200, 450, 200, 410, 910, 1205});
    ASSERT_EQ(LimitsOf(h.Position(2)), (Limits{485, 1130}));

    h.Start();

    EXPECT_EQ(h.Position(2)->MinValue(), 500);
    EXPECT_EQ(h.Position(2)->MaxValue(), 1125);
    EXPECT_EQ(h.Position(2)->Value(), 900);
    EXPECT_EQ(h.Recorded(), std::vector<int>{17}); // (900 - 500) / 25 + 1
    EXPECT_EQ(h.window.Experiments().Point(17).P2, 900);
    EXPECT_EQ(XRange(h.GraphOf(1)), (Range{500, 1275}));
    EXPECT_EQ(XRange(h.GraphOf(2)), (Range{500, 1275}));
    for (const int32_t expected : {925, 950}) {
        QTest::keyClick(h.Position(2), Qt::Key_Up);
        EXPECT_EQ(h.Position(2)->Value(), expected);
    }
    EXPECT_EQ(h.Recorded(), (std::vector<int>{17, 18, 19}));
}

TEST(Start, SetsUpTheGraphsFromTheStartValues) {
    // R = 1575 mm on both pages; lens 2 travels 475..1125 mm; lens 3 at 1200 mm (1201 after
    // the zoom search).
    const struct {
        lab::Page page;
        Range top, middle;
        std::optional<Range> bottom;
    } cases[] = {
        {Varifocal, {-1, 1}, {1000, 2000}, {}},
        {Zoom, {-1, 1}, {1180, 2360}, Range{900, 1800}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        WindowHarness h;
        h.Enter(c.page);

        h.Start();

        ASSERT_TRUE(h.modal.shown.empty());
        EXPECT_EQ(YRange(h.GraphOf(1)), c.top);
        EXPECT_EQ(YRange(h.GraphOf(2)), c.middle);
        EXPECT_EQ(XRange(h.GraphOf(1)), (Range{475, 1275}));
        EXPECT_EQ(XRange(h.GraphOf(2)), (Range{475, 1275}));
        EXPECT_EQ(h.GraphOf(3).Active, c.bottom.has_value());
        if (c.bottom) {
            EXPECT_EQ(YRange(h.GraphOf(3)), *c.bottom);
            EXPECT_EQ(XRange(h.GraphOf(3)), (Range{475, 1275}));
        }
    }
}

TEST(Start, TakesTheVarifocalTopRangeFromTheMagnification) {
    const struct {
        const char* name;
        LensSettings lenses;
        std::optional<double> magnification; // after Start; none: no real final image
        bool exact;                          // else to within 1e-4
        Range top;
    } cases[] = {
        {"1.125", StartLenses, 1.125, false, {-1, 1}},
        {"-0.6: an empty range", {200, -50, 100, 400, 725, 1000}, -0.6154, false, {-1, 0}},
        // Ordered, so that the graph stands upright (it was -1 to -3, upside down).
        {"-2.7: from -3 to -1", {200, -50, 300, 400, 725, 1100}, -2.6667, false, {-3, -1}},
        {"2.5: half to even", {50, -500, 350, 500, 700, 950}, 2.5, true, {-1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness h;
        h.Enter(Varifocal);
        h.Set(c.lenses);

        h.Start();

        ASSERT_TRUE(h.modal.shown.empty());
        const optics::BenchState& bench = h.window.Activity().Bench();
        if (c.magnification) {
            ASSERT_GE(bench.finalImage, 1);
            EXPECT_NEAR(bench.images[bench.finalImage].magnification, *c.magnification,
                        c.exact ? 0 : 1e-4);
        } else {
            EXPECT_EQ(bench.finalImage, 0);
        }
        EXPECT_EQ(YRange(h.GraphOf(1)), c.top);
    }
}

// A range read in order: with M about -2.7 the top graph stands upright, from -3 to -1, and
// the range dialog takes its own prefilled values (it refused them when the range was -1 to -3).
TEST(Start, TheRangeDialogTakesTheTopRangeAsShown) {
    WindowHarness h;
    h.Enter(Varifocal);
    h.Set({200, -50, 300, 400, 725, 1100});
    h.Start();
    ASSERT_TRUE(h.modal.shown.empty());
    ASSERT_EQ(YRange(h.GraphOf(1)), (Range{-3, -1}));
    h.ScriptDialog({{{}, {}, Accepted}});

    h.RescaleItem(1)->trigger();

    EXPECT_TRUE(h.modal.shown.empty()) << "a warning for the dialog's own values";
    ASSERT_EQ(h.seen.size(), 1u);
    EXPECT_EQ(h.seen[0].max, "-1");
    EXPECT_EQ(h.seen[0].min, "-3");
    EXPECT_EQ(YRange(h.GraphOf(1)), (Range{-3, -1}));
}

TEST(Start, SettlesATypedFocalLengthBeforeTakingTheImagePosition) {
    // 5000 typed into lens 2's focal length and not yet left: Start takes it as the 2000 mm
    // it becomes, and holds the image that 2000 mm forms.
    WindowHarness h;
    h.Enter(Zoom);
    Type(h.Focal(2), QStringLiteral("5000"));
    ASSERT_EQ(h.Focal(2)->Value(), 5000);

    h.Start();

    EXPECT_EQ(h.Focal(2)->text(), QStringLiteral("2000"));
    EXPECT_EQ(h.window.Activity().Bench().lenses[2].focal, 2000);
    ASSERT_TRUE(h.window.Experiments().Running());
    const auto [position, magnification] =
        ImageByLensEquation({{{400, 200}, {900, 2000}, {1200, 200}}});
    EXPECT_NEAR(h.window.Activity().Bench().requiredImagePosition, position, 1e-9);
}

// --- The data table ---

TEST(Recording, EntriesFollowTheGridPositionOfLens2) {
    WindowHarness h;
    h.Enter(Varifocal);
    h.Start(); // lens 2 already on the grid: nothing recorded
    ASSERT_EQ(h.Position(2)->MinValue(), 475);
    ASSERT_TRUE(h.Recorded().empty());

    h.Position(2)->SetValue(475);
    h.Position(2)->SetValue(500);
    EXPECT_EQ(h.Recorded(), (std::vector<int>{1, 2}));
    EXPECT_EQ(h.window.Experiments().Point(1).P2, 475);
    EXPECT_EQ(h.window.Experiments().Point(2).P2, 500);

    // Coming back overwrites the entry.
    h.Position(2)->SetValue(525); // entry 3, away from entry 1
    h.Position(2)->SetValue(475);
    const optics::ImageState& image =
        h.window.Activity().Bench().images[h.window.Activity().Bench().finalImage];
    EXPECT_EQ(h.window.Experiments().Point(1).M, image.magnification);
    EXPECT_EQ(h.window.Experiments().Point(1).PI, image.position);
    EXPECT_EQ(h.Recorded(), (std::vector<int>{1, 2, 3}));
}

// Lens 2 beyond entry 80, and limits that pin it or leave it no position, cannot be reached
// through the window's controls: lab_test checks them in the activity (TableEntry, and the
// strict limits of a Setting).

TEST(Recording, TheGraphsShowExactlyTheTable) {
    // Back at 925 mm the search starts from lens 3's new place and stops elsewhere within
    // the tolerance: the entry is replaced, and so is its marker.
    WindowHarness h;
    h.Enter(Zoom);
    h.Start();
    h.Position(2)->SetValue(925);
    const lab::DataPoint first = h.window.Experiments().Point(19);
    h.Position(2)->SetValue(950);
    h.Position(2)->SetValue(925);
    ASSERT_TRUE(h.modal.shown.empty());
    ASSERT_EQ(h.Recorded(), (std::vector<int>{19, 20}));
    ASSERT_NE(h.window.Experiments().Point(19).P3, first.P3)
        << "the case no longer replaces the entry";

    const std::array<QImage, 3> shown = h.GraphPictures();
    for (int n = 1; n <= 3; ++n)
        h.window.Experiments().ReplotGraph(n);
    const std::array<QImage, 3> replotted = h.GraphPictures();
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(shown[n] == replotted[n]) << "graph " << n + 1;
}

TEST(Recording, EnteringThePageAgainEmptiesTheTableAndHidesTheGraphs) {
    for (const lab::Page page : {Varifocal, Zoom}) {
        SCOPED_TRACE(page);
        WindowHarness h;
        h.Enter(page);
        h.Start();
        h.Position(2)->SetValue(925);
        ASSERT_FALSE(h.Recorded().empty());
        ASSERT_FALSE(h.ShownGraphs().empty());

        h.Enter(RayTracing);
        h.Enter(page);

        EXPECT_TRUE(h.Recorded().empty());
        EXPECT_TRUE(h.ShownGraphs().empty());
        EXPECT_TRUE(h.EnabledMenus().empty());
        EXPECT_FALSE(h.window.Experiments().Running());
        EXPECT_FALSE(h.window.StartPanelOf(page)->isHidden());
        EXPECT_EQ(h.EnabledControls().size(), 10u);
    }
}

TEST(Recording, VarifocalLeavesTheBottomGraphAndLens3Alone) {
    WindowHarness h;
    h.Enter(Varifocal);

    h.Start();
    EXPECT_TRUE(h.window.Experiments().Running());
    EXPECT_EQ(h.EnabledControls(), std::vector<std::string>{"lens2Position"});
    EXPECT_EQ(h.EnabledMenus(), (std::vector<std::string>{"Copy data", "Options", "top", "middle"}));
    EXPECT_EQ(h.ShownGraphs(), (std::vector<std::string>{"topGraph", "middleGraph"}));
    EXPECT_TRUE(h.window.StartPanelOf(Varifocal)->isHidden());
    for (const int32_t p2 : {925, 950, 875})
        h.Position(2)->SetValue(p2);

    EXPECT_EQ(h.Recorded(), (std::vector<int>{17, 19, 20}));
    EXPECT_FALSE(h.GraphOf(3).Active);
    EXPECT_EQ(h.ShownGraphs(), (std::vector<std::string>{"topGraph", "middleGraph"}));
    EXPECT_FALSE(h.window.Action(Command::RescaleBottom)->isEnabled());
    EXPECT_EQ(h.Position(3)->Value(), 1200);
    for (int k = 1; k <= lab::DataSize; ++k)
        EXPECT_EQ(h.window.Experiments().Point(k).P3, 0) << k; // never written
}

// --- Extreme inputs ---

TEST(Extremes, AFocalLengthOf1mm) {
    const struct {
        const char* name;
        LensSettings lenses;
        double magnification; // at least this large before Start
    } cases[] = {
        {"lens 1", {1, 450, 200, 400, 900, 1200}, 0},
        {"lens 2", {200, 1, 200, 400, 900, 1200}, 0},
        {"lens 3", {200, 450, 1, 400, 900, 1200}, 0},
        // The image of lens 2 lies 0.5 um outside the focal length of lens 3: M = 1793.
        {"lens 3 magnifying 1793 times", {200, 1793, 1, 400, 500, 758}, 1000},
    };
    for (const auto& c : cases) {
        for (const lab::Page page : {Varifocal, Zoom}) {
            SCOPED_TRACE(std::string(c.name) + (page == Zoom ? ", zoom" : ", varifocal"));
            WindowHarness h;
            h.modal.answer = [](const auto&) { return Yes; };
            h.Enter(page);
            h.Set(c.lenses);
            const optics::BenchState& bench = h.window.Activity().Bench();
            ASSERT_GE(bench.finalImage, 1);
            ASSERT_GE(std::fabs(bench.images[bench.finalImage].magnification), c.magnification);

            h.Start();
            for (int step = 0; step < 3; ++step)
                QTest::keyClick(h.Position(2), Qt::Key_Up);
            for (int n = 1; n <= (page == Zoom ? 3 : 2); ++n) {
                h.ScriptDialog({{{}, {}, Accepted}});
                h.RescaleItem(n)->trigger();
            }
            QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
            h.window.Action(Command::CopyData)->trigger();

            EXPECT_FALSE(bench.solving);
            EXPECT_EQ(bench.lens3Position, h.Position(3)->Value());
            const std::vector<int> recorded = h.Recorded();
            for (const int k : recorded) {
                const lab::DataPoint& point = h.window.Experiments().Point(k);
                EXPECT_EQ(point.P2, h.Position(2)->MinValue() + 25 * (k - 1)) << k;
                EXPECT_TRUE(std::isfinite(point.M) && std::isfinite(point.PI)) << k;
            }
            if (h.window.Experiments().Running()) {
                EXPECT_EQ(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")),
                          static_cast<qsizetype>(recorded.size()));
            }
        }
    }
}
