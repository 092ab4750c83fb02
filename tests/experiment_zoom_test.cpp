// The zoom experiment's search in the main window: where it leaves lens 3 when Start and each
// step of lens 2 move the image, the required position it marks on the bench, and what the
// window is left in when the search fails and the user answers its warnings.
#include "expectedtexts.h"
#include "windowharness.h"

#include "platform/imagecontrol.h"
#include "window/benchcontroller.h"
#include "pictures/benchview.h"
#include "window/experiment.h"
#include "window/lenspanel.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::MessageButtons;
using platform::MessageKind;
using platform::MessageResult;

namespace {

using enum lab::Page;

constexpr QRgb Blue = qRgb(0, 0, 255);

// With lens 3 at 1000 mm the image is at 2600 mm and moves 46 mm for each mm of lens 3, so
// only a position within 0.3 mm of 1000 would do; but the search retraces only where the
// rounded position changes, near the half millimetres, and runs out of moves.
constexpr LensSettings Unsolvable{200, 450, 200, 400, 900, 1000};

// Columns of `image` with a pixel of `colour` in rows [top, bottom).
std::vector<int> ColumnsWith(const QImage& image, QRgb colour, int top, int bottom) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y < std::min(bottom, image.height()); ++y) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                columns.push_back(x);
                break;
            }
        }
    }
    return columns;
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

} // namespace

// --- Start and each step ---

TEST(Zoom, StartFromTheStartValuesConvergesInOneMove) {
    WindowHarness h;
    h.Enter(Zoom);
    ASSERT_TRUE(ColumnsWith(h.window.BenchScale()->Picture(), Blue, 0, 45).empty());

    h.Start();

    EXPECT_TRUE(h.modal.shown.empty());
    EXPECT_EQ(h.Position(3)->Value(), 1201);
    EXPECT_EQ(h.window.Activity().Bench().lens3Position, 1201);
    EXPECT_EQ(h.window.StatusLine()->text(), "Upright image at 1575.2 mm with magnification 1.120");
    EXPECT_NEAR(h.window.Activity().Bench().requiredImagePosition, 1575.0, 1e-9);
    EXPECT_TRUE(h.window.Experiments().Running());
    EXPECT_FALSE(h.window.Activity().Bench().solving);
    EXPECT_EQ(h.EnabledControls(), std::vector<std::string>{"lens2Position"});
    EXPECT_EQ(h.EnabledMenus(),
              (std::vector<std::string>{"Copy data", "Options", "top", "middle", "bottom"}));
    EXPECT_EQ(h.ShownGraphs(),
              (std::vector<std::string>{"topGraph", "middleGraph", "bottomGraph"}));
    EXPECT_TRUE(h.window.StartPanelOf(Zoom)->isHidden());
    EXPECT_TRUE(h.Recorded().empty());

    // The required position: a dotted blue mark on the scale with its caption below it,
    // and a dotted blue line through the bench.
    const int column =
        h.window.Bench().View().BenchX(h.window.Activity().Bench().requiredImagePosition);
    EXPECT_EQ(ColumnsWith(h.window.BenchScale()->Picture(), Blue, 0, 26), std::vector<int>{column});
    EXPECT_GT(ColumnsWith(h.window.BenchScale()->Picture(), Blue, 30, 45).size(), 50u);
    EXPECT_TRUE(Contains(ColumnsWith(h.window.BenchPicture()->Picture(), Blue, 0, 237), column));
}

TEST(Zoom, AFailedSearchAtStartLeavesTheRetryState) {
    const struct {
        const char* name;
        LensSettings lenses;
        std::vector<MessageResult> answers;
        std::vector<QString> texts;
        bool running;
        int32_t lens3;
    } cases[] = {
        {"Yes keeps the system", Unsolvable, {Yes}, {kSearchFailed}, true, 1001},
        {"No, then Cancel", Unsolvable, {No, Cancel}, {kSearchFailed, kReallyChange}, true, 1001},
        // The page entered afresh: every lens control usable again.
        {"No, then Yes", Unsolvable, {No, Yes}, {kSearchFailed, kReallyChange}, false, 1001},
        // Lens 3 stands at the image of lens 2; 1 mm further that image lies inside its
        // focal length and the final image is virtual.
        {"image lost", {200, 450, 200, 400, 500, 680}, {Yes}, {kSearchFailed}, true, 681},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness h;
        h.Enter(Zoom);
        h.Set(c.lenses);
        h.modal.answers.assign(c.answers.begin(), c.answers.end());

        h.Start();

        EXPECT_EQ(h.Texts(), c.texts);
        for (size_t i = 0; i < h.modal.shown.size(); ++i) {
            EXPECT_EQ(h.modal.shown[i].kind, MessageKind::Warning);
            EXPECT_EQ(h.modal.shown[i].buttons,
                      i == 0 ? MessageButtons::YesNo : MessageButtons::YesCancel);
        }
        EXPECT_TRUE(h.modal.answers.empty());
        EXPECT_EQ(h.window.Experiments().Running(), c.running);
        EXPECT_FALSE(h.window.Activity().Bench().solving);
        EXPECT_EQ(h.Position(3)->Value(), c.lens3);
        EXPECT_EQ(h.window.Activity().Bench().lens3Position, c.lens3);
        EXPECT_FALSE(h.window.StartPanelOf(Zoom)->isHidden());
        if (c.running)
            EXPECT_EQ(h.EnabledControls(),
                      (std::vector<std::string>{"lens2Position", "benchPicture"}));
        else
            EXPECT_EQ(h.EnabledControls().size(), 10u);
        EXPECT_TRUE(h.ShownGraphs().empty());
        EXPECT_TRUE(h.EnabledMenus().empty());
        EXPECT_TRUE(h.Recorded().empty());
    }
}

// Start moves lens 2 from 624 onto the grid at 600 mm; the search that this move runs fails,
// and the user has the page entered afresh. Start must not go on to draw the graphs of an
// experiment that is no longer running (a random session once left Copy data enabled and
// lenses 1 and 3 free here).
TEST(Zoom, TheFailedSearchOfLens2sMoveOntoTheGridCanEndStart) {
    WindowHarness h;
    h.Enter(Zoom);
    h.Set({2000, 910, 1950, 525, 624, 1011});
    h.modal.answers = {No, Yes};

    h.Start();

    EXPECT_EQ(h.Texts(), (std::vector<QString>{kSearchFailed, kReallyChange}));
    EXPECT_FALSE(h.window.Experiments().Running());
    EXPECT_FALSE(h.window.Activity().Bench().solving);
    EXPECT_EQ(h.Position(2)->Value(), 600);
    EXPECT_FALSE(h.window.StartPanelOf(Zoom)->isHidden());
    EXPECT_EQ(h.EnabledControls().size(), 10u) << "the page as its entry leaves it";
    EXPECT_TRUE(h.ShownGraphs().empty());
    EXPECT_TRUE(h.EnabledMenus().empty());
    EXPECT_TRUE(h.Recorded().empty());
}

TEST(Zoom, AFailedSearchDuringAStepRecordsNoPoint) {
    const struct {
        const char* name;
        std::vector<MessageResult> answers;
        std::vector<QString> texts;
        bool running;
        std::vector<int> recorded;
    } cases[] = {
        {"Yes", {Yes}, {kSearchFailed}, true, {18, 19}},
        {"No, then Cancel", {No, Cancel}, {kSearchFailed, kReallyChange}, true, {18, 19}},
        {"No, then Yes", {No, Yes}, {kSearchFailed, kReallyChange}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness h;
        h.Enter(Zoom);
        h.Start();
        h.Position(2)->SetValue(925);
        h.Position(2)->SetValue(900);
        ASSERT_TRUE(h.modal.shown.empty());
        ASSERT_EQ(h.Recorded(), (std::vector<int>{18, 19}));
        const auto pictures = h.GraphPictures();
        h.modal.answers.assign(c.answers.begin(), c.answers.end());

        h.Position(2)->SetValue(875); // no lens-3 position within the 301 moves

        EXPECT_EQ(h.Texts(), c.texts);
        EXPECT_EQ(h.Recorded(), c.recorded);
        EXPECT_EQ(h.window.Experiments().Running(), c.running);
        EXPECT_FALSE(h.window.Activity().Bench().solving);
        EXPECT_EQ(h.window.Activity().Bench().lens3Position, h.Position(3)->Value());
        if (c.running) {
            EXPECT_TRUE(h.GraphPictures() == pictures) << "no marker for the failed step";
            EXPECT_EQ(h.ShownGraphs().size(), 3u);
            EXPECT_EQ(h.EnabledMenus().size(), 5u);
        } else {
            EXPECT_TRUE(h.ShownGraphs().empty());
            EXPECT_TRUE(h.EnabledMenus().empty());
            EXPECT_FALSE(h.window.StartPanelOf(Zoom)->isHidden());
        }
    }
}

// --- Lens 3 at the end of the bench ---

TEST(Limits, AZoomRunNeverPushesLens3OffTheBenchOrLens2IntoIt) {
    // Lens 3 starts 3 mm from the end of its travel; each step of lens 2 towards it makes the
    // search push lens 3 further out, until lens 3 reaches 2000 mm and lens 2 can go no
    // further than 1925 mm.
    WindowHarness h;
    h.Enter(Zoom);
    h.Set({150, 1650, 1706, 407, 1876, 1997});
    h.Start();
    ASSERT_TRUE(h.window.Experiments().Running());
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(testing::Message() << "Up " << step + 1);
        h.modal.answers = {Yes};
        QTest::keyClick(h.Position(2), Qt::Key_Up);
        EXPECT_TRUE(h.OnTheBench());
        EXPECT_LE(h.Position(3)->MinValue(), h.Position(3)->MaxValue());
        EXPECT_FALSE(h.window.Activity().Bench().solving);
    }
    EXPECT_EQ(h.Position(2)->Value(), 1925);
    EXPECT_EQ(h.Position(3)->Value(), 2000);
    EXPECT_EQ(h.Position(2)->MaxValue(), 1925);
    for (int k : h.Recorded()) {
        const lab::DataPoint& point = h.window.Experiments().Point(k);
        EXPECT_GE(point.P3, 75) << k;
        EXPECT_LE(point.P3, 2000) << k;
        EXPECT_LE(point.P2 + 75, point.P3) << k;
    }
}

TEST(Extremes, ASearchThatWalksLens3ToItsLimit) {
    WindowHarness h;
    h.Enter(Zoom);
    h.Set({200, -450, 400, 400, 525, 1900});
    h.Start();
    ASSERT_TRUE(h.modal.shown.empty());
    ASSERT_EQ(h.Position(3)->Value(), 1901);
    h.modal.answers = {Yes};

    h.Position(2)->SetValue(500);

    EXPECT_EQ(h.Texts(), std::vector<QString>{kSearchFailed});
    EXPECT_EQ(h.Position(3)->Value(), 2000);
    EXPECT_EQ(h.window.Activity().Bench().lens3Position, 2000);
    EXPECT_FALSE(h.window.Activity().Bench().solving);
    EXPECT_TRUE(h.window.Experiments().Running());
    EXPECT_TRUE(h.Recorded().empty());
}

// --- The bench after a failed search at Start ---

// After a failed search at Start the experiment runs in the Retry state with the bench usable.
// A drag of lens 2 there moves it in 25 mm steps to the grid position nearest the mouse (it
// went through every millimetre and recorded 897, 920, 943, ... at entries 17, 18, 19, ...),
// so each entry holds its own grid position, and the keys keep lens 2 on the grid.
TEST(Zoom, ADragInTheRetryStateKeepsLens2OnItsGrid) {
    WindowHarness h;
    h.Enter(Zoom);
    QTest::keyClick(h.Position(2), Qt::Key_Down);
    ASSERT_EQ(h.Position(2)->Value(), 899);
    h.modal.answer = [](const auto&) { return Yes; };
    h.Start();
    ASSERT_TRUE(h.window.Experiments().Running());
    ASSERT_FALSE(h.window.StartPanelOf(Zoom)->isHidden());
    ASSERT_TRUE(h.window.BenchPicture()->isEnabled());
    ASSERT_EQ(h.Position(2)->Value(), 875);
    const pictures::BenchView& view = h.window.Bench().View();

    const int from = view.BenchX(875);
    QTest::mousePress(h.window.BenchPicture(), Qt::LeftButton, {}, {from, 100});
    ASSERT_EQ(h.window.Bench().DraggedLens(), 2);
    std::vector<int32_t> positions;
    for (int x = from + 1; x <= view.BenchX(960); ++x) {
        QTest::mouseMove(h.window.BenchPicture(), {x, 100});
        EXPECT_EQ(h.Position(2)->Value() % 25, 0) << "column " << x;
        if (positions.empty() || positions.back() != h.Position(2)->Value())
            positions.push_back(h.Position(2)->Value());
    }
    QTest::mouseRelease(h.window.BenchPicture(), Qt::LeftButton, {}, {view.BenchX(960), 100});
    EXPECT_EQ(positions, (std::vector<int32_t>{875, 900, 925, 950}));
    ASSERT_FALSE(h.Recorded().empty());
    for (const int k : h.Recorded())
        EXPECT_EQ(h.window.Experiments().Point(k).P2, 475 + 25 * (k - 1)) << "entry " << k;

    QTest::keyClick(h.Position(2), Qt::Key_Up);
    EXPECT_EQ(h.Position(2)->Value(), 975);
    QTest::keyClick(h.Position(2), Qt::Key_Down);
    QTest::keyClick(h.Position(2), Qt::Key_Down);
    EXPECT_EQ(h.Position(2)->Value(), 925);
}

// The drag hint and the Start panels' advice to set up the lens system first are shown only
// while they hold: every lens moves and every focal length can be changed. An experiment and
// the Retry state after a failed search move lens 2 alone.
TEST(Instructions, ShowOnlyWhileTheLensSystemCanBeSetUp) {
    const struct {
        const char* name;
        lab::Page page;
        LensSettings lenses;
        bool start;
        bool holds;
    } cases[] = {
        {"ray tracing", RayTracing, StartLenses, false, true},
        {"varifocal, before Start", Varifocal, StartLenses, false, true},
        {"varifocal, running", Varifocal, StartLenses, true, false},
        {"zoom, before Start", Zoom, StartLenses, false, true},
        {"zoom, running", Zoom, StartLenses, true, false},
        {"zoom, Retry", Zoom, Unsolvable, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowHarness h;
        h.Enter(c.page);
        h.Set(c.lenses);
        h.modal.answers.assign({MessageResult::Yes});
        if (c.start)
            h.Start();
        EXPECT_EQ(h.window.Experiments().Running(), c.start);
        EXPECT_EQ(h.window.DragHint()->isVisible(), c.holds);
        if (c.page == RayTracing)
            continue;
        QFrame* panel = h.window.StartPanelOf(c.page);
        const char* advice = c.page == Zoom ? "zoomFirst" : "varifocalFirst";
        // The panel stays while Start can be pressed again (Retry), without the advice.
        const bool retry = c.page == Zoom && c.start && c.lenses.p3 == Unsolvable.p3;
        EXPECT_EQ(panel->isVisible(), !c.start || retry);
        if (panel->isVisible()) {
            EXPECT_EQ(panel->findChild<QWidget*>(advice)->isVisible(), c.holds);
        }
    }
}
