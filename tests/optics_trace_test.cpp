// The tracer: images and the final image for known lens systems, image finding at the edges
// of a gap, each trace independent of the one before, and the English status text.
#include "statustext.h"
#include "optics/bench.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using optics::BenchState;
using optics::OneBased;
using optics::ImageState;
using optics::Ray;
using optics::RayPoint;

struct LensSetup {
    bool inUse;
    int32_t focal;
    int32_t position;
};

// A bench with fresh rays and the given lenses; lens 3 stands at its control value. Each
// trace also words the final image as the status line does in English.
struct Bench {
    explicit Bench(const std::array<LensSetup, 3>& lenses) {
        for (int n = 1; n <= 3; ++n) {
            state.lenses[n].inUse = lenses[n - 1].inUse;
            state.lenses[n].focal = lenses[n - 1].focal;
            p[n - 1] = lenses[n - 1].position;
        }
        state.lens3Position = p[2];
        state.ResetRays();
    }
    void Trace() {
        state.TraceRays(p[0], p[1], p[2]);
        status = StatusText(state);
    }

    BenchState state;
    std::array<int32_t, 3> p{};
    std::string status;
};

// Exact comparison: the same settings must give the same result bit for bit.
bool SameRays(const OneBased<Ray, 3>& a, const OneBased<Ray, 3>& b) {
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 5; ++j)
            if (a[i][j].x != b[i][j].x || a[i][j].y != b[i][j].y ||
                (j < 5 && a[i][j].slope != b[i][j].slope))
                return false;
    return true;
}

bool SameImages(const BenchState& a, const BenchState& b) {
    for (int k = 1; k <= 3; ++k) {
        const ImageState &x = a.images[k], &y = b.images[k];
        if (x.exists != y.exists || x.solid != y.solid)
            return false;
        if (x.exists && (x.position != y.position || x.magnification != y.magnification))
            return false;
    }
    return a.finalImage == b.finalImage;
}

constexpr std::array<LensSetup, 3> StartLenses{
    {{true, 200, 400}, {true, 450, 900}, {true, 200, 1200}}};

std::array<LensSetup, 3> Without(std::array<LensSetup, 3> lenses, std::initializer_list<int> out) {
    for (int n : out)
        lenses[n - 1].inUse = false;
    return lenses;
}

struct ImageExpect {
    bool exists;
    bool solid = false;
    double position = 0;
    double magnification = 0;
};
constexpr ImageExpect None{false};

struct TraceCase {
    const char* name;
    std::array<LensSetup, 3> lenses;
    std::array<ImageExpect, 3> images;
    std::string status;
    int32_t finalImage;
};

const std::string NotReal = NotRealText;

const TraceCase TraceCases[] = {
    {"StartValues",
     StartLenses,
     {{{true, false, 800, -1.0}, None, {true, true, 1575, 1.125}}},
     "Upright image at 1575.0 mm with magnification 1.125",
     3},
    {"Lenses2And3Out",
     Without(StartLenses, {2, 3}),
     {{{true, true, 800, -1.0}, None, None}},
     "Inverted image at 800.0 mm with magnification 1.000",
     1},
    {"Lens2Out",
     Without(StartLenses, {2}),
     {{{true, false, 800, -1.0}, None, {true, true, 1600, 1.0}}},
     "Upright image at 1600.0 mm with magnification 1.000",
     3},
    {"Lens3OutLeavesVirtualImage",
     Without(StartLenses, {3}),
     {{{true, false, 800, -1.0}, None, None}},
     NotReal,
     0},
    {"NoLens", Without(StartLenses, {1, 2, 3}), {{None, None, None}}, NotReal, 0},
    {"ObjectInFocalPlane",
     {{{true, 200, 200}, {false, 450, 900}, {false, 200, 1200}}},
     {{None, None, None}},
     NotReal,
     0},
    {"ObjectInsideFocalLength",
     {{{true, 200, 100}, {false, 450, 900}, {false, 200, 1200}}},
     {{None, None, None}},
     NotReal,
     0},
    // The crossing after lens 2 lies beyond the bound 1200 of its gap, so it is image 3.
    {"CrossingBeyondLens3",
     {{{true, 200, 400}, {true, 150, 1000}, {false, 200, 1200}}},
     {{{true, false, 800, -1.0}, None, {true, true, 1600, 3.0}}},
     "Upright image at 1600.0 mm with magnification 3.000",
     3},
    // A lens of focal length u - 1 at u forms its image at u * u: 46340 * 46340 = 2147395600 mm
    // is just inside the last bound, 46341 * 46341 = 2147488281 mm just beyond it.
    {"FarImageIsReported",
     {{{true, 46339, 46340}, {false, 450, 50000}, {false, 200, 50000}}},
     {{None, None, {true, true, 2147395600.0, -46339.0}}},
     "Inverted image at 2147395600.0 mm with magnification 46339.000",
     3},
    {"TooFarImageIsNotReal",
     {{{true, 46340, 46341}, {false, 450, 50000}, {false, 200, 50000}}},
     {{None, None, None}},
     NotReal,
     0},
};

class TraceTest : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceTest, FindsImagesAndReportsFinalImage) {
    const TraceCase& c = GetParam();
    Bench bench(c.lenses);
    bench.Trace();

    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("image " + std::to_string(k));
        const ImageExpect& want = c.images[k - 1];
        const ImageState& got = bench.state.images[k];
        ASSERT_EQ(got.exists, want.exists);
        EXPECT_EQ(got.solid, want.solid);
        if (want.exists) {
            EXPECT_NEAR(got.position, want.position, 1e-9 * std::abs(want.position));
            EXPECT_NEAR(got.magnification, want.magnification, 1e-9 * std::abs(want.magnification));
        }
    }
    EXPECT_EQ(bench.state.finalImage, c.finalImage);
    EXPECT_EQ(bench.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Systems, TraceTest, testing::ValuesIn(TraceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TraceRays, NoLensRunsRaysStraightToTheEnd) {
    Bench bench(Without(StartLenses, {1, 2, 3}));
    bench.Trace();
    const auto& ray = bench.state.rays;
    EXPECT_EQ(ray[1][5].y, 77.35987666666666);
    EXPECT_EQ(ray[2][5].y, 25.0);
    EXPECT_EQ(ray[3][5].y, -27.359876666666665);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(ray[i][5].x, 3000.0);
        for (int j = 1; j <= 4; ++j)
            EXPECT_EQ(ray[i][j].slope, optics::RaySlopes[i]);
    }
}

TEST(TraceRays, ObjectInFocalPlaneLeavesRaysParallel) {
    Bench bench({{{true, 200, 200}, {false, 450, 900}, {false, 200, 1200}}});
    bench.Trace();
    EXPECT_EQ(bench.state.rays[1][2].slope, bench.state.rays[3][2].slope);
}

TEST(TraceRays, Lens3StandsAtLens3PositionAndGap2EndsAtP3) {
    // Lens 3 out; the crossing after lens 2 lies at 1600. With p3 at 1601 it belongs to gap 2,
    // and with lens 3 placed at 1600.5 there is no image after it.
    Bench bench({{{true, 200, 400}, {true, 150, 1000}, {false, 200, 1601}}});
    bench.state.lens3Position = 1600.5;
    bench.Trace();
    EXPECT_EQ(bench.state.rays[1][4].x, 1600.5);
    EXPECT_TRUE(bench.state.images[2].solid);
    EXPECT_FALSE(bench.state.images[3].exists);
    EXPECT_EQ(bench.state.finalImage, 2);
}

TEST(TraceRays, HighestSolidImageIsTheFinalImage) {
    // Lens 3 (out) placed before the crossing at 1600: images 2 and 3 are both solid, and
    // the last of them is the final image.
    Bench bench({{{true, 200, 400}, {true, 150, 1000}, {false, 200, 1601}}});
    bench.state.lens3Position = 1200.5;
    bench.Trace();
    EXPECT_TRUE(bench.state.images[1].exists);
    EXPECT_FALSE(bench.state.images[1].solid);
    EXPECT_TRUE(bench.state.images[2].solid);
    EXPECT_TRUE(bench.state.images[3].solid);
    EXPECT_EQ(bench.state.finalImage, 3);
    EXPECT_EQ(bench.status, "Upright image at 1600.0 mm with magnification 3.000");
}

TEST(TraceRays, ZeroFocalLengthDoesNotBend) {
    Bench bench({{{true, 0, 400}, {true, 0, 900}, {true, 0, 1200}}});
    bench.Trace();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(bench.state.rays[i][4].slope, optics::RaySlopes[i]);
    EXPECT_EQ(bench.state.finalImage, 0);
    EXPECT_EQ(bench.status, NotReal);
}

TEST(TraceRays, AnyLensSettingsGiveAConsistentReport) {
    // Settings the controls never produce (zero or negative focal lengths, lenses out of
    // order, extreme positions) still give a well-formed result.
    std::mt19937 random(2147483647u);
    const int32_t extremes[] = {INT32_MIN, -1, 0, 1, 75, 3000, INT32_MAX};
    auto pick = [&](int32_t low, int32_t high) {
        if (random() % 4 == 0)
            return extremes[random() % std::size(extremes)];
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    for (int run = 0; run < 2000; ++run) {
        std::array<LensSetup, 3> lenses{};
        for (LensSetup& lens : lenses)
            lens = {random() % 3 != 0, pick(-500, 500), pick(-100, 3100)};
        Bench bench(lenses);
        bench.state.lens3Position = pick(-100, 3100) + (random() % 8) / 8.0;
        bench.Trace();
        bench.Trace();
        const int32_t k = bench.state.finalImage;
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 3);
        if (k == 0) {
            EXPECT_EQ(bench.status, NotReal);
        } else {
            EXPECT_TRUE(bench.state.images[k].exists);
            EXPECT_TRUE(bench.state.images[k].solid);
            EXPECT_EQ(bench.status, ImageText(bench.state.images[k]));
        }
        for (int i = 1; i <= 3; ++i)
            EXPECT_TRUE(bench.state.images[i].exists || !bench.state.images[i].solid);
    }
}

TEST(TraceRays, EachTraceDependsOnlyOnTheSettings) {
    // Whatever an earlier trace left, a trace gives exactly what a fresh bench gives for the
    // same settings: images that no longer form are gone, and the final image follows.
    const std::array<LensSetup, 3> systems[] = {
        StartLenses, Without(StartLenses, {3}), Without(StartLenses, {2, 3}),
        {{{true, 200, 400}, {true, 150, 1000}, {false, 200, 1601}}},
        Without(StartLenses, {1, 2, 3})};
    for (const auto& before : systems) {
        for (const auto& after : systems) {
            Bench bench(before);
            bench.Trace();
            Bench next = bench;
            for (int n = 1; n <= 3; ++n) {
                next.state.lenses[n].inUse = after[n - 1].inUse;
                next.state.lenses[n].focal = after[n - 1].focal;
                next.p[n - 1] = after[n - 1].position;
            }
            next.state.lens3Position = next.p[2];
            next.Trace();
            Bench fresh(after);
            fresh.Trace();
            EXPECT_TRUE(SameRays(next.state.rays, fresh.state.rays));
            EXPECT_TRUE(SameImages(next.state, fresh.state));
            EXPECT_EQ(next.status, fresh.status);
        }
    }
}

TEST(TraceRays, StartsAtTheObjectTipWithoutAReset) {
    // A bench that was never reset traces from the object tip all the same.
    Bench reset(StartLenses);
    reset.Trace();
    BenchState plain;
    for (int n = 1; n <= 3; ++n)
        plain.lenses[n] = reset.state.lenses[n];
    plain.lens3Position = reset.state.lens3Position;
    plain.TraceRays(reset.p[0], reset.p[1], reset.p[2]);
    EXPECT_TRUE(SameRays(plain.rays, reset.state.rays));
    EXPECT_TRUE(SameImages(plain, reset.state));
}

TEST(ResetRays, StartsRaysAtObjectTipAndForgetsTheImages) {
    Bench bench(StartLenses);
    bench.Trace();
    const BenchState traced = bench.state;
    bench.state.requiredImagePosition = 1575;
    bench.state.ResetRays();

    EXPECT_EQ(bench.state.finalImage, 3);
    EXPECT_EQ(bench.state.lens3Position, 1200);
    EXPECT_EQ(bench.state.requiredImagePosition, 1575);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(bench.state.rays[i][1].x, 0.0);
        EXPECT_EQ(bench.state.rays[i][1].y, 25.0);
        EXPECT_EQ(bench.state.rays[i][1].slope, optics::RaySlopes[i]);
        EXPECT_FALSE(bench.state.images[i].exists);
        EXPECT_FALSE(bench.state.images[i].solid);
    }

    // The next trace finds the same rays and images again.
    bench.Trace();
    EXPECT_TRUE(SameRays(bench.state.rays, traced.rays));
    EXPECT_TRUE(SameImages(bench.state, traced));
}

TEST(RaySlopes, OneDegreeWithPiAs3_1415926) {
    EXPECT_EQ(optics::RaySlopes[1], 0.017453292222222222);
    EXPECT_EQ(optics::RaySlopes[2], 0.0);
    EXPECT_EQ(optics::RaySlopes[3], -0.017453292222222222);
}

struct FindCase {
    const char* name;
    RayPoint a, b;
    double bound;
    bool exists;
    double position;      // when it exists
    double magnification; // when it exists
};

// Ray 1 at (100, 10) and ray 3 at (100, -10) with slopes whose difference is -1 cross at 120.
const FindCase FindCases[] = {
    {"InsideGap", {100, 10, -0.25}, {100, -10, 0.75}, 121, true, 120, 0.2},
    {"AtBoundBelongsToNextGap", {100, 10, -0.25}, {100, -10, 0.75}, 120, false, 0, 0},
    {"InPlaneOfLens", {100, 5, 0.0}, {100, 5, 1.0}, 200, true, 100, 0.2},
    {"Virtual", {100, 10, 0.25}, {100, -10, -0.75}, 1e9, false, 0, 0},
    {"Parallel", {100, 10, -0.5}, {100, -10, -0.5}, 1e9, false, 0, 0},
};

class FindImageTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindImageTest, AcceptsOnlyRealCrossingsInsideTheGap) {
    const FindCase& c = GetParam();
    for (bool solid : {false, true}) {
        BenchState bench;
        ImageState& image = bench.images[2];
        image = ImageState{true, true, 5, 6}; // as an earlier trace left it
        bench.FindImage(c.a, c.b, c.bound, solid, 2);
        ASSERT_EQ(image.exists, c.exists);
        if (c.exists) {
            EXPECT_EQ(image.solid, solid);
            EXPECT_DOUBLE_EQ(image.position, c.position);
            EXPECT_DOUBLE_EQ(image.magnification, c.magnification);
        } else { // only Exists is cleared
            EXPECT_TRUE(image.solid);
            EXPECT_EQ(image.position, 5);
            EXPECT_EQ(image.magnification, 6);
        }
        EXPECT_FALSE(bench.images[1].exists);
        EXPECT_FALSE(bench.images[3].exists);
    }
}

INSTANTIATE_TEST_SUITE_P(Crossings, FindImageTest, testing::ValuesIn(FindCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageText, DescribesOrientationPositionAndSize) {
    const struct {
        double position, magnification;
        const char* text;
    } cases[] = {
        {1575.0, 1.125, "Upright image at 1575.0 mm with magnification 1.125"},
        {800.0, -1.0, "Inverted image at 800.0 mm with magnification 1.000"},
        {100.0, 0.0, "Upright image at 100.0 mm with magnification 0.000"},
        {100.0, -0.0, "Upright image at 100.0 mm with magnification 0.000"},
        // Halves (exact in binary) round away from zero.
        {12.25, -0.0625, "Inverted image at 12.3 mm with magnification 0.063"},
        {1575.24, 1.1204, "Upright image at 1575.2 mm with magnification 1.120"},
        {2147395600.0, -46339.0, "Inverted image at 2147395600.0 mm with magnification 46339.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImageText(ImageState{true, true, c.position, c.magnification}), c.text);
}

// The status text's numbers follow the program's fixed-point rule everywhere, above all next
// to the halves where rounding decides.
TEST(ImageText, NumbersAgreeWithFormatFixed) {
    std::vector<double> values{0.0,  -0.0,  1e-4,     0.001,     0.0005, 0.00049999999999999,
                               1e15, 1e300, INFINITY, -INFINITY, NAN,    999999999999999.9};
    // Just below, at and just above the halves at one and at three decimals, at magnitudes up
    // to where the 18 significant digits reach no further than the halves themselves.
    for (double whole : {0.0, 7.0, 1234.0, 654321.0, 87654321.0, 2147395600.0, 98765432101.0}) {
        for (int i = 0; i < 1000; ++i) {
            for (double half : {whole + (i + 0.5) / 1000, whole + (i % 10 + 0.5) / 10}) {
                values.push_back(std::nextafter(half, 0.0));
                values.push_back(half);
                values.push_back(std::nextafter(half, INFINITY));
            }
        }
    }
    std::mt19937_64 random(1575);
    std::uniform_real_distribution<double> exponent(-3.5, 15.5);
    for (int i = 0; i < 5000; ++i)
        values.push_back(std::pow(10.0, exponent(random)) * (i % 2 ? 1 : -1));

    for (double value : values) {
        const std::string want = std::string(value >= 0 ? "Upright" : "Inverted") + " image at " +
                                 numbers::FormatFixed(value, 1) + " mm with magnification " +
                                 numbers::FormatFixed(std::fabs(value), 3);
        ASSERT_EQ(ImageText(ImageState{true, true, value, value}), want)
            << std::hexfloat << value;
    }
}

} // namespace
