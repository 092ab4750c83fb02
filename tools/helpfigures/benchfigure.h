// The bench as the Ray tracing page shows it, for a figure of the help: the bench picture and
// its scale strip drawn by the program's own view of the activity (pictures::BenchPicture),
// with the status line under them in the program's language. More may be drawn on the bench
// picture in its own units before it is placed; once placed, points of the bench are mapped
// to the figure's units for labels.
#pragma once

#include "figurecanvas.h"
#include "pictures/benchpicture.h"

#include <string>

namespace lab {
class Activity;
}

class BenchFigure {
public:
    // The parts' sizes in drawing units: the bench and scale of the Ray tracing page, and the
    // status panel under them.
    static constexpr int Width = 679;
    static constexpr int BenchHeight = 237;
    static constexpr int ScaleHeight = 45;
    static constexpr int StatusGap = 4;
    static constexpr int StatusWidth = 393;
    static constexpr int StatusHeight = 25;
    static constexpr int Height = BenchHeight + ScaleHeight + StatusGap + StatusHeight;

    // The bench, the scale and the status line of `activity` as the program shows them.
    BenchFigure(const lab::Activity& activity, double ratio);

    // The bench picture, to draw more on (in copy mode), and its mapping of millimetres.
    draw::Surface& Bench() { return bench_.Surface(); }
    const pictures::BenchView& View() const { return picture_.View(); }

    // Places the three parts on `figure` with the bench's top-left corner at (0, top).
    void PlaceOn(FigureCanvas& figure, int top);
    // A point of the bench, `along` mm from the object and `above` mm above the axis, on the
    // figure it was placed on; the status panel's middle row on it.
    int X(double along) const;
    int Y(double above) const;
    int StatusRow() const;

    // The status line as the program words it in its language.
    static std::string StatusText(const lab::Activity& activity);

private:
    FigureCanvas bench_;
    FigureCanvas scale_;
    FigureCanvas status_;
    pictures::BenchPicture picture_;
    int top_ = 0;
};
