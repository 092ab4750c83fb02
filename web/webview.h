// The browser's view of the activity: the pictures (bench, scale strip, three graphs) on the
// browser's surfaces, kept showing the activity's state by the pictures' own views of it
// (pictures::BenchPicture, pictures::GraphPictures). The page owns one; it drives the
// activity, asks the view to show it, and copies to its canvases the pictures that changed.
#pragma once

#include "lab/activity.h"
#include "lab/texts.h"
#include "pictures/benchpicture.h"
#include "pictures/graphpictures.h"
#include "websurface.h"

#include <array>
#include <memory>
#include <string>

namespace web {

class WebView {
public:
    // Picture 0 is the bench, 1 the scale strip, 2 to 4 the top, middle and bottom graph.
    static constexpr int PictureCount = 5;

    // The texts the pictures show, in the user's language: the bench's (see BenchView::Texts),
    // each graph's main title, its vertical axis's name and the horizontal axis's (the axes'
    // names English unless given).
    struct Texts {
        pictures::BenchView::Texts bench;
        std::array<std::string, lab::GraphCount> graphTitles;
        std::array<std::string, lab::GraphCount> graphAxes{
            lab::English(lab::TextName::MagnificationAxis),
            lab::English(lab::TextName::ImagePositionAxis), lab::English(lab::TextName::Lens3Axis)};
        std::string horizontalAxis = lab::English(lab::TextName::Lens2Axis);
    };

    explicit WebView(const lab::Activity& activity);

    // New texts (another language): every picture is drawn again at the next Show.
    void SetTexts(const Texts& texts);
    // Device pixels per drawing unit (the screen's ratio times the page's zoom): every
    // picture is drawn again at that ratio at the next Show.
    void SetRatio(double ratio);
    double Ratio() const { return ratio_; }
    // The room the bench and its scale strip have on the page, in drawing units: on a window
    // narrower than a page's bench they are drawn narrower (lab::layout::BenchWidthIn), at
    // the same ratio, so that their texts keep their size. A room that changes the present
    // page's bench width has the bench drawn afresh at the next Show; whether it did.
    bool SetBenchRoom(double room);
    // The bench's drawing width on the page shown (or the one about to be).
    int BenchWidth() const;
    // Whether the pictures wait for Show to be drawn afresh (new texts, ratio or bench room).
    // The page sets them as it starts and the pictures are drawn once.
    bool Stale() const { return stale_; }

    // Shows the activity's state on the pictures: every picture afresh when they are stale,
    // on a page entry a fresh bench of the page's size, then what changed on the bench and
    // the graphs.
    void Show();
    // Every picture drawn afresh from the activity's state, now.
    void Redraw();

    WebSurface& Picture(int n) { return *surfaces_[n < 0 ? 0 : n >= PictureCount ? PictureCount - 1 : n]; }
    // The column of the bench picture that a millimetre lies at, and back.
    int BenchX(int millimetre) const { return bench_->View().BenchX(millimetre); }
    int BenchMM(int column) const { return bench_->View().BenchMM(column); }
    // Which lenses a press at `column` is over, `reach` columns either side of each lens.
    std::array<bool, lab::LensCount> LensesUnder(int column, int reach) const {
        return bench_->LensesUnder(activity_, column, reach);
    }
    // The one lens a finger at `column` picks: the nearest movable lens within `reach` columns.
    std::array<bool, lab::LensCount> NearestLens(int column, int reach) const {
        return bench_->NearestLens(activity_, column, reach);
    }

private:
    void MakeViews();

    const lab::Activity& activity_;
    Texts texts_;
    double ratio_ = 1;
    double benchRoom_ = 0; // none given: each page's own width
    std::array<std::unique_ptr<WebSurface>, PictureCount> surfaces_;
    std::unique_ptr<pictures::BenchPicture> bench_;
    std::unique_ptr<pictures::GraphPictures> graphs_;
    int pageEntries_ = -1;
    bool stale_ = true;
};

} // namespace web
