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

// On a narrow screen the bench and its scale strip are drawn at a smaller ratio than the
// graphs; the view's ratio stays the screen's, and a scale of 1 or more, or none, is 1.
TEST(WebView, TheBenchScaledForANarrowScreen) {
    const struct {
        double ratio, scale;
        int benchPixelWidth, scalePixelHeight;
    } cases[] = {{2, 0.5, 679, 45}, {2, 0.75, 1019, 68}, {1, 1.5, 679, 45}, {2, std::nan(""), 1358, 90}};
    for (const auto& c : cases) {
        lab::Activity activity;
        web::WebView view(activity);
        view.SetBenchScale(c.scale);
        view.SetRatio(c.ratio); // the scale outlives a new ratio
        activity.EnterPage(Page::RayTracing);
        view.Show();
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(view.Ratio(), c.ratio);
        EXPECT_EQ(view.Picture(0).DrawingWidth(), 679);
        EXPECT_EQ(view.Picture(0).PixelWidth(), c.benchPixelWidth);
        EXPECT_EQ(view.Picture(1).PixelHeight(), c.scalePixelHeight);
        EXPECT_EQ(view.Picture(2).PixelWidth(), int(262 * c.ratio + 0.5));
    }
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

// New texts, a new ratio and a new scale leave the pictures to the next Show, which draws
// every one afresh once; Redraw draws them at once.
TEST(WebView, NewTextsRatioAndScaleDrawnOnceAtTheNextShow) {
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
    view.SetBenchScale(0.5);
    EXPECT_TRUE(view.Stale());
    for (int n = 0; n < web::WebView::PictureCount; ++n)
        EXPECT_TRUE(blank(view, n)) << n << " drawn before Show";
    view.Show();
    EXPECT_FALSE(view.Stale());
    for (int n = 0; n < 2; ++n) // the graphs stay blank until an experiment starts
        EXPECT_FALSE(blank(view, n)) << n << " not drawn by Show";
    EXPECT_EQ(view.Picture(0).PixelWidth(), 679);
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
