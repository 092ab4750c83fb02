// The nine lens controls and their shared change handler, the lens glyphs, the position
// limits, dragging lenses with the mouse, and the bridge to the ray tracer.
#include "mainform.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr QRgb LensColours[] = {qRgb(255, 0, 0), qRgb(0, 0, 128), qRgb(128, 0, 128)};

} // namespace

void TmainForm::cB1Click(QObject* sender) {
    platform::CheckBox* const boxes[] = {cB1, cB2, cB3};
    platform::SpinEdit* const focals[] = {f1, f2, f3};

    // 1. A lens with focal length 0 is out; a new non-zero focal length puts it back in.
    //    Each write runs this handler again, nested, before going on.
    for (int k = 0; k < 3; ++k) {
        if (focals[k]->Value() == 0 && boxes[k]->Checked()) {
            boxes[k]->SetChecked(false);
        }
        if (sender == focals[k] && focals[k]->Value() != 0) {
            boxes[k]->SetChecked(true);
        }
    }
    // 2. The model follows the check boxes.
    for (int k = 0; k < 3; ++k) {
        Bench.Lens[k + 1].InUse = boxes[k]->Checked();
    }
    // 3. While an experiment runs, lens 3's real position belongs to the search.
    if (!Running) {
        Bench.Lens3Pos = p3->Value();
    }
    LensChanged(sender);
    SetLimits(sender);
    TraceRays();
    if (Running) {
        RecordStep();
    }
    Image1->update();
}

void TmainForm::LensChanged(QObject* control) {
    if (control == p1 || control == f1 || control == cB1) {
        RedrawLens(1);
    } else if (control == p2 || control == f2 || control == cB2) {
        RedrawLens(2);
    } else {
        RedrawLens(3);
    }
}

void TmainForm::RedrawLens(int n) {
    platform::SpinEdit* const positions[] = {p1, p2, p3};
    platform::SpinEdit* const focals[] = {f1, f2, f3};
    optics::TLensState& lens = Bench.Lens[n];

    // 1. The lens's colour; its controls' values.
    Image1->Canvas().SetPenColor(LensColours[n - 1]);
    const int32_t position = positions[n - 1]->Value();
    const int32_t focal = focals[n - 1]->Value();
    // 2. Remove the glyph now on the bench.
    if (lens.Drawn) {
        DrawLens(lens.Position, lens.Focal, lens.PenWidth, lens.PenStyle);
    }
    // 3. Draw the new one, dotted while the lens is out of the system.
    const optics::PenStyle style = lens.InUse ? optics::PenStyle::Solid : optics::PenStyle::Dotted;
    DrawLens(position, focal, 1, style);
    // 4. Show it at once.
    RepaintNow();
    // 5. Remember what is on the bench.
    lens.Position = position;
    lens.Focal = focal;
    lens.Drawn = true;
    lens.PenWidth = 1;
    lens.PenStyle = style;
}

void TmainForm::RedrawLensesAndLimits() {
    LensChanged(p1);
    LensChanged(p2);
    LensChanged(p3);
    SetLimits(p1);
    SetLimits(p2);
    SetLimits(p3);
}

void TmainForm::SetLimits(QObject* control) {
    p1->SetMinValue(75);
    p3->SetMaxValue(2000);
    if (control == p1) {
        p2->SetMinValue(p1->Value() + 75);
    }
    if (control == p2) {
        p1->SetMaxValue(p2->Value() - 75);
        p3->SetMinValue(p2->Value() + 75);
    }
    if (control == p3) {
        const int32_t top = p3->Value() - 75;
        // On the zoom page lens 2 stays on its 25 mm grid: round down to a multiple of 25.
        p2->SetMaxValue(Mode == 3 ? top - ((top % 25) + 25) % 25 : top);
    }
    // A lens with room for one position only, or none (the zoom grid can leave lens 2 no
    // multiple of 25), cannot be moved.
    for (platform::SpinEdit* position : {p1, p2, p3}) {
        if (position->MinValue() >= position->MaxValue()) {
            position->setEnabled(false);
        } else if (!Running) {
            position->setEnabled(true);
        }
    }
}

void TmainForm::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int) {
    platform::SpinEdit* const positions[] = {p1, p2, p3};
    for (int k = 1; k <= 3; ++k) {
        platform::SpinEdit* position = positions[k - 1];
        const int64_t c = BenchX(position->Value());
        if (c - 5 <= x && x <= c + 5 && position->isEnabled()) {
            DragLens = k;
            DragMax = position->MaxValue();
            DragMin = position->MinValue();
            if (!QApplication::overrideCursor()) {
                QApplication::setOverrideCursor(Qt::SplitHCursor);
            }
            return;
        }
    }
    DragLens = 0;
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
}

void TmainForm::Image1MouseMove(Qt::KeyboardModifiers, int x, int) {
    if (DragLens < 1 || DragLens > 3) {
        return;
    }
    platform::SpinEdit* const positions[] = {p1, p2, p3};
    int32_t v = BenchMM(x);
    v = AtMost(DragMax, v);
    v = AtLeast(DragMin, v);
    positions[DragLens - 1]->SetValue(v);
    if (DragLens == 3) {
        Bench.Lens3Pos = p3->Value();
    }
}

void TmainForm::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    while (QApplication::overrideCursor()) {
        QApplication::restoreOverrideCursor();
    }
    platform::SpinEdit* const positions[] = {p1, p2, p3};
    if (DragLens >= 1 && DragLens <= 3) {
        SetLimits(positions[DragLens - 1]);
    }
    DragLens = 0;
}

void TmainForm::ResetRays() {
    Bench.ResetRays();
    DragLens = 0;
}

void TmainForm::TraceRays() {
    Bench.TraceRays(p1->Value(), p2->Value(), p3->Value(), *this);
}

void TmainForm::DrawRays(const optics::OneBased<optics::TRay, 3>& rays) {
    View.DrawRays(rays);
}

void TmainForm::SetStatus(std::string_view text) {
    imInf1->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
