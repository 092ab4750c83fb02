// What the bench view shows, without Qt: each lens glyph in its colour, solid or dotted, and
// the rays and image arrows of the last trace, each erased exactly as it was drawn before the
// next one comes; fresh pictures show nothing. Drawn on pictures in memory.
#include "pictures/benchview.h"

#include "draw/buffersurface.h"
#include "pictures/colours.h"

#include "figurescenes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// A bench picture and scale strip in memory with a view, fresh and with the bench drawn.
struct Bench {
    Bench()
        : picture(kBenchWidth, kBenchHeight), strip(kBenchWidth, kScaleHeight),
          view(&picture, &strip, EnglishBenchTexts()) {
        view.NewPictures();
        view.DrawBench();
    }
    draw::BufferSurface picture;
    draw::BufferSurface strip;
    pictures::BenchView view;
};

struct Lens {
    bool inUse;
    int32_t focal;
    int32_t position;
};
using Lenses = std::array<Lens, 3>;

constexpr Lenses Start{{{true, 200, 400}, {true, 450, 900}, {true, 200, 1200}}};

optics::BenchState Traced(const Lenses& lenses) {
    optics::BenchState state;
    for (int n = 1; n <= 3; ++n) {
        state.lenses[n].inUse = lenses[n - 1].inUse;
        state.lenses[n].focal = lenses[n - 1].focal;
    }
    state.lens3Position = lenses[2].position;
    state.TraceRays(lenses[0].position, lenses[1].position, lenses[2].position);
    return state;
}

TEST(BenchViewShown, EachLensGlyphReplacesTheOneBefore) {
    // Lens n moved, refocused or taken out: the picture is a fresh bench with only the last
    // glyph of each lens, in its colour, dotted while the lens is out.
    const struct {
        int lens;
        std::vector<Lens> settings;
    } cases[] = {
        {1, {{true, 200, 400}, {true, 200, 425}, {true, -150, 425}, {false, -150, 425}}},
        {2, {{true, 450, 900}, {false, 450, 900}, {false, 0, 900}, {true, 450, 925}}},
        {3, {{true, 200, 1200}, {true, 200, 1201}, {true, 2000, 1999}}},
    };
    for (const auto& c : cases) {
        Bench bench;
        for (const Lens& lens : c.settings)
            bench.view.ShowLens(c.lens, lens.position, lens.focal, lens.inUse);

        const Lens& last = c.settings.back();
        const draw::PenStyle style = last.inUse ? draw::PenStyle::Solid : draw::PenStyle::Dotted;
        Bench expected;
        expected.picture.SetPenColor(pictures::LensColours[c.lens - 1]);
        expected.view.DrawLens(last.position, last.focal, 1, style);
        EXPECT_EQ(bench.picture.Bits(), expected.picture.Bits()) << "lens " << c.lens;

        const std::optional<pictures::BenchView::Glyph>& glyph = bench.view.LensGlyph(c.lens);
        ASSERT_TRUE(glyph.has_value());
        EXPECT_EQ(glyph->position, last.position);
        EXPECT_EQ(glyph->focal, last.focal);
        EXPECT_EQ(glyph->penWidth, 1);
        EXPECT_EQ(glyph->style, style);
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(bench.view.LensGlyph(n).has_value(), n == c.lens);
    }
}

TEST(BenchViewShown, TraceShowsRaysAndExistingImagesAndErasesTheOneBefore) {
    // After any trace, whatever was shown before, the picture is a fresh bench with the three
    // rays and an arrow for each image that exists: dotted, or solid for a final image.
    const Lenses systems[] = {
        Start,
        {{{true, 200, 400}, {true, 450, 900}, {false, 200, 1200}}},   // image 1 only, dotted
        {{{true, 200, 400}, {false, 450, 900}, {false, 200, 1200}}},  // image 1 solid
        {{{true, 200, 400}, {true, 150, 1000}, {false, 200, 1601}}},  // images 1 and 2
        {{{false, 200, 400}, {false, 450, 900}, {false, 200, 1200}}}, // no image
        {{{true, 200, 400}, {true, 450, 925}, {true, 200, 1300}}},
    };
    for (const Lenses& before : systems) {
        for (const Lenses& after : systems) {
            Bench bench;
            const optics::BenchState first = Traced(before);
            bench.view.ShowTrace(first.rays, first.images);
            const optics::BenchState second = Traced(after);
            bench.view.ShowTrace(second.rays, second.images);
            EXPECT_TRUE(bench.view.TraceShown());

            Bench expected;
            expected.view.DrawRays(second.rays);
            int arrows = 0;
            for (int k = 1; k <= 3; ++k) {
                const optics::ImageState& image = second.images[k];
                if (image.exists) {
                    expected.view.DrawArrow(image.solid, image.position, image.magnification);
                    ++arrows;
                }
            }
            EXPECT_EQ(bench.picture.Bits(), expected.picture.Bits());
            if (&after == &systems[4]) {
                EXPECT_EQ(arrows, 0);
            }
        }
    }
}

TEST(BenchViewShown, FreshPicturesShowNothingAndEraseNothing) {
    Bench bench;
    const optics::BenchState state = Traced(Start);
    for (int n = 1; n <= 3; ++n)
        bench.view.ShowLens(n, Start[n - 1].position, Start[n - 1].focal, true);
    bench.view.ShowTrace(state.rays, state.images);
    bench.picture.SetPenWidth(4); // whatever the pen was

    bench.view.NewPictures();
    EXPECT_FALSE(bench.view.TraceShown());
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(bench.view.LensGlyph(n).has_value());
    EXPECT_EQ(bench.picture.PenMode(), draw::PenMode::NotXor);
    for (std::uint32_t pixel : bench.picture.Bits())
        ASSERT_EQ(pixel, 0xffffffffu);
    for (std::uint32_t pixel : bench.strip.Bits())
        ASSERT_EQ(pixel, 0xffffffffu);

    // The first glyph and trace after it are drawn, with nothing taken off first.
    bench.view.DrawBench();
    bench.view.ShowLens(2, 900, 450, true);
    bench.view.ShowTrace(state.rays, state.images);
    Bench expected;
    expected.picture.SetPenColor(pictures::LensColours[1]);
    expected.view.DrawLens(900, 450, 1, draw::PenStyle::Solid);
    expected.view.ShowTrace(state.rays, state.images);
    EXPECT_EQ(bench.picture.Bits(), expected.picture.Bits());
}

} // namespace
