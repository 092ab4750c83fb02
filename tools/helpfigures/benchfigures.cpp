#include "benchfigures.h"

#include "benchfigure.h"
#include "figureruns.h"
#include "figuretext.h"
#include "lab/activity.h"
#include "pictures/colours.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Where rays 1 and 3 leaving lens plane k (2 for lens 1, 3 for lens 2) cross, in front of the
// plane or behind it, and the magnification there.
struct Crossing {
    double position;
    double magnification;
    double Height() const { return optics::ObjectHeight * magnification; }
};

Crossing CrossingAfter(const optics::BenchState& bench, int k) {
    const optics::RayPoint a = bench.rays[1][k], b = bench.rays[3][k];
    const double x = a.x + (b.y - a.y) / (a.slope - b.slope);
    return {x, (a.y + (x - a.x) * a.slope) / optics::ObjectHeight};
}

// An image the trace found, as a crossing.
Crossing ImageOf(const optics::BenchState& trace, int k) {
    return {trace.images[k].position, trace.images[k].magnification};
}

// Millimetres along and above the axis to a picture's units: the bench's own mapping, or the
// plain scaling of an enlarged window of it.
struct BenchMap {
    std::function<int(double)> x, y;
};

BenchMap MapOf(const pictures::BenchView& view) {
    return {[&view](double along) { return view.BenchX(along); },
            [&view](double above) { return view.BenchY(above); }};
}

void Pen(draw::Surface& c, draw::Rgb colour, draw::PenStyle style) {
    c.SetPenMode(draw::PenMode::Copy);
    c.SetPenColor(colour);
    c.SetPenStyle(style);
    c.SetPenWidth(1);
}

// An image arrow `height` mm tall (hanging below the axis when negative) at `position`: its
// head as the bench view draws one (`head` 0), or `head` units long and half as wide, as an
// enlargement draws it.
void Arrow(draw::Surface& c, const BenchMap& map, double position, double height, int head) {
    const int column = map.x(position), tip = map.y(height);
    c.MoveTo(column, map.y(0));
    c.LineTo(column, tip);
    if (head == 0) {
        const double d = height * 0.8;
        c.LineTo(map.x(position - d), map.y(d));
        c.MoveTo(column, tip);
        c.LineTo(map.x(position + d), map.y(d));
        return;
    }
    const int back = tip < map.y(0) ? head : -head;
    c.LineTo(column - head / 2, tip + back);
    c.MoveTo(column, tip);
    c.LineTo(column + head / 2, tip + back);
}

// The three rays at lens plane k followed in a straight line, in grey, to the point `to`: back
// to the virtual image they seem to come from, or on to where they would have met.
void GreyRays(draw::Surface& c, const BenchMap& map, const optics::BenchState& trace, int k,
              const Crossing& to) {
    Pen(c, FigureGrey, draw::PenStyle::Dotted);
    for (int i = 1; i <= 3; ++i) {
        const optics::RayPoint& p = trace.rays[i][k];
        c.MoveTo(map.x(p.x), map.y(p.y));
        c.LineTo(map.x(to.position), map.y(to.Height()));
    }
}

// What a figure adds to the bench in grey: the point the rays at lens plane k seem to come
// from or head for, as an image arrow, and the rays drawn to it.
struct GreyImage {
    int plane;
    Crossing crossing;
    void Draw(draw::Surface& c, const BenchMap& map, const optics::BenchState& trace,
              int head) const {
        GreyRays(c, map, trace, plane, crossing);
        Pen(c, FigureGrey, draw::PenStyle::Dotted);
        Arrow(c, map, crossing.position, crossing.Height(), head);
    }
};

// A window of the bench in millimetres: its top-left corner, and the size it takes at the
// enlargement's scale.
struct Window {
    double left, top;
    double right = 0, bottom = 0;
};

// How many times larger than on the bench the enlargement shows the window, both ways, so
// that the rays keep the slopes they have on the bench.
constexpr int Enlargement = 3;

// The window of the bench enlarged on a picture of its own, placed at (x, y) on the figure:
// the axis, the lenses, the rays and the image arrows as the bench draws them, with arrow heads
// of a fixed size, and the figure's grey additions; a dotted frame marks the window on the
// bench, with a leader to the enlargement.
void PlaceEnlargement(FigureCanvas& figure, const BenchFigure& bench, const lab::Activity& activity,
                      Window w, const GreyImage& grey, int x, int y, int width, int height) {
    const optics::BenchState& trace = activity.Bench();
    FigureCanvas part(width, height, figure.Ratio());
    draw::Surface& c = part.Surface();
    const double sx = Enlargement * (bench.X(optics::BenchEnd) - bench.X(0)) / optics::BenchEnd;
    const double sy = Enlargement * (bench.Y(0) - bench.Y(100)) / 100.0;
    w.right = w.left + width / sx;
    w.bottom = w.top - height / sy;
    const BenchMap map{[&](double along) { return int(std::lround((along - w.left) * sx)); },
                       [&](double above) { return int(std::lround((w.top - above) * sy)); }};
    Pen(c, pictures::RayColour, draw::PenStyle::Dotted);
    c.MoveTo(0, map.y(0));
    c.LineTo(width, map.y(0));
    for (int n = 1; n <= 3; ++n) {
        const lab::Glyph glyph = activity.GlyphOf(n);
        const double half = 200 / std::sqrt(std::fabs(double(glyph.focal))) + 15;
        Pen(c, pictures::LensColours[n - 1],
            glyph.dotted ? draw::PenStyle::Dotted : draw::PenStyle::Solid);
        c.Ellipse(map.x(glyph.position - half), map.y(100), map.x(glyph.position + half),
                  map.y(-100));
    }
    constexpr int Head = 8;
    grey.Draw(c, map, trace, Head);
    Pen(c, pictures::RayColour, draw::PenStyle::Solid);
    for (int i = 1; i <= 3; ++i) {
        c.MoveTo(map.x(trace.rays[i][1].x), map.y(trace.rays[i][1].y));
        for (int k = 2; k <= 5; ++k)
            c.LineTo(map.x(trace.rays[i][k].x), map.y(trace.rays[i][k].y));
    }
    for (int k = 1; k <= 3; ++k) {
        const optics::ImageState& image = trace.images[k];
        if (!image.exists)
            continue;
        Pen(c, pictures::ArrowColour, image.solid ? draw::PenStyle::Solid : draw::PenStyle::Dotted);
        Arrow(c, map, image.position, ImageOf(trace, k).Height(), Head);
    }
    Pen(c, FigureGrey, draw::PenStyle::Solid);
    c.Rectangle(0, 0, width, height);
    Label(c, width - 4, 3, "\u00d7" + std::to_string(Enlargement), FigureGrey, Align::Right);
    figure.Place(part, x, y);

    draw::Surface& s = figure.Surface();
    Pen(s, FigureGrey, draw::PenStyle::Dotted);
    s.Rectangle(bench.X(w.left), bench.Y(w.top), bench.X(w.right) + 1, bench.Y(w.bottom) + 1);
    Leader(s, bench.X(w.right), bench.Y(w.bottom), x, y);
}

// The labels' strip above the bench: rows of labels, each as high as a label and a gap.
int RowHeight(double ratio) {
    FigureCanvas probe(1, 1, ratio);
    return LabelHeight(probe.Surface()) + 3;
}

// A label in the strip above the bench (its top at `y`), ending just before or starting just
// after the column of the image at `image` (as `align` says), and a leader from that column
// down to the image arrow: to its tip when it stands upright, to its foot on the axis when it
// hangs.
void ImageLabel(FigureCanvas& figure, const BenchFigure& bench, int y, const Crossing& image,
                const std::string& text, draw::Rgb colour, Align align) {
    draw::Surface& s = figure.Surface();
    const int x = bench.X(image.position);
    Label(s, align == Align::Right ? x - 2 : x + 3, y, text, colour, align);
    Leader(s, x, y + LabelHeight(s) / 2, x, bench.Y(std::max(0.0, image.Height())));
}

// The bench of `activity` with the figure's grey image, its three images labelled with their
// positions in the strip above (the two near ones on the first row, either side of their
// leaders, the final image on the second) and the window round the near ones enlarged in the
// bench's empty lower right.
QImage LabelledImages(const lab::Activity& activity, const GreyImage& grey, int near,
                      const std::string& nearText, const std::string& greyText,
                      const std::string& finalText, const Window& window, double ratio) {
    const optics::BenchState& trace = activity.Bench();
    BenchFigure bench(activity, ratio);
    grey.Draw(bench.Bench(), MapOf(bench.View()), trace, 0);

    const int row = RowHeight(ratio);
    const int top = 2 * row + 2;
    FigureCanvas figure(BenchFigure::Width, top + BenchFigure::Height, ratio);
    bench.PlaceOn(figure, top);
    const Crossing image = ImageOf(trace, near), final = ImageOf(trace, trace.finalImage);
    const bool greyFirst = grey.crossing.position < image.position;
    ImageLabel(figure, bench, 1, grey.crossing, greyText, FigureGrey,
               greyFirst ? Align::Right : Align::Left);
    ImageLabel(figure, bench, 1, image, nearText, pictures::ArrowColour,
               greyFirst ? Align::Left : Align::Right);
    ImageLabel(figure, bench, row + 1, final, finalText, pictures::ArrowColour, Align::Left);
    PlaceEnlargement(figure, bench, activity, window, grey, 372, top + 126, 300, 106);
    return figure.Image();
}

} // namespace

QImage DrawBenchParts(const FigureWords& words, double ratio) {
    lab::Activity activity;
    activity.EnterPage(lab::Page::RayTracing);
    const optics::BenchState& trace = activity.Bench();
    BenchFigure bench(activity, ratio);

    const int row = RowHeight(ratio);
    const int top = 2 * row + 2;
    const int right = BenchFigure::StatusWidth + 16;
    FigureCanvas figure(BenchFigure::Width, top + BenchFigure::Height, ratio);
    bench.PlaceOn(figure, top);
    draw::Surface& s = figure.Surface();

    // The image arrows on the first row, the rays and the lenses on the second, each lens's
    // name just right of the top of its glyph, in its colour.
    ImageLabel(figure, bench, 1, ImageOf(trace, 1), words.intermediateImage, pictures::ArrowColour,
               Align::Right);
    ImageLabel(figure, bench, 1, ImageOf(trace, trace.finalImage), words.finalImage,
               pictures::ArrowColour, Align::Left);
    const double raysAt = 200;
    const optics::RayPoint& top1 = trace.rays[1][1];
    const double rayHeight = top1.y + (raysAt - top1.x) * top1.slope;
    Label(s, bench.X(raysAt), row + 1, words.rays, pictures::RayColour, Align::Centre);
    Leader(s, bench.X(raysAt), row + 1 + LabelHeight(s), bench.X(raysAt), bench.Y(rayHeight));
    for (int n = 1; n <= 3; ++n) {
        const std::string name = Filled(words.lens, std::to_string(n));
        Label(s, bench.X(activity.Lens().Position(n).Value()) + 7, row + 1, name,
              pictures::LensColours[n - 1]);
    }
    // The status line's name beside its panel, with a leader to the panel.
    const int status = bench.StatusRow();
    Label(s, right, status - LabelHeight(s) / 2, words.statusLine, pictures::RayColour);
    Leader(s, BenchFigure::StatusWidth + 1, status, right - 2, status);
    return figure.Image();
}

QImage DrawWorkedExample(const FigureWords& words, double ratio) {
    lab::Activity activity;
    activity.EnterPage(lab::Page::RayTracing);
    const optics::BenchState& trace = activity.Bench();
    const GreyImage virtualImage{3, CrossingAfter(trace, 3)};
    const Crossing real = ImageOf(trace, 1), final = ImageOf(trace, trace.finalImage);
    return LabelledImages(
        activity, virtualImage, 1, Filled(words.realImageAt, Millimetres(real.position)),
        Filled(words.virtualImageAt, Millimetres(virtualImage.crossing.position)),
        Filled(words.finalImageAt, Millimetres(final.position)), {660, -6}, ratio);
}

QImage DrawVirtualObject(const FigureWords& words, double ratio) {
    lab::Activity activity;
    LensSystem lenses = StartValues;
    lenses.position[1] = 700;
    SetLenses(activity, lenses);
    const optics::BenchState& trace = activity.Bench();
    const GreyImage virtualObject{3, CrossingAfter(trace, 2)};
    const Crossing real = ImageOf(trace, 2), final = ImageOf(trace, trace.finalImage);
    return LabelledImages(
        activity, virtualObject, 2, Filled(words.realImageAt, Millimetres(real.position)),
        Filled(words.virtualObjectAt, Millimetres(virtualObject.crossing.position)),
        Filled(words.finalImageAt, Millimetres(final.position)), {600, -3}, ratio);
}
