#include "window/lenspanel.h"

#include "platform/fonts.h"
#include "window/benchrules.h"
#include "window/widgets.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

// The largest multiple of the grid step not above `value`.
int32_t GridFloor(int32_t value) {
    return value - ((value % GridStep) + GridStep) % GridStep;
}

} // namespace

LensPanel::LensPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("lensPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setGeometry(24, 356, 393, 101);
    setAutoFillBackground(true);

    const QFont captionFont = platform::MakePixelFont(platform::SansFace, 13);
    MakeLabel(this, "focalCaption", 8, 40, 0, 0, tr("Focal length ="), captionFont,
              false);
    // Right-aligned against the edits; a language with a longer word grows it to the left.
    const QString position = tr("Position =");
    const int positionWidth = std::max(58, QFontMetrics(captionFont).horizontalAdvance(position));
    auto* positionCaption = MakeLabel(this, "positionCaption", 89 - positionWidth, 68,
                                      positionWidth, 16, position, captionFont, false);
    positionCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);

    struct Start {
        int x;
        int32_t focal, position, positionMax;
    };
    // The lenses the program starts with, left to right. Lens 3's position edit has the end of
    // its travel as its maximum from the start; the others get their limits before first use.
    const Start starts[] = {{92, 200, 400, 0}, {192, 450, 900, 0}, {292, 200, 1200, 2000}};
    const QFont editFont = platform::MakePixelFont(platform::SansFace, 13, true);
    for (int n = 1; n <= 3; ++n) {
        const Start& start = starts[n - 1];
        Lens& lens = lenses_[n - 1];
        const QByteArray prefix = "lens" + QByteArray::number(n);
        lens.panel = MakePanel(this, (prefix + "Panel").constData(), start.x, 4, 97, 93);

        // "Lens 1 in ?", with its space before the question mark, is the caption as it has
        // always read; kept on purpose.
        lens.inSystem = Named(
            new platform::CheckBox(tr("Lens %1 in ?").arg(n), lens.panel),
            (prefix + "InSystem").constData());
        lens.inSystem->setGeometry(4, 8, 85, 17);
        lens.inSystem->setFont(captionFont);
        lens.inSystem->setChecked(true);
        lens.inSystem->setAccessibleName(tr("Lens %1 in the system").arg(n));

        QPalette palette = lens.panel->palette();
        palette.setColor(QPalette::Base, QColor(LensColours[n - 1]));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, QColor(LensColours[n - 1]));
        palette.setColor(QPalette::ButtonText, Qt::white);

        lens.focal = Named(new platform::SpinEdit(lens.panel), (prefix + "Focal").constData());
        lens.focal->setGeometry(4, 32, 65, 26);
        lens.focal->SetMinValue(-2000);
        lens.focal->SetMaxValue(2000);
        lens.focal->SetIncrement(50);
        lens.focal->SetMaxLength(5);
        lens.focal->SetValue(start.focal);
        lens.focal->setAccessibleName(tr("Lens %1 focal length").arg(n));

        lens.position = Named(new platform::SpinEdit(lens.panel), (prefix + "Position").constData());
        lens.position->setGeometry(4, 60, 65, 26);
        lens.position->SetMinValue(0);
        lens.position->SetMaxValue(start.positionMax);
        lens.position->SetIncrement(1);
        lens.position->SetMaxLength(4);
        lens.position->SetTypingAllowed(false);
        lens.position->SetValue(start.position);
        // From here on a lens position never leaves the room its neighbours and the bench
        // leave it, whoever writes it.
        lens.position->SetStrictLimits(true);
        lens.position->setAccessibleName(tr("Lens %1 position").arg(n));

        for (platform::SpinEdit* edit : {lens.focal, lens.position}) {
            edit->setPalette(palette);
            edit->setAutoFillBackground(true);
            edit->setFont(editFont);
            edit->OnChange = [this](platform::SpinEdit* sender) { Changed(sender); };
        }
        lens.inSystem->OnClick = [this](platform::CheckBox* sender) { Changed(sender); };

        MakeLabel(lens.panel, "", 72, 36, 0, 0, tr("mm"), captionFont, false);
        MakeLabel(lens.panel, "", 72, 64, 0, 0, tr("mm"), captionFont, false);
    }
}

void LensPanel::Changed(QObject* control) {
    if (OnChange) {
        OnChange(control);
    }
}

void LensPanel::Disconnect() {
    for (Lens& lens : lenses_) {
        lens.focal->OnChange = nullptr;
        lens.position->OnChange = nullptr;
        lens.inSystem->OnClick = nullptr;
    }
    OnChange = nullptr;
}

int LensPanel::LensOf(const QObject* control) const {
    for (int n = 1; n <= 2; ++n) {
        const Lens& lens = lenses_[n - 1];
        if (control == lens.position || control == lens.focal || control == lens.inSystem) {
            return n;
        }
    }
    return 3;
}

void LensPanel::KeepBoxesConsistent(const QObject* changed) {
    for (Lens& lens : lenses_) {
        if (lens.focal->Value() == 0 && lens.inSystem->Checked()) {
            lens.inSystem->SetChecked(false);
        }
        if (changed == lens.focal && lens.focal->Value() != 0) {
            lens.inSystem->SetChecked(true);
        }
    }
}

bool LensPanel::AllLensesIn() const {
    for (const Lens& lens : lenses_) {
        if (lens.focal->Value() == 0 || !lens.inSystem->Checked()) {
            return false;
        }
    }
    return true;
}

void LensPanel::SetLimitsAround(const QObject* changed, bool onGrid, bool running) {
    platform::SpinEdit* const p1 = Position(1);
    platform::SpinEdit* const p2 = Position(2);
    platform::SpinEdit* const p3 = Position(3);
    p1->SetMinValue(LensSpacing);
    p3->SetMaxValue(Lens3FarthestPosition);
    if (changed == p1) {
        p2->SetMinValue(p1->Value() + LensSpacing);
    }
    if (changed == p2) {
        p1->SetMaxValue(p2->Value() - LensSpacing);
        p3->SetMinValue(p2->Value() + LensSpacing);
    }
    if (changed == p3) {
        const int32_t top = p3->Value() - LensSpacing;
        p2->SetMaxValue(onGrid ? GridFloor(top) : top);
    }
    // A lens with room for one position only, or none (the grid can leave lens 2 no
    // multiple of 25), cannot be moved.
    for (platform::SpinEdit* position : {p1, p2, p3}) {
        if (position->MinValue() >= position->MaxValue()) {
            position->setEnabled(false);
        } else if (!running) {
            position->setEnabled(true);
        }
    }
}

void LensPanel::SetAllLimits(bool onGrid, bool running) {
    for (int n = 1; n <= 3; ++n) {
        SetLimitsAround(Position(n), onGrid, running);
    }
}

void LensPanel::EnableAll() {
    for (Lens& lens : lenses_) {
        lens.inSystem->setEnabled(true);
        lens.focal->setEnabled(true);
        lens.position->setEnabled(true);
    }
}

void LensPanel::FreezeAllButLens2() {
    for (int n = 1; n <= 3; ++n) {
        Lens& lens = lenses_[n - 1];
        lens.inSystem->setEnabled(false);
        lens.focal->setEnabled(false);
        lens.position->setEnabled(n == 2);
    }
}

void LensPanel::SettleTypedValues() {
    for (Lens& lens : lenses_) {
        lens.focal->Settle();
    }
}
