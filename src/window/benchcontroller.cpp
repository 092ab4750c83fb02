/*
 * Keeps the bench picture and the status label in step with the activity, and turns mouse columns
 * into dragging operations. Changes go out through the driver's Do, while reads use
 * driver_.Activity() directly. A press offers the lenses under the mouse to Grab, moves are passed
 * on only while a lens is held, and a release ends the drag. The status line remembers the final
 * image it last worded, so a redraw that leaves that image alone does not touch the label.
 */
#include "window/benchcontroller.h"

#include "lab/activity.h"
#include "lab/layout.h"
#include "pictures/statusline.h"
#include "platform/imagecontrol.h"
#include "platform/translations.h"
#include "window/activitydriver.h"
#include "window/picturetexts.h"

#include <QApplication>
#include <QLabel>

BenchController::BenchController(ActivityDriver& driver, platform::ImageControl* bench,
                                 platform::ImageControl* scale, QLabel* status, QObject* parent)
    : QObject(parent), driver_(driver), status_(status),
      picture_(&bench->Canvas(), &scale->Canvas(), BenchTexts()) {}

void BenchController::FreshBench() {
    picture_.Fresh();
}

void BenchController::Show(const lab::Activity& activity) {
    picture_.Show(activity);
    ShowStatus(activity.Bench());
}

void BenchController::ShowStatus(const optics::BenchState& bench) {
    // The status line in the user's language, from the trace's result; the numbers keep
    // their one format, with the language's decimal separator. Worded again only when the
    // final image changed.
    const optics::ImageState shown =
        bench.HasFinalImage() ? bench.images[bench.finalImage] : optics::ImageState{};
    // The flag lets the first call through: a first state without an image would equal the default
    // statusImage_, and the label would never be worded.
    if (statusShown_ && shown.exists == statusImage_.exists &&
        shown.position == statusImage_.position &&
        shown.magnification == statusImage_.magnification)
        return;
    statusShown_ = true;
    statusImage_ = shown;
    const pictures::StatusLine line = pictures::StatusOf(bench);
    const QString position = platform::TranslatedDecimals(QString::fromStdString(line.position));
    const QString size = platform::TranslatedDecimals(QString::fromStdString(line.magnification));
    QString text;
    switch (line.kind) {
    case pictures::StatusLine::Kind::NotReal:
        text = platform::Translated(lab::TextName::StatusNotReal);
        break;
    case pictures::StatusLine::Kind::Upright:
        text = platform::Translated(lab::TextName::StatusUpright).arg(position, size);
        break;
    case pictures::StatusLine::Kind::Inverted:
        text = platform::Translated(lab::TextName::StatusInverted).arg(position, size);
        break;
    }
    // Different images can give the same words, as the not-real text carries no numbers, so the
    // label is set only when its text changes.
    if (status_->text() != text)
        status_->setText(text);
}

int BenchController::DraggedLens() const {
    return driver_.Activity().Dragged();
}

void BenchController::MouseDown(int x) {
    // Which lenses the mouse is over; the activity decides which of them moves.
    const std::array<bool, lab::LensCount> under =
        picture_.LensesUnder(driver_.Activity(), x, lab::layout::MouseReach);
    int grabbed = 0;
    // Do runs the operation before it returns, so grabbed holds the answer by the next line; 0
    // means no lens was taken.
    driver_.Do([&](lab::Activity& a) { grabbed = a.Grab(under); });
    if (grabbed != 0) {
        // Override cursors stack up, so one is pushed only when none is set; a second press must
        // not add another.
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::SplitHCursor);
        return;
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void BenchController::MouseMove(int x) {
    // Without a held lens the move stops here, because Do would show the whole state again for
    // every mouse movement.
    if (driver_.Activity().Dragged() == 0)
        return;
    const int32_t millimetre = picture_.View().BenchMM(x);
    driver_.Do([&](lab::Activity& a) { a.DragTo(millimetre); });
}

// The cursor is put back before Do, which returns only after any search and questions that follow
// have run. Release is sent even when no lens was held.
void BenchController::MouseUp() {
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    driver_.Do([](lab::Activity& a) { a.Release(); });
}
