/*
 * Draws an activity's state onto five pictures through two view objects that borrow the surfaces.
 * New texts, ratio or bench room take effect at once in the members but only mark the pictures
 * stale; Show then does the drawing. It replots stale graphs first, gives the bench a fresh
 * picture on a page entry, and last lets both views draw the current state.
 */
#include "webview.h"

#include "lab/layout.h"

#include <cmath>

namespace web {
namespace {

// The pictures' sizes in drawing units are the desktop window's (lab::layout).
namespace layout = lab::layout;

} // namespace

WebView::WebView(const lab::Activity& activity) : activity_(activity) {
    const int width = layout::BenchWidth(lab::Page::RayTracing);
    surfaces_[0] = std::make_unique<WebSurface>(width, layout::BenchHeight);
    surfaces_[1] = std::make_unique<WebSurface>(width, layout::ScaleHeight);
    for (int n = 2; n < PictureCount; ++n)
        surfaces_[n] = std::make_unique<WebSurface>(layout::GraphWidth, layout::GraphHeight);
    MakeViews();
}

// Runs after the surfaces exist, since the views get plain pointers to them. The texts go in at
// construction, so new texts need new views.
void WebView::MakeViews() {
    bench_ = std::make_unique<pictures::BenchPicture>(surfaces_[0].get(), surfaces_[1].get(),
                                                      texts_.bench);
    std::array<pictures::GraphPictures::Titles, lab::GraphCount> titles;
    for (int n = 0; n < lab::GraphCount; ++n)
        titles[n] = {texts_.graphAxes[n], texts_.graphTitles[n], texts_.horizontalAxis};
    graphs_ = std::make_unique<pictures::GraphPictures>(
        std::array<draw::Surface*, 3>{surfaces_[2].get(), surfaces_[3].get(), surfaces_[4].get()},
        titles, texts_.bench.decimalSeparator);
}

void WebView::SetTexts(const Texts& texts) {
    texts_ = texts;
    MakeViews();
    stale_ = true;
}

void WebView::SetRatio(double ratio) {
    for (int n = 0; n < PictureCount; ++n)
        surfaces_[n]->SetDrawingRatio(ratio);
    // Read back from a surface, so that Ratio() reports the ratio in use, not the one asked for.
    ratio_ = surfaces_[2]->DrawingRatio();
    stale_ = true;
}

int WebView::BenchWidth() const {
    const lab::Page page = activity_.CurrentPage();
    // NaN stands for no room given; the introduction counts as RayTracing.
    return layout::BenchWidthIn(page == lab::Page::Introduction ? lab::Page::RayTracing : page,
                                benchRoom_ > 0 ? benchRoom_ : std::nan(""));
}

bool WebView::SetBenchRoom(double room) {
    const int before = BenchWidth();
    benchRoom_ = std::isfinite(room) && room > 0 ? room : 0;
    // Widths are compared, not rooms, so a new room giving the same width costs no redraw.
    if (BenchWidth() == before)
        return false;
    stale_ = true;
    return true;
}

void WebView::Redraw() {
    stale_ = true;
    Show();
}

void WebView::Show() {
    if (stale_) {
        stale_ = false;
        // Forgetting the entry makes the branch below renew the bench too.
        pageEntries_ = -1;
        for (int n = 1; n <= lab::GraphCount; ++n)
            graphs_->Replot(n, activity_);
    }
    if (pageEntries_ != activity_.PageEntries()) {
        // Every page starts from a fresh bench of its own size.
        pageEntries_ = activity_.PageEntries();
        if (activity_.CurrentPage() != lab::Page::Introduction) {
            const int width = BenchWidth();
            surfaces_[0]->Resize(width, layout::BenchHeight);
            surfaces_[1]->Resize(width, layout::ScaleHeight);
            bench_->Fresh();
        }
    }
    graphs_->Show(activity_);
    if (activity_.CurrentPage() != lab::Page::Introduction)
        bench_->Show(activity_);
}

} // namespace web
