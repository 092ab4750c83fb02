/*
 * Draws the bench, its scale strip and a status panel on three separate canvases, then stacks them
 * on a figure. The constructor does all the drawing from the activity, so a later change to the
 * activity does not show. Callers add their own marks to the bench canvas first, then call
 * PlaceOn, which stores the top offset that Y and StatusRow add.
 */
#include "benchfigure.h"

#include "figuretext.h"
#include "lab/activity.h"
#include "pictures/statusline.h"
#include "platform/translations.h"

// The picture is given pointers to the bench and scale surfaces, so those canvases must stay
// declared before it in the class.
BenchFigure::BenchFigure(const lab::Activity& activity, double ratio)
    : bench_(Width, BenchHeight, ratio), scale_(Width, ScaleHeight, ratio),
      status_(StatusWidth, StatusHeight, ratio),
      picture_(&bench_.Surface(), &scale_.Surface(), ProgramBenchTexts()) {
    picture_.Fresh();
    picture_.Show(activity);
    bench_.Surface().SetPenMode(draw::PenMode::Copy);

    // The status panel: a grey frame round the line, in the status line's face and size.
    draw::Surface& s = status_.Surface();
    s.SetPenColor(draw::MakeRgb(160, 160, 160));
    s.Rectangle(0, 0, StatusWidth, StatusHeight);
    s.SetFont(draw::SerifFace, 16);
    const std::string text = StatusText(activity);
    s.TextOut((StatusWidth - s.TextWidth(text)) / 2, (StatusHeight - s.TextHeight(text)) / 2, text);
}

void BenchFigure::PlaceOn(FigureCanvas& figure, int top) {
    top_ = top;
    figure.Place(bench_, 0, top);
    figure.Place(scale_, 0, top + BenchHeight);
    // With top 0 the scale starts at 237 and the panel at 286.
    figure.Place(status_, 0, top + BenchHeight + ScaleHeight + StatusGap);
}

// Needs no offset, as the bench is placed at column 0.
int BenchFigure::X(double along) const {
    return View().BenchX(along);
}

int BenchFigure::Y(double above) const {
    return top_ + View().BenchY(above);
}

int BenchFigure::StatusRow() const {
    return top_ + BenchHeight + ScaleHeight + StatusGap + StatusHeight / 2;
}

std::string BenchFigure::StatusText(const lab::Activity& activity) {
    const pictures::StatusLine line = pictures::StatusOf(activity.Bench());
    const QString position = platform::TranslatedDecimals(QString::fromStdString(line.position));
    const QString size = platform::TranslatedDecimals(QString::fromStdString(line.magnification));
    switch (line.kind) {
    case pictures::StatusLine::Kind::Upright:
        return platform::Translated(lab::TextName::StatusUpright).arg(position, size).toStdString();
    case pictures::StatusLine::Kind::Inverted:
        return platform::Translated(lab::TextName::StatusInverted)
            .arg(position, size)
            .toStdString();
    // Uses neither number and leaves the switch for the text below.
    case pictures::StatusLine::Kind::NotReal:
        break;
    }
    return platform::Translated(lab::TextName::StatusNotReal).toStdString();
}
