// The bench controller in the main window: the change handler every lens control runs, which
// redraws the bench piece by piece, and dragging lenses along the bench with the mouse.
#include "expectedtexts.h"
#include "windowharness.h"

#include "platform/imagecontrol.h"
#include "window/benchcontroller.h"
#include "window/lenspanel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <random>
#include <string>

using platform::SpinEdit;

namespace {

using enum lab::Page;

constexpr int kRow = 100; // the mouse's row plays no part in dragging

Qt::CursorShape CursorNow() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// A main window as start-up builds it, not shown, with message boxes answered by a script,
// and the mouse on its bench picture.
class BenchControllerTest : public ::testing::Test, protected WindowHarness {
protected:
    BenchControllerTest() : WindowHarness(Shown::No) {}

    void Press(int column) {
        QTest::mousePress(window.BenchPicture(), Qt::LeftButton, {}, {column, kRow});
    }
    void Move(int column) { QTest::mouseMove(window.BenchPicture(), {column, kRow}); }
    void Release(int column) {
        QTest::mouseRelease(window.BenchPicture(), Qt::LeftButton, {}, {column, kRow});
    }
    // 75 <= p1, p1 + 75 <= p2, p2 + 75 <= p3 <= 2000.
    ::testing::AssertionResult PositionsKeepTheirDistance() const {
        const int32_t a = Position(1)->Value(), b = Position(2)->Value(), c = Position(3)->Value();
        if (75 <= a && a + 75 <= b && b + 75 <= c && c <= 2000)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "positions " << a << ", " << b << ", " << c;
    }
};

// --- Dragging ---

TEST_F(BenchControllerTest, ABoxedInLensCanNeitherStepNorBeDragged) {
    ClickTab(RayTracing);
    Position(2)->SetValue(475);
    Position(3)->SetValue(550);
    ASSERT_FALSE(Position(2)->isEnabled());
    const QImage bench = BenchImage();

    QTest::keyClick(Position(2), Qt::Key_Up);
    const int column = window.Bench().View().BenchX(475);
    Press(column);
    EXPECT_EQ(window.Bench().DraggedLens(), 0);
    EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
    Move(column + 40);
    Release(column + 40);

    EXPECT_EQ(Position(2)->Value(), 475);
    EXPECT_EQ(BenchImage(), bench);
}

TEST_F(BenchControllerTest, DraggingStopsAtTheLimitsHoweverFarTheMouseGoes) {
    struct Row {
        const char* name;
        lab::Page page;
        int32_t p3; // written before the drag
        int lens;
        int towards; // column the mouse ends at
        int32_t stop;
        Qt::MouseButton button = Qt::LeftButton;
    };
    const Row rows[] = {
        {"lens 1 left", RayTracing, 1200, 1, -100000, 75},
        {"lens 1 right", RayTracing, 1200, 1, 100000, 825},
        {"lens 2 left", RayTracing, 1200, 2, -5000, 475},
        {"lens 2 right", RayTracing, 1200, 2, 5000, 1125},
        {"lens 3 left", RayTracing, 1200, 3, 0, 975},
        {"lens 3 off the end", RayTracing, 1200, 3, 100000, 2000},
        {"lens 3 off the end, right button", RayTracing, 1200, 3, 100000, 2000, Qt::RightButton},
        {"zoom: lens 2 right, p3 1213", Zoom, 1213, 2, 5000, 1125},
        {"zoom: lens 2 right, p3 1240", Zoom, 1240, 2, 5000, 1150},
        {"ray tracing: lens 2 right, p3 1213", RayTracing, 1213, 2, 5000, 1138},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Enter(Introduction);
        Position(1)->SetValue(400);
        Position(2)->SetValue(900);
        Position(3)->SetValue(row.p3);
        Enter(row.page);

        QTest::mousePress(window.BenchPicture(), row.button, {},
                          {window.Bench().View().BenchX(Position(row.lens)->Value()), kRow});
        ASSERT_EQ(window.Bench().DraggedLens(), row.lens);
        EXPECT_EQ(CursorNow(), Qt::SplitHCursor);
        // Out to the far column in a few strides, then a little back and out again.
        const int start = window.Bench().View().BenchX(Position(row.lens)->Value());
        for (int k = 1; k <= 4; ++k) {
            Move(start + (row.towards - start) / 4 * k);
            EXPECT_TRUE(PositionsKeepTheirDistance());
        }
        Move(row.towards);
        Move(row.towards > start ? row.towards - 1 : row.towards + 1);
        Move(row.towards);
        EXPECT_EQ(Position(row.lens)->Value(), row.stop);
        EXPECT_EQ(CursorNow(), Qt::SplitHCursor);
        QTest::mouseRelease(window.BenchPicture(), row.button, {}, {row.towards, kRow});
        EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
        EXPECT_EQ(window.Bench().DraggedLens(), 0);
        EXPECT_EQ(Position(row.lens)->Value(), row.stop);
        if (row.lens == 3) {
            EXPECT_EQ(window.Activity().Bench().lens3Position, double(row.stop));
        }
        EXPECT_TRUE(PositionsKeepTheirDistance());
    }
}

TEST_F(BenchControllerTest, ADragKeepsTheLimitsItStartedWith) {
    struct Row {
        const char* name;
        int neighbour;
        int32_t neighbourValue; // written while the drag is held
        int towards;
        int32_t stop;
    };
    const Row rows[] = {
        {"lens 3 moved away", 3, 1500, 5000, 1125},
        {"lens 1 moved away", 1, 200, -5000, 475},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Enter(Introduction);
        Position(1)->SetValue(400);
        Position(2)->SetValue(900);
        Position(3)->SetValue(1200);
        Enter(RayTracing);

        Press(window.Bench().View().BenchX(900));
        ASSERT_EQ(window.Bench().DraggedLens(), 2);
        Position(row.neighbour)->SetValue(row.neighbourValue);
        ASSERT_EQ(Position(row.neighbour)->Value(), row.neighbourValue);
        Move(row.towards);
        EXPECT_EQ(Position(2)->Value(), row.stop);
        Release(row.towards);
    }
}

// Lenses closer than 75 mm on the narrow bench share columns; the first enabled one wins.
TEST_F(BenchControllerTest, TheLowerNumberedEnabledLensWinsASharedHit) {
    struct Row {
        const char* name;
        int32_t p1, p2, p3;
        int lower, upper; // the two lenses under the mouse
        int dragged;
    };
    const Row rows[] = {
        {"lenses 1 and 2", 400, 475, 1200, 1, 2, 1},
        {"lenses 2 and 3", 400, 1125, 1200, 2, 3, 2},
        {"lens 1 boxed in", 75, 150, 1200, 1, 2, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Enter(Introduction);
        Position(1)->SetValue(row.p1);
        Position(3)->SetValue(row.p3);
        Position(2)->SetValue(row.p2);
        Position(1)->SetValue(row.p1);
        Enter(Varifocal);
        ASSERT_EQ(Position(1)->Value(), row.p1);
        ASSERT_EQ(Position(2)->Value(), row.p2);

        const int a = window.Bench().View().BenchX(Position(row.lower)->Value());
        const int b = window.Bench().View().BenchX(Position(row.upper)->Value());
        const int column = b - 5;
        ASSERT_LE(column, a + 5) << "the lenses are too far apart for a shared hit";
        Press(column);
        EXPECT_EQ(window.Bench().DraggedLens(), row.dragged);
        EXPECT_EQ(CursorNow(), Qt::SplitHCursor);
        Release(column);
    }
}

TEST_F(BenchControllerTest, AMouseUpWithoutADragOnlyResetsTheCursor) {
    ClickTab(RayTracing);
    const int empty = window.Bench().View().BenchX(2500);
    // A press beside every lens starts nothing.
    QApplication::setOverrideCursor(Qt::SplitHCursor);
    Press(empty);
    EXPECT_EQ(window.Bench().DraggedLens(), 0);
    EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
    Move(window.Bench().View().BenchX(900));
    Release(window.Bench().View().BenchX(900));

    // A release with no press changes nothing, not even limits that the limits around a lens
    // would move: in the zoom page's Retry state lens 2's lowest limit stands on its grid, at
    // 500 mm for lens 1 at 410 mm, where the limits around lens 1 would put it at 485 mm.
    Enter(Zoom);
    Set({200, 450, 200, 410, 900, 1000});
    modal.answers = {Yes};
    Start();
    ASSERT_EQ(Texts(), std::vector<QString>{kSearchFailed});
    ASSERT_TRUE(window.BenchPicture()->isEnabled());
    ASSERT_EQ(LimitsOf(Position(2)), (Limits{500, 925}));
    const std::array<int32_t, 3> values{Position(1)->Value(), Position(2)->Value(),
                                        Position(3)->Value()};
    const QImage bench = BenchImage();
    QApplication::setOverrideCursor(Qt::SplitHCursor);
    Release(window.Bench().View().BenchX(410));
    EXPECT_EQ(CursorNow(), Qt::ArrowCursor);
    EXPECT_EQ(LimitsOf(Position(2)), (Limits{500, 925}));
    EXPECT_EQ(LimitsOf(Position(1)), (Limits{75, 825}));
    EXPECT_EQ((std::array<int32_t, 3>{Position(1)->Value(), Position(2)->Value(),
                                      Position(3)->Value()}),
              values);
    EXPECT_EQ(BenchImage(), bench);
}

// --- A long session of random lens edits ---

// The bench is redrawn piece by piece after every edit (erase by drawing again, in not-xor).
// Whatever the edits, the picture must stay the one a fresh page entry draws for the same
// settings. The window is not shown, so nothing is painted to the screen on the way.
class RandomSession : public BenchControllerTest {
protected:
    std::mt19937 rng;
    std::deque<std::string> log; // the last few steps, for the failure message

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    int32_t AnyValue() {
        switch (Uniform(0, 5)) {
        case 0:
            return 0;
        case 1:
            return Uniform(0, 1) ? std::numeric_limits<int32_t>::max()
                                 : std::numeric_limits<int32_t>::min();
        case 2:
            return Uniform(-3000, 3000);
        default:
            return Uniform(0, 2100);
        }
    }
    void Note(std::string step) {
        log.push_back(std::move(step));
        if (log.size() > 12)
            log.pop_front();
    }
    std::string Log() const {
        std::string text;
        for (const std::string& step : log)
            text += "  " + step + "\n";
        return text;
    }

    void Step() {
        const int n = Uniform(1, 3);
        const std::string lens = std::to_string(n);
        switch (Uniform(0, 6)) {
        case 0: {
            const int32_t v = AnyValue();
            Note("f" + lens + " := " + std::to_string(v));
            Focal(n)->SetValue(v);
            break;
        }
        case 1: {
            // A write to a position edit whose limits are equal is taken unchanged; nothing
            // writes a disabled position edit on this page, so neither do we.
            if (!Position(n)->isEnabled())
                return;
            const int32_t v = AnyValue();
            Note("p" + lens + " := " + std::to_string(v));
            Position(n)->SetValue(v);
            break;
        }
        case 2: {
            const bool checked = Uniform(0, 1);
            Note("lens " + lens + (checked ? " in" : " out"));
            InSystem(n)->SetChecked(checked);
            break;
        }
        case 3: {
            const bool up = Uniform(0, 1);
            SpinEdit* edit = Uniform(0, 1) ? Position(n) : Focal(n);
            Note(edit->objectName().toStdString() + (up ? " Up" : " Down"));
            QTest::keyClick(edit, up ? Qt::Key_Up : Qt::Key_Down);
            break;
        }
        case 4: {
            static const char* const texts[] = {"-",     "",   "+",   "0",   "-0",  "5000",
                                                "-9999", "75", "-75", "1.5", "300", "x"};
            const char* text = texts[Uniform(0, static_cast<int>(std::size(texts)) - 1)];
            Note("type \"" + std::string(text) + "\" into f" + lens);
            Type(Focal(n), QString::fromLatin1(text));
            break;
        }
        default: {
            const int from = window.Bench().View().BenchX(Position(n)->Value()) + Uniform(-5, 5);
            std::string moves;
            Press(from);
            for (int k = Uniform(1, 4); k > 0; --k) {
                const int to = Uniform(0, 9) == 0 ? Uniform(-3000, 3000) : Uniform(-20, 700);
                moves += " " + std::to_string(to);
                Move(to);
            }
            Release(0);
            Note("drag from column " + std::to_string(from) + " (lens " + lens + ") to" + moves);
            break;
        }
        }
    }

    // The picture and status line now, against those of a fresh entry into the page.
    ::testing::AssertionResult MatchesAFreshPageEntry() {
        const QImage bench = BenchImage();
        const QString status = window.StatusLine()->text();
        window.EnterPage(RayTracing);
        if (BenchImage() == bench && window.StatusLine()->text() == status)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << DifferentPixels(bench, BenchImage()) << " pixels differ; status \""
               << status.toStdString() << "\" against \""
               << window.StatusLine()->text().toStdString() << "\"";
    }
};

TEST_F(RandomSession, TheBenchAlwaysMatchesAFreshDrawing) {
    ClickTab(RayTracing);
    for (const unsigned seed : {20240611u, 7u, 1999u}) {
        rng.seed(seed);
        log.clear();
        int nextCheck = Uniform(1, 200);
        for (int step = 1; step <= 2500; ++step) {
            Step();
            ASSERT_TRUE(PositionsKeepTheirDistance())
                << "seed " << seed << ", step " << step << ":\n"
                << Log();
            for (int k = 1; k <= 3; ++k)
                ASSERT_EQ(window.Activity().Bench().lenses[k].inUse,
                          InSystem(k)->Checked() && Focal(k)->Value() != 0)
                    << "lens " << k << ", seed " << seed << ", step " << step << ":\n"
                    << Log();
            if (step == nextCheck || step == 2500) {
                ASSERT_TRUE(MatchesAFreshPageEntry())
                    << "seed " << seed << ", after step " << step << ":\n"
                    << Log();
                nextCheck = step + Uniform(1, 200);
            }
        }
    }
}

} // namespace
