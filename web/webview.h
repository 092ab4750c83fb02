// The browser's view of the activity: the pictures (bench, scale strip, three graphs) on the
// browser's surfaces, kept showing the activity's state, and the status line's words and
// numbers. The page owns one; it drives the activity and then asks the view to show it, and
// copies to its canvases the pictures that changed.
#pragma once

#include "lab/activity.h"
#include "pictures/benchview.h"
#include "pictures/graph.h"
#include "websurface.h"

#include <array>
#include <memory>
#include <string>

namespace web {

class WebView {
public:
    // Picture 0 is the bench, 1 the scale strip, 2 to 4 the top, middle and bottom graph.
    static constexpr int PictureCount = 5;

    // The texts the pictures show, in the user's language: the bench's (see BenchView::Texts)
    // and each graph's vertical-axis title and main title.
    struct Texts {
        BenchView::Texts bench;
        std::array<std::string, 3> graphTitles;
    };

    explicit WebView(lab::Activity& activity);

    // New texts (another language): every picture is drawn again.
    void SetTexts(const Texts& texts);
    // Device pixels per drawing unit (the screen's ratio times the page's zoom): every
    // picture is drawn again at that ratio.
    void SetRatio(double ratio);
    double Ratio() const { return ratio_; }

    // Shows the activity's state on the pictures: on a page entry a fresh bench of the page's
    // size, then the lens glyphs, the trace and the required-position mark that changed, and
    // the graphs' new points (a graph set up or whose points were replaced is drawn afresh).
    void Show();
    // Every picture drawn afresh from the activity's state.
    void Redraw();

    WebSurface& Picture(int n) { return *surfaces_[n < 0 ? 0 : n >= PictureCount ? PictureCount - 1 : n]; }
    // The column of the bench picture that a millimetre lies at, and back.
    int BenchX(int millimetre) const { return view_->BenchX(millimetre); }
    int BenchMM(int column) const { return view_->BenchMM(column); }
    // Which lenses a press at `column` is over, `reach` columns either side of each lens.
    std::array<bool, 3> LensesUnder(int column, int reach) const;

private:
    void FreshBench();
    void ShowGraph(int n);
    void ReplotGraph(int n);

    lab::Activity& activity_;
    Texts texts_;
    double ratio_ = 1;
    std::array<std::unique_ptr<WebSurface>, PictureCount> surfaces_;
    std::unique_ptr<BenchView> view_;
    int pageEntries_ = -1;
    bool traced_ = false;
    bool requiredDrawn_ = false;
    optics::OneBased<optics::TRay, 3> rays_{};
    optics::OneBased<optics::TImageState, 3> images_{};
    std::array<Graph, 3> graphs_{};
    std::array<int, 3> rangeSettings_{};
    std::array<lab::Table, 3> plotted_{};
};

} // namespace web
