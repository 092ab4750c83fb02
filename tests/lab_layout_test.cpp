// The layout's rules: the zoom that fits the activity to a room, and the bench's width in a
// room narrower than a page's bench.
#include "lab/layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using lab::Page;
namespace layout = lab::layout;

TEST(Layout, FitZoomFillsTheSideThatBindsWithinItsBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double naturalWidth, naturalHeight, roomWidth, roomHeight, zoom;
    } cases[] = {
        {720, 750, 1920, 1080, 1.41},  // a projector: the height binds
        {720, 750, 1280, 800, 1.04},   // a laptop: the height again
        {720, 500, 1440, 2000, 1.96},  // a tall window: the width binds
        {720, 750, 3840, 2160, 2.82},  // a large projector
        {720, 750, 360, 740, 1},       // a phone: never below 100 %
        {720, 750, 740, 360, 1},       // the phone on its side
        {100, 100, 3840, 2160, 4},     // a small activity on a large screen: the upper bound
        {720, 750, 734.7, 765.3, 1},   // exactly the natural size over the share: 100 %
        {0, 750, 1920, 1080, 1},       // nothing measured yet
        {720, nan, 1920, 1080, 1},
        {720, 750, nan, 1080, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.naturalWidth << "x" << c.naturalHeight << " in "
                                        << c.roomWidth << "x" << c.roomHeight);
        const double zoom = layout::FitZoom(c.naturalWidth, c.naturalHeight, c.roomWidth, c.roomHeight);
        EXPECT_NEAR(zoom, c.zoom, 1e-9);
        if (zoom > 1 && zoom < layout::FitZoomLimit) {
            // The activity fits both ways, and fills the binding side within two hundredths
            // of the share.
            EXPECT_LE(c.naturalWidth * zoom, c.roomWidth * layout::FitShare + 1e-6);
            EXPECT_LE(c.naturalHeight * zoom, c.roomHeight * layout::FitShare + 1e-6);
            const double filled = std::max(c.naturalWidth * zoom / c.roomWidth,
                                           c.naturalHeight * zoom / c.roomHeight);
            EXPECT_GT(filled, layout::FitShare - 0.02);
        }
    }
}

TEST(Layout, TheBenchNarrowsToTheRoomDownToItsMinimum) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        Page page;
        double room;
        int width;
    } cases[] = {
        {Page::RayTracing, 1000, 679}, {Page::RayTracing, 679, 679}, {Page::RayTracing, 678.5, 678},
        {Page::RayTracing, 334, 334},  {Page::Zoom, 334, 334},       {Page::Varifocal, 500, 408},
        {Page::Zoom, 200, 280},        {Page::RayTracing, 0, 280},   {Page::RayTracing, nan, 679},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout::BenchWidthIn(c.page, c.room), c.width) << int(c.page) << " " << c.room;
}

} // namespace
