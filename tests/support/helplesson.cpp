#include "helplesson.h"

#include "numbers/numbers.h"
#include "thinlens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace helplesson {

namespace {

// Task B: the start values on the Varifocal lens page, lens 2 stepped to each position of the
// worksheet's table after Start. The lens equation predicts each line but the one at 800 mm,
// where lens 2 stands on lens 1's image and the equation has no answer for it.
void VarifocalPredictions(Expected& e) {
    auto& t = e.text;
    LabSession run(StartValues);
    EXPECT_TRUE(run.Start(false));
    for (const int p2 : {800, 700, 900, 1000, 1100}) {
        while (run.P2() != p2 && run.Step(p2 > run.P2() ? +1 : -1)) {
        }
        ASSERT_EQ(run.P2(), p2);
        const std::string name = std::to_string(p2);
        t["st-key-b-" + name] = run.Status();
        EXPECT_EQ(run.Status(), StatusOf(StartValues.With(2, 450, p2)));
        if (p2 == 800)
            continue;
        const ThinImage predicted = ImageByLensEquation(
            {ThinLens{400, 200}, ThinLens{double(p2), 450}, ThinLens{1200, 200}});
        EXPECT_NEAR(predicted.position, run.Final().position, 1e-6) << p2;
        EXPECT_NEAR(predicted.magnification, run.Final().magnification, 1e-9) << p2;
        t["v-key-b-pi-" + name] = numbers::FormatFixed(predicted.position, 1);
        t["v-key-b-m-" + name] = numbers::FormatFixed(predicted.magnification, 3);
    }
}

// Task C: the zoom of Try this 2 run Down to its end; lens 3 moves away from lens 2, so that
// their spacing d grows and the pair's focal length falls.
void CompensatingMovement(Expected& e) {
    auto& t = e.text;
    LabSession zoom(ZoomExample);
    EXPECT_TRUE(zoom.Start(true));
    const int32_t p2Start = zoom.P2(), p3Start = zoom.P3();
    t["v-key-c-d-start"] = std::to_string(p3Start - p2Start);
    zoom.StepUntilStopped(-1);
    const auto points = zoom.Points();
    const RecordedPoint& first = points.rbegin()->second;
    const RecordedPoint& last = points.begin()->second;
    EXPECT_GT(first.p3, p3Start) << "lens 3 moves away from lens 2 at once";
    t["v-key-c-p3-first"] = numbers::FormatGeneral4(first.p3, '.');
    t["v-key-c-p3-end"] = numbers::FormatGeneral4(last.p3, '.');
    t["v-key-c-d-end"] = numbers::FormatGeneral4(last.p3 - last.p2, '.');
    double before = 0;
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        EXPECT_GT(p->second.p3, before) << "lens 3 moves on the same way at P2 = " << p->first;
        before = p->second.p3;
    }
}

} // namespace

void LessonKeys(Expected& e) {
    VarifocalPredictions(e);
    CompensatingMovement(e);
}

} // namespace helplesson
