#include "webview.h"

#include "numbers/numbers.h"

namespace web {
namespace {

// The pictures' sizes in drawing units, as the desktop window lays them out: the bench on
// the ray-tracing page spans the bench panel, on the experiments' pages six tenths of it.
constexpr int BenchPanelWidth = 689;
constexpr int BenchHeight = 237;
constexpr int ScaleHeight = 45;
constexpr int GraphWidth = 262;
constexpr int GraphHeight = 152;
// Pixels between each edge of a graph picture and its plot area.
constexpr int GraphMargin = 35;
// The graphs' markers: top red, middle blue, bottom purple.
constexpr draw::Rgb GraphColours[3] = {draw::MakeRgb(255, 0, 0), draw::MakeRgb(0, 0, 255),
                                       draw::MakeRgb(128, 0, 128)};
const char* const GraphYTitles[3] = {"M", "PI", "P3"};

int BenchWidth(lab::Page page) {
    return page == lab::Page::RayTracing ? BenchPanelWidth - 10
                                         : numbers::RoundToInt(BenchPanelWidth * 0.6L) - 5;
}

bool SameTrace(const optics::OneBased<optics::TRay, 3>& a, const optics::OneBased<optics::TRay, 3>& b,
               const optics::OneBased<optics::TImageState, 3>& c,
               const optics::OneBased<optics::TImageState, 3>& d) {
    for (int i = 1; i <= 3; ++i) {
        for (int k = 1; k <= 5; ++k) {
            if (a[i][k].X != b[i][k].X || a[i][k].Y != b[i][k].Y)
                return false;
        }
        const optics::TImageState &x = c[i], &y = d[i];
        if (x.Exists != y.Exists ||
            (x.Exists && (x.Solid != y.Solid || x.Position != y.Position ||
                          x.Magnification != y.Magnification)))
            return false;
    }
    return true;
}

} // namespace

WebView::WebView(lab::Activity& activity) : activity_(activity) {
    const int width = BenchWidth(lab::Page::RayTracing);
    surfaces_[0] = std::make_unique<WebSurface>(width, BenchHeight);
    surfaces_[1] = std::make_unique<WebSurface>(width, ScaleHeight);
    for (int n = 2; n < PictureCount; ++n)
        surfaces_[n] = std::make_unique<WebSurface>(GraphWidth, GraphHeight);
    view_ = std::make_unique<BenchView>(surfaces_[0].get(), surfaces_[1].get(), texts_.bench);
}

void WebView::SetTexts(const Texts& texts) {
    texts_ = texts;
    view_ = std::make_unique<BenchView>(surfaces_[0].get(), surfaces_[1].get(), texts_.bench);
    Redraw();
}

void WebView::SetRatio(double ratio) {
    for (auto& surface : surfaces_)
        surface->SetDrawingRatio(ratio);
    ratio_ = surfaces_[0]->DrawingRatio();
    Redraw();
}

void WebView::Redraw() {
    pageEntries_ = -1;
    for (int& settings : rangeSettings_)
        settings = -1;
    Show();
}

void WebView::FreshBench() {
    const int width = BenchWidth(activity_.CurrentPage());
    surfaces_[0]->Resize(width, BenchHeight);
    surfaces_[1]->Resize(width, ScaleHeight);
    view_->NewPictures();
    traced_ = false;
    requiredDrawn_ = false;
    view_->DrawBench();
}

void WebView::Show() {
    if (pageEntries_ != activity_.PageEntries()) {
        pageEntries_ = activity_.PageEntries();
        if (activity_.CurrentPage() != lab::Page::Introduction)
            FreshBench();
    }
    for (int n = 1; n <= 3; ++n)
        ShowGraph(n);
    if (activity_.CurrentPage() == lab::Page::Introduction)
        return;
    bool drawn = false;
    for (int n = 1; n <= 3; ++n) {
        const lab::Glyph want = activity_.GlyphOf(n);
        const auto& shown = view_->LensGlyph(n);
        const draw::PenStyle style = want.dotted ? draw::PenStyle::Dotted : draw::PenStyle::Solid;
        if (shown && shown->position == want.position && shown->focal == want.focal &&
            shown->style == style)
            continue;
        view_->ShowLens(n, want.position, want.focal, !want.dotted);
        drawn = true;
    }
    const optics::BenchState& bench = activity_.Bench();
    if (!traced_ || !SameTrace(rays_, bench.Ray, images_, bench.Images)) {
        view_->ShowTrace(bench.Ray, bench.Images);
        rays_ = bench.Ray;
        images_ = bench.Images;
        traced_ = true;
        drawn = true;
    }
    if (activity_.RequiredShown() && !requiredDrawn_) {
        view_->DrawScale(true, bench.RequiredImagePos);
        requiredDrawn_ = true;
        surfaces_[1]->Update();
        drawn = true;
    }
    if (drawn)
        surfaces_[0]->Update();
}

void WebView::ShowGraph(int n) {
    const int i = n - 1;
    if (rangeSettings_[i] != activity_.RangeSettings(n)) {
        // Set up afresh: drawn with the points the table already holds.
        rangeSettings_[i] = activity_.RangeSettings(n);
        const lab::GraphRange& range = activity_.Range(n);
        graphs_[i] = Graph{};
        if (range.active)
            graphs_[i].Init(range.xMin, range.xMax, range.yMin, range.yMax, surfaces_[2 + i].get(),
                            GraphMargin, GraphMargin, GraphMargin, GraphMargin);
        ReplotGraph(n);
        return;
    }
    if (!activity_.Available().graphs[i])
        return; // drawn again when next set up
    const lab::Table& table = activity_.Data();
    lab::Table& plotted = plotted_[i];
    bool replot = false;
    for (int k = 0; k < lab::DataSize && !replot; ++k)
        replot = plotted[k].Recorded && !(table[k] == plotted[k]);
    if (replot) {
        // A point recorded again where the search left lens 3 a little elsewhere replaces
        // the old one: the graph shows exactly the table.
        ReplotGraph(n);
        return;
    }
    bool drawn = false;
    for (int k = 0; k < lab::DataSize; ++k) {
        if (table[k].Recorded && !plotted[k].Recorded) {
            graphs_[i].PlotPoint(table[k].P2, lab::GraphValue(table[k], n), GraphColours[i]);
            drawn = true;
        }
    }
    plotted = table;
    if (drawn)
        surfaces_[2 + i]->Update();
}

void WebView::ReplotGraph(int n) {
    const int i = n - 1;
    Graph& graph = graphs_[i];
    WebSurface& surface = *surfaces_[2 + i];
    surface.NewPicture();
    plotted_[i] = activity_.Data();
    if (!graph.Active)
        return;
    graph.DrawAxes("P2", GraphYTitles[i], texts_.graphTitles[i]);
    for (const lab::Marker& marker : activity_.Markers(n))
        graph.PlotPoint(marker.x, marker.y, GraphColours[i]);
    surface.Update();
}

std::array<bool, 3> WebView::LensesUnder(int column, int reach) const {
    std::array<bool, 3> under{};
    for (int n = 1; n <= 3; ++n) {
        const int64_t at = view_->BenchX(activity_.Lens().Position(n).Value());
        under[n - 1] = at - reach <= column && column <= at + reach;
    }
    return under;
}

} // namespace web
