#include "window/benchcontroller.h"

#include "lab/activity.h"
#include "numbers/numbers.h"
#include "platform/imagecontrol.h"
#include "platform/translations.h"
#include "window/activitydriver.h"
#include "window/benchrules.h"
#include "window/picturetexts.h"

#include <QApplication>
#include <QLabel>

#include <cmath>

namespace {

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

BenchController::BenchController(ActivityDriver& driver, platform::ImageControl* bench,
                                 platform::ImageControl* scale, QLabel* status, QObject* parent)
    : QObject(parent), driver_(driver), status_(status),
      view_(&bench->Canvas(), &scale->Canvas(), BenchTexts()) {}

void BenchController::FreshBench() {
    view_.NewPictures();
    traced_ = false;
    requiredDrawn_ = false;
    view_.DrawBench();
}

void BenchController::Show(const lab::Activity& activity) {
    bool drawn = false;
    for (int n = 1; n <= 3; ++n) {
        const lab::Glyph want = activity.GlyphOf(n);
        const auto& shown = view_.LensGlyph(n);
        const draw::PenStyle style = want.dotted ? draw::PenStyle::Dotted : draw::PenStyle::Solid;
        if (shown && shown->position == want.position && shown->focal == want.focal &&
            shown->style == style)
            continue;
        view_.ShowLens(n, want.position, want.focal, !want.dotted);
        drawn = true;
    }
    const optics::BenchState& bench = activity.Bench();
    if (!traced_ || !SameTrace(rays_, bench.Ray, images_, bench.Images)) {
        view_.ShowTrace(bench.Ray, bench.Images);
        rays_ = bench.Ray;
        images_ = bench.Images;
        traced_ = true;
        drawn = true;
    }
    if (activity.RequiredShown() && !requiredDrawn_) {
        view_.DrawScale(true, bench.RequiredImagePos);
        requiredDrawn_ = true;
        drawn = true;
    }
    if (drawn)
        view_.Bench()->Update();
    ShowStatus(bench);
}

void BenchController::ShowStatus(const optics::BenchState& bench) {
    // The status line in the user's language, from the trace's result; the numbers keep
    // their one format, with the language's decimal separator. Worded again only when the
    // final image changed.
    const optics::TImageState shown =
        bench.HasFinalImage() ? bench.Images[bench.FinalImage] : optics::TImageState{};
    if (statusShown_ && shown.Exists == statusImage_.Exists &&
        shown.Position == statusImage_.Position &&
        shown.Magnification == statusImage_.Magnification)
        return;
    statusShown_ = true;
    statusImage_ = shown;
    QString text;
    if (!bench.HasFinalImage()) {
        text = tr("Final image not real.");
    } else {
        const optics::TImageState& image = bench.Images[bench.FinalImage];
        const QString position = platform::TranslatedDecimals(
            QString::fromStdString(numbers::FormatFixed(image.Position, 1)));
        const QString size = platform::TranslatedDecimals(
            QString::fromStdString(numbers::FormatFixed(std::fabs(image.Magnification), 3)));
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
