/*
 * Builds the table of texts the help must quote by running experiments on LabSession objects and
 * formatting what they report. The functions fill one Expected passed by reference, and check the
 * program's numbers against the lens equation as they go. They build their own sessions, so none
 * depends on what another has run. Within a function the order does matter: a session changes with
 * each step, so values are read before the next move. HelpKeys runs the whole sequence once and
 * hands out the stored result.
 */
#include "helpexpected.h"
#include "statustext.h"

#include "helplesson.h"
#include "helpnotes.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using numbers::FormatFixed;

std::string G4(double value) {
    return numbers::FormatGeneral4(value, '.');
}

// The start values by hand, the 4f rule and lens 3's other position.
void StartValuesByHand(Expected& e) {
    auto& t = e.text;
    const LabSession start(StartValues);
    const optics::BenchState& b = start.Bench();
    EXPECT_TRUE(b.images[1].exists && !b.images[1].solid) << "lens 1's image is the dotted arrow";
    EXPECT_FALSE(b.images[2].exists) << "lens 2's image is virtual and not drawn";
    // A failure here leaves this function before the missing third image is used; the other
    // functions still fill their keys.
    ASSERT_EQ(b.finalImage, 3);
    t["st-start"] = start.Status();
    t["st-not-real"] = NotRealText;

    // ImageAfter gives a position on the bench and the magnification accumulated from the object
    // up to that lens.
    const auto [x1, m1] = start.ImageAfter(1);
    const auto [x2, m12] = start.ImageAfter(2);
    const double x3 = start.Final().position, m = start.Final().magnification;
    // Distances are signed along the light. With lens 1's image at 800, u2 = 100 and v2 = -128.6,
    // so lens 2's image lies at 771.4; then u3 = 428.6 and v3 = 375, which puts the final image at
    // 1575.
    const double u2 = 900 - x1, v2 = x2 - 900, u3 = 1200 - x2, v3 = x3 - 1200;
    // Dividing accumulated values isolates one lens: m2 = -1.286 / -1 = 1.286 and m3 = 1.125 /
    // -1.286 = -0.875.
    const double m2 = m12 / m1, m3 = m / m12;
    const double lenses[][4] = {{400, x1 - 400, 200, m1}, {u2, v2, 450, m2}, {u3, v3, 200, m3}};
    for (const auto& [u, v, f, mag] : lenses) {
        EXPECT_NEAR(1 / u + 1 / v, 1 / f, 1e-12) << "thin lens formula, f = " << f;
        EXPECT_NEAR(mag, -v / u, 1e-12) << "f = " << f;
    }
    t["v-ex-v1"] = G4(x1 - 400);
    t["v-ex-i1"] = G4(x1);
    t["v-ex-m1"] = G4(m1);
    t["v-ex-u2"] = G4(u2);
    t["v-ex-v2"] = G4(v2);
    t["v-ex-i2"] = G4(x2);
    t["v-ex-m2"] = G4(m2);
    t["v-ex-u3"] = G4(u3);
    t["v-ex-v3"] = G4(v3);
    t["v-ex-i3"] = G4(x3);
    t["v-ex-m3"] = G4(m3);
    t["v-ex-M"] = G4(m);

    // Held at x3, lens 3 needs D >= 4 f3; one step of lens 2 towards lens 1 breaks that.
    t["v-sv-R"] = G4(x3);
    t["v-d-start"] = G4(x3 - x2);
    t["v-4f3"] = G4(4 * 200);
    // With lens 2 at 875, u2 = 75 and v2 = -90, so its image moves to 785. D falls from 803.6 to
    // 1575 - 785 = 790, below the 800 a lens of f = 200 needs for a real image.
    const double x2at875 = LabSession(StartValues.With(2, 450, 875)).ImageAfter(2).first;
    t["v-i2-875"] = G4(x2at875);
    t["v-d-875"] = G4(x3 - x2at875);
    EXPECT_LT(x3 - x2at875, 4 * 200);

    // The other position of lens 3: u and v swapped.
    t["v-other-p3"] = FormatFixed(x2 + v3, 1);
    t["v-other-u"] = G4(v3);
    t["v-other-v"] = G4(u3);
    // Swapping u and v inverts lens 3's magnification: -428.6 / 375 = -1.143, so M becomes 1.469
    // in place of 1.125, with the image in the same place.
    t["v-other-M"] = G4(m12 * (-u3 / v3));
    t["st-other-lens3"] = StatusOf(StartValues.With(3, 200, numbers::RoundToInt(x2 + v3)));

    // The search's band of 0.5 %, and where the image is held in it.
    t["v-band-mm"] = FormatFixed(x3 - x3 / 1.005, 0);
    // The band limits the ratio of the held position to the actual one to 0.995..1.005, hence the
    // divisions: 1575 / 1.005 = 1567.2 and 1575 / 0.995 = 1582.9. The two sides are not quite
    // equally wide.
    t["v-band-low"] = FormatFixed(x3 / 1.005, 1);
    t["v-band-high"] = FormatFixed(x3 / 0.995, 1);
    LabSession up(StartValues);
    EXPECT_TRUE(up.Start(true));
    up.Step(+1);
    // Read after exactly one step, at P2 = 925; the run to the top below overwrites this state.
    t["st-sv-zoom-925"] = up.Status();
    t["v-sv-zoom-short"] = FormatFixed(x3 - up.Final().position, 1);
    up.StepUntilStopped(+1);
    t["v-sv-zoom-top"] = G4(up.P2());
    EXPECT_EQ(up.Warnings(), 0) << "towards lens 3 the start values zoom without a warning";
    // A fresh session, so that the step starts from 900 again. Even an image at the band's far
    // edge, 1582.9, would leave D = 797.9 at P2 = 875, still short of 800.
    LabSession down(StartValues);
    EXPECT_TRUE(down.Start(true));
    down.Step(-1);
    EXPECT_EQ(down.Warnings(), 1) << "the first step towards lens 1 gives the warning";
}

// Try this 1: Start, Up until lens 2 stops, Down until it stops.
void VarifocalRun(Expected& e) {
    auto& t = e.text;
    LabSession vf(StartValues);
    EXPECT_TRUE(vf.Start(false));
    vf.StepUntilStopped(+1);
    t["v-vf-top"] = G4(vf.P2());
    vf.StepUntilStopped(-1);
    t["v-vf-bottom"] = G4(vf.P2());
    const auto& points = vf.Points();
    // The points are keyed by P2, so a position passed both up and down counts as one row.
    t["v-vf-rows"] = std::to_string(points.size());
    const auto [mLow, mHigh] = std::minmax_element(points.begin(), points.end(),
        [](const auto& a, const auto& b) { return a.second.m < b.second.m; });
    const auto [piLow, piHigh] = std::minmax_element(points.begin(), points.end(),
        [](const auto& a, const auto& b) { return a.second.pi < b.second.pi; });
    // M peaks where lens 2 stands midway between 800 and 1000: at P2 = 900 it is 1.125.
    t["v-vf-mmax"] = G4(mHigh->second.m);
    t["v-vf-mmax-at"] = G4(mHigh->first);
    t["v-vf-spread"] = FormatFixed(piHigh->second.pi - piLow->second.pi, 0);
    EXPECT_GT(mHigh->second.m, 1) << "points off the top of the graph's first range, -1 to 1";
    e.ranges["in-vf-top"] = {mLow->second.m, mHigh->second.m};
    e.ranges["in-vf-mid"] = {piLow->second.pi, piHigh->second.pi};
    e.runs["tbl-varifocal"] = {false, points};
    e.settings["set-start"] = StartValues;
    t["st-vf-800"] = StatusOf(StartValues.With(2, 450, 800));
    t["st-no-lens2"] = StatusOf(StartValues.With(2, 450, 900, false));
}

// Try this 2: Start, Down until lens 2 stops; exact compensation beside what is recorded.
void ZoomRun(Expected& e) {
    auto& t = e.text;
    const LabSession set(ZoomExample);
    const double mSet = set.Final().magnification;
    t["st-zoom-set"] = set.Status();
    t["v-zoom-m-set"] = G4(mSet);
    // With the object in lens 1's front focal plane, M = -F / f1, where F is the focal length of
    // lenses 2 and 3 together. Here lens 2 images at 600 with m12 = 2, lens 3 adds -1, and M = -2
    // gives F = 400.
    t["v-zoom-F-start"] = G4(-mSet * ZoomExample.focal[0]);
    const double lens2Image = set.ImageAfter(2).first;
    t["v-zoom-u3-set"] = G4(1100 - lens2Image);
    EXPECT_NEAR(set.Final().position - 1100, 1100 - lens2Image, 1e-9) << "lens 3 at 2f, 2f";

    LabSession zoom(ZoomExample);
    EXPECT_TRUE(zoom.Start(true));
    const double r = zoom.Bench().requiredImagePosition;
    t["v-zoom-required"] = FormatFixed(r, 1);
    t["v-zoom-R"] = G4(r);
    t["v-zoom-band-low"] = FormatFixed(r / 1.005, 1);
    t["st-zoom-start"] = zoom.Status();
    t["v-zoom-p3-start"] = G4(zoom.P3());
    // Start may already have changed M from the value set, so the zoom ratio is taken from this
    // reading and not from mSet.
    const double mStart = std::fabs(zoom.Final().magnification);
    t["v-zoom-m-start"] = FormatFixed(mStart, 3);
    t["v-zoom-presses"] = std::to_string(zoom.StepUntilStopped(-1));
    t["v-zoom-bottom"] = G4(zoom.P2());
    EXPECT_EQ(zoom.Warnings(), 0);
    const auto& points = zoom.Points();
    t["v-zoom-rows"] = std::to_string(points.size());
    // The map is sorted by P2 and the run went down, so its first entry is the last position
    // reached.
    const double mEnd = points.begin()->second.m;
    t["v-zoom-m-end"] = G4(std::fabs(mEnd));
    t["v-zoom-ratio"] = FormatFixed(mStart / std::fabs(mEnd), 1);
    t["v-zoom-F-end"] = FormatFixed(-mEnd * ZoomExample.focal[0], 0);
    // Zero serves as the starting minimum because M must fall below -1 in this run, which is
    // checked after the loop; the starting maximum lies far below the M values expected.
    double mMin = 0, mMax = -1e9;
    for (const auto& [p2, point] : points) {
        EXPECT_TRUE(point.pi > r / 1.005 && point.pi < r / 0.995) << "P2 = " << p2;
        mMin = std::min(mMin, point.m);
        mMax = std::max(mMax, point.m);
    }
    EXPECT_LT(mMin, -1) << "points off the bottom of the graph's first range, -1 to 1";
    e.ranges["in-zoom-top"] = {mMin, mMax};
    e.runs["tbl-zoom"] = {true, points};
    e.settings["set-zoom"] = ZoomExample;

    const RecordedPoint at875 = points.at(875), at975 = points.at(975);
    // For an image held at 1600, lens 2 at 875 images at 475, so u + v = 1125 and u v = 250 *
    // 1125. That gives u = 750 or 375. The second would put lens 3 at 850, in front of lens 2,
    // which leaves 1225, with M = -1.
    const double exact875 = ExactLens3(ZoomExample.With(2, -400, 875), r, at875.p3);
    const LabSession exact(ZoomExample.With(2, -400, 875).With(3, 250, numbers::RoundToInt(exact875)));
    const double mExact = exact.Final().magnification;
    t["v-zoom-m-875"] = G4(at875.m);
    t["v-zoom-p3-875"] = G4(at875.p3);
    t["v-zoom-exact-p3-875"] = G4(exact875);
    t["v-zoom-exact-m"] = G4(mExact);
    t["v-zoom-F-875"] = G4(-mExact * ZoomExample.focal[0]);
    t["st-zoom-exact"] = exact.Status();
    t["v-zoom-short-875"] = FormatFixed(exact875 - at875.p3, 0);
    // Dividing the two magnifications cancels their minus signs, so a positive percentage means
    // the recorded image is larger than the exact one.
    t["v-zoom-dm-875"] = FormatFixed(100 * (at875.m / mExact - 1), 0);
    // Lens 3 is placed here without rounding: at P2 = 975 the exact position is about 1167.5, not
    // a whole millimetre.
    const optics::BenchState exact975 = WithLens3At(
        ZoomExample.With(2, -400, 975), ExactLens3(ZoomExample.With(2, -400, 975), r, at975.p3));
    t["v-zoom-dm-975"] =
        FormatFixed(100 * (at975.m / exact975.images[exact975.finalImage].magnification - 1), 0);

    LabSession up(ZoomExample);
    EXPECT_TRUE(up.Start(true));
    // One step up puts lens 2's image at 625 and leaves D = 975, while f3 = 250 needs 1000. The
    // band adds about 8 mm, too little to make up for it.
    up.Step(+1);
    EXPECT_EQ(up.Warnings(), 1) << "Up first gives the warning";
}

// Drives the single-lens exercise, with lenses 2 and 3 switched off by the last argument of With,
// and then the exercise with a stronger lens 3. The last key needs no bench.
void Exercises(Expected& e) {
    auto& t = e.text;
    const Lenses oneLens = StartValues.With(2, 450, 900, false).With(3, 200, 1200, false);
    t["st-one-lens"] = StatusOf(oneLens);
    // The object at u = 400 lies inside the focal length of 500, so v = -2000: a virtual, upright
    // image at -1600, magnified 5 times.
    const LabSession inside(oneLens.With(1, 500, 400));
    t["st-inside-focus"] = inside.Status();
    const auto [x, m] = inside.ImageAfter(1);
    t["v-ex2-v"] = G4(x - 400);
    t["v-ex2-at"] = G4(x);
    t["v-ex2-m"] = G4(m);

    LabSession f150(StartValues.With(3, 150, 1200));
    t["st-f3-150"] = f150.Status();
    // With f3 = 150 lens 3 forms its image at 1430.8, so D = 659.3 against a limit of 600. The
    // start values leave a margin of only 3.6 mm, which is why this setup can zoom down without a
    // warning.
    t["v-ex3-d"] = G4(f150.Final().position - f150.ImageAfter(2).first);
    t["v-ex3-4f"] = G4(4 * 150);
    EXPECT_TRUE(f150.Start(true));
    f150.StepUntilStopped(-1);
    t["v-ex3-low"] = G4(f150.P2());
    // Copied before the way up, because the session then records P2 = 600 again and replaces the
    // point.
    const RecordedPoint down = f150.Points().at(600);
    f150.StepUntilStopped(+1);
    t["v-ex3-high"] = G4(f150.P2());
    EXPECT_EQ(f150.Warnings(), 0);
    EXPECT_GE(std::fabs(f150.Points().at(600).p3 - down.p3), 2) << "the way back records anew";

    t["v-copy-large"] = G4(12345);
}


// The 4f rule's edge in practice: lens 3 at 1217 mm, Start, one step Down. D falls short of
// 4 f3, and yet the search succeeds because the image only has to come inside the band.
void FourFShortOfTheEdge(Expected& e) {
    auto& t = e.text;
    LabSession s(StartValues.With(3, 200, 1217));
    EXPECT_TRUE(s.Start(true));
    const double r = s.Bench().requiredImagePosition;
    EXPECT_TRUE(s.Step(-1));
    EXPECT_EQ(s.Warnings(), 0);
    // Lens 2's image lies at 785 after the step and r is 1579.9, so d = 794.9. The band reaches up
    // to 1587.8, where D would be 802.8, and so the search has room to succeed.
    const double d = r - s.ImageAfter(2).first;
    EXPECT_LT(d, 4 * 200);
    EXPECT_GT(d, 4 * 200 - (r - r / 1.005)) << "short by less than the band";
    t["v-short-d"] = FormatFixed(d, 1);
    t["v-short-pi"] = FormatFixed(s.Points().at(875).pi, 1);
}

// Lens 2 behind lens 1's image: a virtual object for lens 2 (varifocal run, P2 = 700).
void VirtualObject(Expected& e) {
    auto& t = e.text;
    const LabSession vo(StartValues.With(2, 450, 700));
    const auto [x1, m1] = vo.ImageAfter(1);
    const auto [x2, m12] = vo.ImageAfter(2);
    // Light converging on 800 meets lens 2 at 700, so u2 = -100 and v2 = 81.8. The image moves to
    // 781.8, lens 3 sends it to 1583.3, and M = 0.75.
    const double u2 = 700 - x1, v2 = x2 - 700, u3 = 1200 - x2, v3 = vo.Final().position - 1200;
    EXPECT_LT(u2, 0) << "lens 2's object lies behind it";
    EXPECT_NEAR(1 / u2 + 1 / v2, 1.0 / 450, 1e-12);
    EXPECT_NEAR(1 / u3 + 1 / v3, 1.0 / 200, 1e-12);
    t["v-vo-u2"] = G4(u2);
    t["v-vo-v2"] = FormatFixed(v2, 1);
    t["v-vo-i2"] = FormatFixed(x2, 1);
    t["v-vo-m2"] = G4(m12 / m1);
    t["v-vo-u3"] = FormatFixed(u3, 1);
    t["v-vo-v3"] = FormatFixed(v3, 1);
    t["v-vo-m3"] = G4(vo.Final().magnification / m12);
    t["v-vo-M"] = G4(vo.Final().magnification);
    t["v-vo-pi"] = FormatFixed(vo.Final().position, 0);
    t["st-vo"] = vo.Status();
}

// The varifocal M curve: 1/M = 1 - a b / (f2 f3), with a = P2 - 800 (lens 2 from lens 1's
// image) and b = 1000 - P2 (lens 2 to lens 3's front focal point); a + b stays 200 mm, so the
// curve is symmetric about P2 = 900.
void VarifocalCurve(Expected& e) {
    auto& t = e.text;
    LabSession vf(StartValues);
    EXPECT_TRUE(vf.Start(false));
    // Both directions are needed to record positions on either side of the start at 900.
    vf.StepUntilStopped(+1);
    vf.StepUntilStopped(-1);
    for (const auto& [p2, point] : vf.Points())
        EXPECT_NEAR(1 / point.m, 1 - (p2 - 800.0) * (1000.0 - p2) / (450 * 200), 1e-9) << p2;
    // These pairs show the symmetry: at 800 and 1000 one factor is zero and M = 1; at 700 and 1100
    // the product is -30000, so 1/M = 4/3 and M = 0.75.
    for (const int p2 : {700, 800, 1000, 1100})
        t["v-vf-m-" + std::to_string(p2)] = G4(vf.Points().at(p2).m);
    t["v-vf-f2f3"] = std::to_string(450 * 200);
}

// Homework 2 as a straight line: 1/|M| = f1 (1/f2 + 1/f3) + (P3 - P2) f1 / (-f2 f3).
void ZoomLine(Expected& e) {
    auto& t = e.text;
    const double f1 = ZoomExample.focal[0], f2 = ZoomExample.focal[1], f3 = ZoomExample.focal[2];
    // Here a = 200 * (-1/400 + 1/250) = 0.3 and b = 500. The bench as set has P3 - P2 = 100, which
    // gives 1/|M| = 0.5 and |M| = 2.
    const double a = f1 * (1 / f2 + 1 / f3), b = -f2 * f3 / f1;
    LabSession zoom(ZoomExample);
    EXPECT_TRUE(zoom.Start(true));
    zoom.StepUntilStopped(-1);
    const std::map<int32_t, RecordedPoint> points = zoom.Points();
    for (const auto& [p2, point] : points) {
        EXPECT_NEAR(1 / std::fabs(point.m), a + (point.p3 - p2) / b, 1e-9) << p2;
        // And the copied four-digit rows fit it to their rounding.
        const double m4 = std::stod(G4(point.m));
        // Rounding to four digits can shift an M near 1 by 0.0005 and its reciprocal by about as
        // much, hence the wider tolerance than for the unrounded value.
        EXPECT_NEAR(1 / std::fabs(m4), a + (point.p3 - p2) / b, 1e-3) << p2;
    }
    t["v-line-a"] = G4(a);
    t["v-line-b"] = G4(b);
    t["v-line-slope"] = G4(1 / b);
    t["v-an-sum"] = G4(f2 + f3);
    t["v-an-product"] = std::to_string(int(f2 * f3));
    // The highest P2 is the first position recorded on a run down.
    const auto& first = *points.rbegin();
    t["v-zoom-first-p2"] = G4(first.first);
    t["v-zoom-first-m"] = G4(first.second.m);

    // A zoom ratio of 3 from the M after Start: the highest recorded P2 that reaches it.
    LabSession start(ZoomExample);
    EXPECT_TRUE(start.Start(true));
    const double mStart = std::fabs(start.Final().magnification);
    // Searching from the highest P2 finds the shortest movement of lens 2 that reaches the ratio.
    // The assertion below keeps the end iterator from being read when no row does.
    const auto reach = std::find_if(points.rbegin(), points.rend(),
        [&](const auto& p) { return mStart / std::fabs(p.second.m) >= 3; });
    ASSERT_TRUE(reach != points.rend());
    t["v-design-p2"] = G4(reach->first);
    t["v-design-m"] = G4(reach->second.m);
    t["v-design-ratio"] = FormatFixed(mStart / std::fabs(reach->second.m), 1);
    t["v-design-p3"] = G4(reach->second.p3);
}

// Homework 2 down and back up to where it started: the way back records each position
// again, from where the search finds lens 3 then; one step further up comes the warning. And
// how far lens 3 can stand with the image inside the band.
void DepthOfFocus(Expected& e) {
    auto& t = e.text;
    LabSession run(ZoomExample);
    EXPECT_TRUE(run.Start(true));
    const double r = run.Bench().requiredImagePosition;
    const int32_t top = run.P2();
    run.StepUntilStopped(-1);
    // Kept as a copy, since the way back overwrites the session's points under the same P2 keys.
    const auto down = run.Points();
    const int32_t bottom = run.P2(); // where the way back starts, not recorded again
    // Ends at the starting position or when a step is refused; the check after the loop tells the
    // two apart.
    while (run.P2() < top && run.Step(+1)) {
    }
    EXPECT_EQ(run.P2(), top);
    EXPECT_EQ(run.Warnings(), 0) << "back up to the start without a warning";
    t["v-rev-top"] = G4(run.P2());
    double p3Min = 1e9, p3Max = 0, dmMax = 0;
    for (const auto& [p2, point] : run.Points()) {
        const auto before = down.find(p2);
        // A position without a point from the way down has nothing to compare with, and the
        // turning point would compare with itself and force the minimum to 0.
        if (before == down.end() || p2 == bottom)
            continue;
        const double dp3 = std::fabs(point.p3 - before->second.p3);
        p3Min = std::min(p3Min, dp3);
        p3Max = std::max(p3Max, dp3);
        dmMax = std::max(dmMax, std::fabs(point.m / before->second.m - 1));
    }
    t["v-rev-p3-min"] = FormatFixed(p3Min, 0);
    t["v-rev-p3-max"] = FormatFixed(p3Max, 0);
    t["v-rev-dm"] = FormatFixed(100 * dmMax, 0);
    // The step is expected to return true although the search warns, so success of the search has
    // to be read from Warnings and not from the result of Step.
    EXPECT_TRUE(run.Step(+1));
    EXPECT_EQ(run.Warnings(), 1) << "one step past the start, the warning";
    t["v-rev-warn"] = G4(run.P2());

    // At the start of homework 2 (D = 4 f3), every lens-3 position in this stretch puts the
    // image inside the band.
    double low = 1e9, high = 0;
    // The scan starts 75 mm behind lens 2, and steps of 0.25 are exact in binary, so x does not
    // drift. With the image held at 1600 it moves back as lens 3 leaves 1100 either way. At 1149
    // it reaches 1608.0, just inside the upper limit, while at 1075 it is still inside at 1602.8.
    for (double x = 1075; x <= 1400; x += 0.25) {
        const optics::BenchState probe = WithLens3At(ZoomExample, x);
        if (!probe.HasFinalImage())
            continue;
        const double pi = probe.images[probe.finalImage].position;
        if (pi > r / 1.005 && pi < r / 0.995) {
            low = std::min(low, x);
            high = std::max(high, x);
        }
    }
    t["v-band-travel"] = FormatFixed(high - low, 0);
    t["v-band-travel-low"] = FormatFixed(low, 0);
    t["v-band-travel-high"] = FormatFixed(high, 0);
}

// Works the exercise with a diverging lens 1 alone: u = 400 and f = -200 give v = -133.3, a
// virtual image at 266.7 with M = 0.3333.
void MoreExercises(Expected& e) {
    auto& t = e.text;
    const Lenses diverging =
        StartValues.With(1, -200, 400).With(2, 450, 900, false).With(3, 200, 1200, false);
    const LabSession d(diverging);
    t["st-diverging"] = d.Status();
    const auto [x, m] = d.ImageAfter(1);
    EXPECT_NEAR(1 / 400.0 + 1 / (x - 400), -1 / 200.0, 1e-12);
    t["v-div-v"] = FormatFixed(x - 400, 1);
    t["v-div-at"] = FormatFixed(x, 1);
    t["v-div-m"] = G4(m);
}

} // namespace

// The table is built on the first call and kept for the rest of the process, so failed checks
// inside it are reported in the test that calls first; later callers get the stored values without
// running the checks again.
const Expected& HelpKeys() {
    static const Expected expected = [] {
        Expected e;
        StartValuesByHand(e);
        VarifocalRun(e);
        ZoomRun(e);
        Exercises(e);
        FourFShortOfTheEdge(e);
        VirtualObject(e);
        VarifocalCurve(e);
        ZoomLine(e);
        DepthOfFocus(e);
        MoreExercises(e);
        helpnotes::NoteKeys(e);
        helplesson::LessonKeys(e);
        // ZOOMLENS_HELP_KEYS=1 lists every key with the text the help must quote.
        if (std::getenv("ZOOMLENS_HELP_KEYS"))
            for (const auto& [key, text] : e.text)
                std::printf("%s\t%s\n", key.c_str(), text.c_str());
        return e;
    }();
    return expected;
}
