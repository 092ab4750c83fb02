#include "helpnotes.h"

#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace helpnotes {

namespace {

std::string G4(double value) {
    return numbers::FormatGeneral4(value, '.');
}

// Try this 1: exactly on lens 1's image lens 2 leaves M at 1; a step either side it does not.
void FieldLens(Expected& e) {
    LabSession vf(StartValues);
    EXPECT_TRUE(vf.Start(false));
    vf.StepUntilStopped(+1);
    vf.StepUntilStopped(-1);
    const auto points = vf.Points();
    EXPECT_DOUBLE_EQ(points.at(800).m, 1);
    for (const int p2 : {775, 825}) {
        EXPECT_GT(std::fabs(points.at(p2).m - 1), 0.05) << p2;
        e.text["v-vf-m-" + std::to_string(p2)] = G4(points.at(p2).m);
    }
}

// The start values zoomed towards lens 3: past the focal point of lens 2 the light reaching
// lens 3 converges (a virtual object), and lens 2 stops only for the spacing on the grid.
void PastFocalPoint(Expected& e) {
    auto& t = e.text;
    const double image1 = LabSession(StartValues).ImageAfter(1).first;
    const double atFocus = image1 + StartValues.focal[1];
    t["v-past-f2-p2"] = G4(atFocus);
    // Lens 3 out of lens 2's way; where lens 2's image lies does not depend on it.
    const auto lens2Image = [](int32_t p2) {
        return LabSession(StartValues.With(2, 450, p2).With(3, 200, 1400)).ImageAfter(2).first;
    };
    EXPECT_GT(std::fabs(lens2Image(numbers::RoundToInt(atFocus))), 1e5) << "parallel light";
    t["v-i2-1225"] = G4(lens2Image(1225));
    EXPECT_LT(lens2Image(1225), 0) << "a virtual image far in front";
    const double image1275 = lens2Image(1275);
    t["v-i2-1275"] = G4(image1275);

    LabSession up(StartValues);
    EXPECT_TRUE(up.Start(true));
    up.StepUntilStopped(+1);
    EXPECT_EQ(up.P2(), 1275);
    EXPECT_EQ(up.Warnings(), 0);
    EXPECT_TRUE(up.Points().count(1275)) << "the search succeeded with a virtual object";
    EXPECT_GT(image1275, up.P3()) << "lens 2's image lies behind lens 3";
    EXPECT_GE(up.P3() - up.P2(), 75);
    EXPECT_LT(up.P3() - (up.P2() + 25), 75) << "the next step would come too close to lens 3";
    t["v-sv-zoom-top-p3"] = G4(up.P3());
}

// Try this 2 before Start: lenses 2 and 3 as one lens of focal length F, whose back focal
// plane holds the image and whose principal plane lies F in front of it.
void PairAsOneLens(Expected& e) {
    auto& t = e.text;
    const double f2 = ZoomExample.focal[1], f3 = ZoomExample.focal[2];
    const double d = ZoomExample.position[2] - ZoomExample.position[1];
    const double F = 1 / (1 / f2 + 1 / f3 - d / (f2 * f3));
    const double backFocal = F * (1 - d / f2);
    const LabSession set(ZoomExample);
    const double image = set.Final().position;
    EXPECT_NEAR(ZoomExample.position[2] + backFocal, image, 1e-6);
    EXPECT_NEAR(-set.Final().magnification * ZoomExample.focal[0], F, 1e-6);
    t["v-pair-d"] = G4(d);
    t["v-pair-bfd"] = G4(backFocal);
    t["v-pair-image"] = G4(image);
    t["v-pair-pp"] = G4(image - F);
    t["v-pair-pp-behind"] = G4(image - F - ZoomExample.position[2]);

    // Lens 1's image lies at infinity, so m1 and m2 have no values; their product has one.
    const double m12 = set.ImageAfter(2).second;
    EXPECT_NEAR(m12, -f2 / ZoomExample.focal[0], 1e-9);
    t["v-zoom-m12"] = G4(m12);
    t["v-zoom-m3-set"] = G4(set.Final().magnification / m12);
}

// The displacement method: object and screen D apart, two positions of one converging lens
// d apart, f = (D^2 - d^2) / (4 D). Rehearsed with lens 1 alone, and seen in lens 3's two
// positions of the start values.
void Displacement(Expected& e) {
    auto& t = e.text;
    const double f = 200, D = 1000, d = std::sqrt(D * D - 4 * D * f);
    const double nearer = (D - d) / 2, farther = (D + d) / 2;
    EXPECT_NEAR(1 / nearer + 1 / (D - nearer), 1 / f, 1e-12);
    t["v-disp-D"] = G4(D);
    t["v-disp-near"] = numbers::FormatFixed(nearer, 1);
    t["v-disp-far"] = numbers::FormatFixed(farther, 1);
    t["v-disp-d"] = numbers::FormatFixed(d, 1);
    t["v-disp-f"] = G4((D * D - d * d) / (4 * D));
    const Lenses alone = StartValues.With(2, 450, 900, false).With(3, 200, 1200, false);
    const char* keys[] = {"st-disp-near", "st-disp-far"};
    int n = 0;
    for (const double x : {nearer, farther}) {
        const LabSession s(alone.With(1, 200, numbers::RoundToInt(x)));
        EXPECT_NEAR(s.Final().position, D, 3) << x;
        t[keys[n++]] = s.Status();
    }

    const LabSession start(StartValues);
    const double object = start.ImageAfter(2).first, image = start.Final().position;
    const double D3 = image - object, d3 = (1200 - object) - (image - 1200);
    t["v-bessel-d"] = numbers::FormatFixed(d3, 1);
    t["v-bessel-f"] = G4((D3 * D3 - d3 * d3) / (4 * D3));
    EXPECT_NEAR((D3 * D3 - d3 * d3) / (4 * D3), StartValues.focal[2], 1e-9);
}

} // namespace

void NoteKeys(Expected& e) {
    FieldLens(e);
    PastFocalPoint(e);
    PairAsOneLens(e);
    Displacement(e);
}

} // namespace helpnotes
