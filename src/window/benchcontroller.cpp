#include "window/benchcontroller.h"

#include "lab/activity.h"
#include "numbers/numbers.h"
#include "window/activitydriver.h"
#include "window/benchrules.h"

#include <QApplication>
#include <QLabel>

#include <cmath>

namespace {

bool SameRays(const optics::OneBased<optics::TRay, 3>& a, const optics::OneBased<optics::TRay, 3>& b) {
    for (int i = 1; i <= 3; ++i) {
        for (int k = 1; k <= 5; ++k) {
            if (a[i][k].X != b[i][k].X || a[i][k].Y != b[i][k].Y)
                return false;
        }
    }
    return true;
}

} // namespace

BenchController::BenchController(ActivityDriver& driver, platform::ImageControl* bench,
                                 platform::ImageControl* scale, QLabel* status, QObject* parent)
    : QObject(parent), driver_(driver), status_(status), view_(bench, scale) {}

void BenchController::FreshBench() {
    BenchView::NewBitmap(view_.Bench());
    BenchView::NewBitmap(view_.Scale());
    glyphs_ = {};
    raysDrawn_ = false;
    arrows_ = {};
    requiredDrawn_ = false;
    view_.Bench()->Canvas().SetPenMode(platform::PenMode::NotXor);
    view_.DrawBench();
}

void BenchController::Show(const lab::Activity& activity) {
    for (int n = 1; n <= 3; ++n) {
        const lab::Glyph want = activity.GlyphOf(n);
        DrawnGlyph& glyph = glyphs_[n - 1];
        if (glyph.drawn && glyph.position == want.position && glyph.focal == want.focal &&
            glyph.dotted == want.dotted)
            continue;
        view_.Bench()->Canvas().SetPenColor(LensColours[n - 1]);
        const auto style = [](bool dotted) {
            return dotted ? optics::PenStyle::Dotted : optics::PenStyle::Solid;
        };
        if (glyph.drawn)
            view_.DrawLens(glyph.position, glyph.focal, 1, style(glyph.dotted)); // erases it
        view_.DrawLens(want.position, want.focal, 1, style(want.dotted));
        glyph = {true, want.position, want.focal, want.dotted};
    }
    const optics::BenchState& bench = activity.Bench();
    ShowTrace(bench);
    if (activity.RequiredShown() && !requiredDrawn_) {
        view_.DrawScale(true, bench.RequiredImagePos);
        requiredDrawn_ = true;
    }
    ShowStatus(bench);
}

void BenchController::ShowTrace(const optics::BenchState& bench) {
    std::array<DrawnArrow, 3> arrows;
    for (int k = 1; k <= 3; ++k) {
        const optics::TImageState& image = bench.Images[k];
        if (image.Exists)
            arrows[k - 1] = {true, image.Solid, image.Position, image.Magnification};
    }
    if (raysDrawn_ && SameRays(rays_, bench.Ray) && arrows == arrows_)
        return;
    // Drawing the rays and arrows again erases them.
    if (raysDrawn_) {
        view_.DrawRays(rays_);
        for (const DrawnArrow& arrow : arrows_) {
            if (arrow.exists)
                view_.DrawArrow(arrow.solid, arrow.position, arrow.magnification);
        }
    }
    rays_ = bench.Ray;
    arrows_ = arrows;
    raysDrawn_ = true;
    view_.DrawRays(rays_);
    for (const DrawnArrow& arrow : arrows_) {
        if (arrow.exists)
            view_.DrawArrow(arrow.solid, arrow.position, arrow.magnification);
    }
}

void BenchController::ShowStatus(const optics::BenchState& bench) {
    // The status line in the user's language, from the trace's result; the numbers keep
    // their one format in every language.
    QString text;
    if (!bench.HasFinalImage()) {
        text = tr("Final image not real.");
    } else {
        const optics::TImageState& image = bench.Images[bench.FinalImage];
        const QString position = QString::fromStdString(numbers::FormatFixed(image.Position, 1));
        const QString size =
            QString::fromStdString(numbers::FormatFixed(std::fabs(image.Magnification), 3));
        text = image.Magnification >= 0
                   ? tr("Upright image at %1 mm with magnification %2").arg(position, size)
                   : tr("Inverted image at %1 mm with magnification %2").arg(position, size);
    }
    if (status_->text() != text)
        status_->setText(text);
}

int BenchController::DraggedLens() const {
    return driver_.Activity().Dragged();
}

void BenchController::MouseDown(int x) {
    // Which lenses the mouse is over; the activity decides which of them moves.
    std::array<bool, 3> under{};
    for (int n = 1; n <= 3; ++n) {
        const int64_t column = view_.BenchX(driver_.Activity().Lens().Position(n).Value());
        under[n - 1] = column - 5 <= x && x <= column + 5;
    }
    int grabbed = 0;
    driver_.Do([&](lab::Activity& a) { grabbed = a.Grab(under); });
    if (grabbed != 0) {
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::SplitHCursor);
        return;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void BenchController::MouseMove(int x) {
    if (driver_.Activity().Dragged() == 0)
        return;
    const int32_t millimetre = view_.BenchMM(x);
    driver_.Do([&](lab::Activity& a) { a.DragTo(millimetre); });
}

void BenchController::MouseUp() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    driver_.Do([](lab::Activity& a) { a.Release(); });
}
