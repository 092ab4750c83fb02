// The browser's view of the activity, built natively: each page's pictures at the desktop's
// sizes and the drawing ratio, only what changed drawn again, the graphs set up by Start, and
// the lenses a press is over.
#include "webview.h"

#include "labdriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using lab::Page;

std::array<int, web::WebView::PictureCount> Changes(web::WebView& view) {
    std::array<int, web::WebView::PictureCount> changes{};
    for (int n = 0; n < web::WebView::PictureCount; ++n)
        changes[n] = view.Picture(n).Changes();
    return changes;
}

TEST(WebView, EachPagesPicturesAtTheDesktopsSizesAndRatio) {
    const struct {
        Page page;
        double ratio;
        int benchWidth, pixelWidth, pixelHeight, scalePixelHeight;
    } cases[] = {{Page::RayTracing, 1, 679, 679, 237, 45},
                 {Page::Varifocal, 1, 408, 408, 237, 45},
                 {Page::Zoom, 2, 408, 816, 474, 90},
                 {Page::RayTracing, 1.5, 679, 1019, 356, 68}};
    for (const auto& c : cases) {
        lab::Activity activity;
        web::WebView view(activity);
        view.SetRatio(c.ratio);
        activity.EnterPage(c.page);
        view.Show();
        SCOPED_TRACE(int(c.page));
        EXPECT_EQ(view.Picture(0).DrawingWidth(), c.benchWidth);
        EXPECT_EQ(view.Picture(0).PixelWidth(), c.pixelWidth);
        EXPECT_EQ(view.Picture(0).PixelHeight(), c.pixelHeight);
        EXPECT_EQ(view.Picture(1).PixelWidth(), c.pixelWidth);
        EXPECT_EQ(view.Picture(1).PixelHeight(), c.scalePixelHeight);
        EXPECT_EQ(view.Picture(2).PixelWidth(), int(262 * c.ratio + 0.5));
    }
}

// In a room narrower than a page's bench, the bench and its scale strip are drawn narrower at
// the same ratio as the graphs (their texts keep their size), down to the layout's minimum;
// a room of none or of more is the page's own width. The mapping of millimetres follows the
// width, and the room outlives a new ratio and a page entry.
TEST(WebView, TheBenchDrawnNarrowerInANarrowRoom) {
    const struct {
        Page page;
        double ratio, room;
        int benchWidth, benchPixelWidth;
    } cases[] = {{Page::RayTracing, 2, 334, 334, 668}, {Page::Zoom, 3, 334, 334, 1002},
                 {Page::RayTracing, 1, 700, 679, 679}, {Page::Varifocal, 1, 500, 408, 408},
                 {Page::RayTracing, 2, 100, 280, 560}, {Page::RayTracing, 2, std::nan(""), 679, 1358},
                 {Page::RayTracing, 1, 0, 679, 679}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.page) << " " << c.room);
        lab::Activity activity;
        web::WebView view(activity);
        web::WebView::Texts texts;
        texts.bench.opticAxis = "Optic axis";
        texts.bench.object = "Object";
        view.SetTexts(texts);
        view.SetBenchRoom(c.room);
        view.SetRatio(c.ratio); // the room outlives a new ratio
        activity.EnterPage(c.page);
        view.Show();
        EXPECT_EQ(view.Ratio(), c.ratio);
        EXPECT_EQ(view.BenchWidth(), c.benchWidth);
        EXPECT_EQ(view.Picture(0).DrawingWidth(), c.benchWidth);
        EXPECT_EQ(view.Picture(0).PixelWidth(), c.benchPixelWidth);
        EXPECT_EQ(view.Picture(1).PixelWidth(), c.benchPixelWidth);
        EXPECT_EQ(view.Picture(1).PixelHeight(), int(45 * c.ratio + 0.5));
        EXPECT_EQ(view.Picture(2).PixelWidth(), int(262 * c.ratio + 0.5));
        EXPECT_EQ(view.BenchX(3000), c.benchWidth);
        EXPECT_NEAR(view.BenchMM(view.BenchX(1500)), 1500, 3000.0 / (c.benchWidth - 20));
        // The texts on the bench and its scale keep their drawing size.
        EXPECT_EQ(view.Picture(0).SmallestText(), 13);
        EXPECT_EQ(view.Picture(1).SmallestText(), 11);
    }
}

// A new room on a bench page draws the bench afresh at its new width at the next Show, with
// the lenses where they were; a room that changes nothing leaves the pictures as they are.
TEST(WebView, ANewRoomRedrawsTheBenchOnlyWhenItsWidthChanges) {
    lab::Activity activity;
    web::WebView view(activity);
    activity.EnterPage(Page::RayTracing);
    view.Show();
    EXPECT_FALSE(view.SetBenchRoom(2000));
    EXPECT_FALSE(view.Stale());
    EXPECT_TRUE(view.SetBenchRoom(400));
    EXPECT_TRUE(view.Stale());
    view.Show();
    EXPECT_EQ(view.Picture(0).DrawingWidth(), 400);
    EXPECT_EQ(view.LensesUnder(view.BenchX(activity.Lens().Position(1).Value()), 5),
              (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(view.SetBenchRoom(400.5));
    EXPECT_TRUE(view.SetBenchRoom(0)); // no room given: the page's own width again
    view.Show();
    EXPECT_EQ(view.Picture(0).DrawingWidth(), 679);
}

TEST(WebView, OnlyWhatChangedIsDrawnAgain) {
    lab::Activity activity;
    web::WebView view(activity);
    activity.EnterPage(Page::RayTracing);
    view.Show();
    auto before = Changes(view);
    view.Show(); // nothing changed
    EXPECT_EQ(Changes(view), before);

    activity.Step({1, lab::Field::Focal}, 1);
    view.Show();
    auto after = Changes(view);
    EXPECT_GT(after[0], before[0]); // the bench: lens 1's glyph and the trace
    for (int n = 1; n < web::WebView::PictureCount; ++n)
        EXPECT_EQ(after[n], before[n]) << n;

}

// New texts, a new ratio and a new bench room leave the pictures to the next Show, which draws
// every one afresh once; Redraw draws them at once.
TEST(WebView, NewTextsRatioAndBenchRoomDrawnOnceAtTheNextShow) {
    const auto blank = [](web::WebView& view, int n) {
        const auto& bits = view.Picture(n).Bits();
        return std::all_of(bits.begin(), bits.end(), [&](std::uint32_t pixel) { return pixel == bits[0]; });
    };
    lab::Activity activity;
    web::WebView view(activity);
    activity.EnterPage(Page::RayTracing);
    view.Show();
    EXPECT_FALSE(view.Stale());
    web::WebView::Texts texts;
    texts.bench.object = "Objekt";
    view.SetTexts(texts);
    view.SetRatio(2);
    view.SetBenchRoom(334);
    EXPECT_TRUE(view.Stale());
    for (int n = 0; n < web::WebView::PictureCount; ++n)
        EXPECT_TRUE(blank(view, n)) << n << " drawn before Show";
    view.Show();
    EXPECT_FALSE(view.Stale());
    for (int n = 0; n < 2; ++n) // the graphs stay blank until an experiment starts
        EXPECT_FALSE(blank(view, n)) << n << " not drawn by Show";
    EXPECT_EQ(view.Picture(0).PixelWidth(), 668);
    const auto drawn = Changes(view);
    view.Show();
    EXPECT_EQ(Changes(view), drawn);
    view.Redraw();
    EXPECT_FALSE(view.Stale());
    for (int n = 0; n < 2; ++n)
        EXPECT_GT(Changes(view)[n], drawn[n]) << n;
}

// The varifocal experiment's Start sets up the top and middle graphs; a recorded step adds
// to them.
TEST(WebView, StartSetsUpTheGraphs) {
    lab::Activity activity;
    web::WebView view(activity);
    activity.EnterPage(Page::Varifocal);
    view.Show();
    auto before = Changes(view);
    activity.Start();
    activity.FinishSearch();
    ASSERT_FALSE(activity.Pending().has_value());
    view.Show();
    auto after = Changes(view);
    EXPECT_TRUE(activity.Available().graphs[0]);
    EXPECT_GT(after[2], before[2]);
    EXPECT_GT(after[3], before[3]);
    EXPECT_EQ(after[4], before[4]); // the bottom graph is the zoom experiment's
    before = after;
    activity.Step({2, lab::Field::Position}, 1);
    activity.FinishSearch();
    view.Show();
    after = Changes(view);
    EXPECT_GT(after[2], before[2]);
    EXPECT_GT(after[0], before[0]);
}

TEST(WebView, LensesUnderAPress) {
    lab::Activity activity;
    web::WebView view(activity);
    activity.EnterPage(Page::RayTracing);
    view.Show();
    const int lens1 = view.BenchX(activity.Lens().Position(1).Value());
    EXPECT_NEAR(view.BenchMM(lens1), 400, 5);
    const struct {
        int offset, reach;
        std::array<bool, 3> under;
    } cases[] = {{0, 5, {true, false, false}}, {5, 5, {true, false, false}},
                 {6, 5, {false, false, false}}, {12, 15, {true, false, false}}};
    for (const auto& c : cases)
        EXPECT_EQ(view.LensesUnder(lens1 + c.offset, c.reach), c.under) << c.offset << " " << c.reach;
}

TEST(WebView, TheLensAFingerPicks) {
    lab::Activity activity;
    web::WebView view(activity);
    activity.EnterPage(Page::RayTracing);
    view.Show();
    const int lens2 = view.BenchX(900), lens3 = view.BenchX(1200);
    const struct {
        int column, reach;
        std::array<bool, 3> picked;
    } cases[] = {{lens2 + 3, 40, {false, true, false}},
                 {lens3 - 3, 80, {false, false, true}},
                 {lens2 - 41, 40, {false, false, false}}};
    for (const auto& c : cases)
        EXPECT_EQ(view.NearestLens(c.column, c.reach), c.picked) << c.column << " " << c.reach;
}

} // namespace
