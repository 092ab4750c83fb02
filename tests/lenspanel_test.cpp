// The lens panel in the main window: the nine lens controls, the limits each position keeps
// from its neighbours (and lens 2's 25 mm grid on the zoom page), the boxes that follow the
// focal lengths, and focal lengths typed out of range or not as numbers.
#include "expectedtexts.h"
#include "windowharness.h"

#include "platform/imagecontrol.h"
#include "window/benchcontroller.h"
#include "window/lenspanel.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using enum lab::Page;

// A main window as start-up builds it, not shown, with message boxes answered by a script.
class LensPanelTest : public ::testing::Test, protected WindowHarness {
protected:
    LensPanelTest() : WindowHarness(Shown::No) {}
};

TEST_F(LensPanelTest, PositionLimitsFollowTheNeighbours) {
    struct Write {
        int lens;
        int32_t value;
    };
    struct Row {
        const char* name;
        lab::Page page;
        std::vector<Write> writes;
        Limits p1, p2, p3;
    };
    const Row rows[] = {
        {"start values", RayTracing, {}, {75, 825}, {475, 1125}, {975, 2000}},
        {"lens 2 boxed in", RayTracing, {{2, 475}, {3, 550}}, {75, 400}, {475, 475}, {550, 2000}},
        {"zoom, p3 1213", Zoom, {{3, 1213}}, {75, 825}, {475, 1125}, {975, 2000}},
        {"zoom, p3 1200", Zoom, {{3, 1213}, {3, 1200}}, {75, 825}, {475, 1125}, {975, 2000}},
        {"zoom, p3 1249", Zoom, {{3, 1249}}, {75, 825}, {475, 1150}, {975, 2000}},
        {"ray tracing, p3 1213", RayTracing, {{3, 1213}}, {75, 825}, {475, 1138}, {975, 2000}},
        {"lens 1 far left", RayTracing, {{1, 75}}, {75, 825}, {150, 1125}, {975, 2000}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Position(1)->SetValue(400);
        Position(3)->SetValue(1200);
        Position(2)->SetValue(900);
        Enter(Introduction);
        Enter(row.page);
        for (const Write& w : row.writes)
            Position(w.lens)->SetValue(w.value);
        EXPECT_EQ(LimitsOf(Position(1)), row.p1);
        EXPECT_EQ(LimitsOf(Position(2)), row.p2);
        EXPECT_EQ(LimitsOf(Position(3)), row.p3);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(Position(n)->isEnabled(),
                      LimitsOf(Position(n)).min != LimitsOf(Position(n)).max)
                << "p" << n;
    }
}

TEST_F(LensPanelTest, AZeroFocalLengthTakesTheLensOutAndANewOnePutsItBack) {
    ClickTab(RayTracing);
    Focal(2)->SetValue(0);
    EXPECT_FALSE(InSystem(2)->Checked());
    EXPECT_FALSE(window.Activity().Bench().lenses[2].inUse);
    EXPECT_TRUE(window.Activity().GlyphOf(2).dotted);
    EXPECT_EQ(window.Bench().View().LensGlyph(2).value().style, draw::PenStyle::Dotted);
    EXPECT_EQ(window.Activity().Bench().lenses[2].focal, 0);

    Focal(2)->SetValue(300);
    EXPECT_TRUE(InSystem(2)->Checked());
    EXPECT_TRUE(window.Activity().Bench().lenses[2].inUse);
    EXPECT_FALSE(window.Activity().GlyphOf(2).dotted);
    EXPECT_EQ(window.Bench().View().LensGlyph(2).value().style, draw::PenStyle::Solid);
    EXPECT_EQ(window.Activity().Bench().lenses[2].focal, 300);
}

TEST_F(LensPanelTest, CheckBoxClicks) {
    ShowActive();
    ClickTab(RayTracing);
    struct Row {
        int lens;
        int32_t focal;
        bool checkedAfterClick;
    };
    const Row rows[] = {
        {1, 0, false},   // springs back: a lens of focal length 0 is never in use
        {3, 200, false}, // takes the lens out
        {3, 200, true},  // and puts it back
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "lens " << row.lens << ", f " << row.focal);
        Focal(row.lens)->SetValue(row.focal);
        QTest::mouseClick(InSystem(row.lens), Qt::LeftButton);
        EXPECT_EQ(InSystem(row.lens)->Checked(), row.checkedAfterClick);
        EXPECT_EQ(window.Activity().Bench().lenses[row.lens].inUse, row.checkedAfterClick);
        EXPECT_EQ(window.Activity().GlyphOf(row.lens).dotted, !row.checkedAfterClick);
        EXPECT_EQ(window.Bench().View().LensGlyph(row.lens).value().style,
                  row.checkedAfterClick ? draw::PenStyle::Solid : draw::PenStyle::Dotted);
    }
}

TEST_F(LensPanelTest, AFocalLengthThatIsNotANumberReadsAsTheMinimum) {
    ClickTab(RayTracing);
    Type(Focal(1), QStringLiteral("-"));
    ASSERT_EQ(Focal(1)->text(), QStringLiteral("-"));
    EXPECT_EQ(window.Activity().Bench().lenses[1].focal, -2000);
    EXPECT_TRUE(InSystem(1)->Checked());
    const QImage typed = BenchImage();
    const QString status = window.StatusLine()->text();
    EXPECT_NE(status, kStartStatus);

    Focal(1)->SetValue(-2000);
    EXPECT_EQ(BenchImage(), typed);
    EXPECT_EQ(window.StatusLine()->text(), status);
}

TEST_F(LensPanelTest, ATypedFocalLengthOutOfRangeHoldsUntilFocusLeaves) {
    ShowActive();
    ClickTab(RayTracing);
    Focal(1)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focal(1)->hasFocus(); }));
    Type(Focal(1), QStringLiteral("5000"));
    EXPECT_EQ(Focal(1)->Value(), 5000);
    EXPECT_EQ(window.Activity().Bench().lenses[1].focal, 5000);

    Focal(2)->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focal(2)->hasFocus(); }));
    EXPECT_EQ(Focal(1)->text(), QStringLiteral("2000"));
    EXPECT_EQ(window.Activity().Bench().lenses[1].focal, 2000);
    const QImage bench = BenchImage();
    window.EnterPage(RayTracing); // afresh, as Restart does
    EXPECT_EQ(BenchImage(), bench);
}

TEST_F(LensPanelTest, UpKeyStepsAPositionUpToItsLimit) {
    ClickTab(RayTracing);
    Position(2)->SetValue(1124);
    QTest::keyClick(Position(2), Qt::Key_Up);
    EXPECT_EQ(Position(2)->Value(), 1125);
    QTest::keyClick(Position(2), Qt::Key_Up);
    EXPECT_EQ(Position(2)->Value(), 1125);
    EXPECT_EQ(LimitsOf(Position(3)), (Limits{1200, 2000}));
    QTest::keyClick(Focal(2), Qt::Key_Down);
    EXPECT_EQ(Focal(2)->Value(), 400);
}

// --- Limits that leave no room ---

TEST(Limits, AKeyNeverMovesALensAgainstItsDirection) {
    // On the zoom page lens 2's maximum is rounded down to the 25 mm grid. Lens 1 at 401,
    // lens 2 at its minimum 476 and lens 3 at its minimum 551 leave lens 2 the range
    // 476..475: no position at all.
    WindowHarness h;
    h.Enter(Zoom);
    QTest::keyClick(h.Position(1), Qt::Key_Up);
    ASSERT_EQ(h.Position(1)->Value(), 401);
    h.Position(2)->SetValue(0);
    ASSERT_EQ(h.Position(2)->Value(), 476);
    h.Position(3)->SetValue(0);
    ASSERT_EQ(h.Position(3)->Value(), 551);
    EXPECT_EQ(h.Position(2)->MinValue(), 476);
    EXPECT_EQ(h.Position(2)->MaxValue(), 475);
    EXPECT_FALSE(h.Position(2)->isEnabled());

    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
        h.Position(2)->stepBy(key == Qt::Key_Up ? 1 : -1);
        EXPECT_EQ(h.Position(2)->Value(), 476);
        EXPECT_TRUE(h.OnTheBench());
    }

    // A lens above a maximum that shrank under it: Up leaves it, Down moves it down.
    WindowHarness other;
    other.Enter(RayTracing);
    other.Set({200, 450, 200, 400, 1130, 1205});
    other.Enter(Zoom);
    ASSERT_EQ(other.Position(2)->MaxValue(), 1125);
    other.Position(2)->stepBy(1);
    EXPECT_EQ(other.Position(2)->Value(), 1130);
    other.Position(2)->stepBy(-1);
    EXPECT_EQ(other.Position(2)->Value(), 1125);
    EXPECT_TRUE(other.OnTheBench());
}

} // namespace
