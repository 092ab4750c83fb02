#include "window/benchcontroller.h"

#include "numbers/numbers.h"
#include "platform/translations.h"
#include "window/benchrules.h"
#include "window/lenspanel.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>

BenchController::BenchController(LensPanel* lenses, platform::ImageControl* bench,
                                 platform::ImageControl* scale, QLabel* status, QObject* parent)
    : QObject(parent), lenses_(lenses), status_(status), view_(bench, scale) {}

void BenchController::ControlChanged(QObject* control) {
    lenses_->KeepBoxesConsistent(control);
    for (int n = 1; n <= 3; ++n) {
        bench_.Lens[n].InUse = lenses_->InSystem(n)->Checked();
    }
    // While an experiment runs, lens 3's real position belongs to the search.
    const bool running = Running && Running();
    if (!running) {
        bench_.Lens3Pos = lenses_->Position(3)->Value();
    }
    RedrawLens(lenses_->LensOf(control));
    lenses_->SetLimitsAround(control, OnGrid && OnGrid(), running);
    TraceRays();
    if (Running && Running() && AfterTrace) {
        AfterTrace();
    }
    view_.Bench()->update();
}

void BenchController::RedrawLens(int n) {
    optics::TLensState& lens = bench_.Lens[n];
    view_.Bench()->Canvas().SetPenColor(LensColours[n - 1]);
    const int32_t position = lenses_->Position(n)->Value();
    const int32_t focal = lenses_->Focal(n)->Value();
    if (lens.Drawn) {
        view_.DrawLens(lens.Position, lens.Focal, lens.PenWidth, lens.PenStyle); // erases it
    }
    // Dotted while the lens is out of the system.
    const optics::PenStyle style = lens.InUse ? optics::PenStyle::Solid : optics::PenStyle::Dotted;
    view_.DrawLens(position, focal, 1, style);
    if (RepaintNow) {
        RepaintNow();
    }
    lens.Position = position;
    lens.Focal = focal;
    lens.Drawn = true;
    lens.PenWidth = 1;
    lens.PenStyle = style;
}

void BenchController::RedrawLensesAndLimits() {
    for (int n = 1; n <= 3; ++n) {
        RedrawLens(n);
    }
    lenses_->SetAllLimits(OnGrid && OnGrid(), Running && Running());
}

void BenchController::DrawFreshBench() {
    BenchView::NewBitmap(view_.Bench());
    BenchView::NewBitmap(view_.Scale());
    bench_.ResetRays();
    dragLens_ = 0;
    requiredMarked_ = false;
    view_.Bench()->Canvas().SetPenMode(platform::PenMode::NotXor);
    view_.DrawBench();
    RedrawLensesAndLimits();
    TraceRays();
}

void BenchController::Redraw() {
    BenchView::NewBitmap(view_.Bench());
    BenchView::NewBitmap(view_.Scale());
    // The model forgets what was on the old pictures; the trace then finds the same rays and
    // images again from the same settings.
    bench_.ResetRays();
    view_.Bench()->Canvas().SetPenMode(platform::PenMode::NotXor);
    view_.DrawBench();
    for (int n = 1; n <= 3; ++n) {
        RedrawLens(n);
    }
    TraceRays();
    if (requiredMarked_) {
        view_.DrawScale(true, bench_.RequiredImagePos);
    }
}

void BenchController::DrawScale(bool zoom) {
    requiredMarked_ = zoom;
    view_.DrawScale(zoom, bench_.RequiredImagePos);
}

void BenchController::TraceRays() {
    bench_.TraceRays(lenses_->Position(1)->Value(), lenses_->Position(2)->Value(),
                     lenses_->Position(3)->Value(), *this);
    // The status line in the user's language, from the trace's result; the numbers keep
    // their one format, with the language's decimal separator.
    if (!bench_.HasFinalImage()) {
        status_->setText(tr("Final image not real."));
        return;
    }
    const optics::TImageState& image = bench_.Images[bench_.FinalImage];
    const QString position = platform::TranslatedDecimals(
        QString::fromStdString(numbers::FormatFixed(image.Position, 1)));
    const QString size = platform::TranslatedDecimals(
        QString::fromStdString(numbers::FormatFixed(std::fabs(image.Magnification), 3)));
    status_->setText(image.Magnification >= 0
                         ? tr("Upright image at %1 mm with magnification %2").arg(position, size)
                         : tr("Inverted image at %1 mm with magnification %2").arg(position, size));
}

void BenchController::DrawRays(const optics::OneBased<optics::TRay, 3>& rays) {
    view_.DrawRays(rays);
}

void BenchController::DrawArrow(bool solid, double position, double magnification) {
    view_.DrawArrow(solid, position, magnification);
}

void BenchController::SetStatus(std::string_view) {
    // The window writes the status line itself once the trace is done (TraceRays), so that
    // it reads in the user's language.
}

void BenchController::MouseDown(int x) {
    // The lower-numbered of two lenses under the mouse wins; the row plays no part.
    for (int n = 1; n <= 3; ++n) {
        platform::SpinEdit* position = lenses_->Position(n);
        const int64_t column = view_.BenchX(position->Value());
        if (column - 5 <= x && x <= column + 5 && position->isEnabled()) {
            dragLens_ = n;
            dragMax_ = position->MaxValue();
            dragMin_ = position->MinValue();
            if (!QApplication::overrideCursor()) {
                QApplication::setOverrideCursor(Qt::SplitHCursor);
            }
            return;
        }
    }
    dragLens_ = 0;
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

void BenchController::MouseMove(int x) {
    if (dragLens_ < 1 || dragLens_ > 3) {
        return;
    }
    // The limits taken when the drag started; the minimum wins if they cross.
    const int32_t millimetre = std::max(dragMin_, std::min(dragMax_, view_.BenchMM(x)));
    lenses_->Position(dragLens_)->SetValue(millimetre);
    if (dragLens_ == 3) {
        bench_.Lens3Pos = lenses_->Position(3)->Value();
    }
}

void BenchController::MouseUp() {
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
    if (dragLens_ >= 1 && dragLens_ <= 3) {
        lenses_->SetLimitsAround(lenses_->Position(dragLens_), OnGrid && OnGrid(),
                                 Running && Running());
    }
    dragLens_ = 0;
}
