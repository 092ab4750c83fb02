#include "graphfigures.h"

#include "figurecanvas.h"
#include "figureruns.h"
#include "figuretext.h"
#include "lab/activity.h"
#include "numbers/numbers.h"
#include "pictures/colours.h"
#include "pictures/graph.h"
#include "pictures/graphpictures.h"
#include "platform/translations.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The graph pictures' size in the window, and the gap between them.
constexpr int GraphWidth = 262, GraphHeight = 152, GraphGap = 4;

// The first `count` graphs of `activity` as the program draws them, top to bottom.
QImage ProgramGraphs(const lab::Activity& activity, int count, double ratio) {
    using lab::TextName;
    const auto text = [](TextName name) { return platform::Translated(name).toStdString(); };
    const std::string x = text(TextName::Lens2Axis);
    std::array<std::unique_ptr<FigureCanvas>, 3> graphs;
    std::array<draw::Surface*, 3> surfaces{};
    for (int n = 0; n < 3; ++n) {
        graphs[n] = std::make_unique<FigureCanvas>(GraphWidth, GraphHeight, ratio);
        surfaces[n] = &graphs[n]->Surface();
    }
    pictures::GraphPictures pictures(
        surfaces, {{{text(TextName::MagnificationAxis), text(TextName::MagnificationGraphTitle), x},
                    {text(TextName::ImagePositionAxis), text(TextName::ImagePositionGraphTitle), x},
                    {text(TextName::Lens3Axis), text(TextName::Lens3GraphTitle), x}}});
    pictures.Show(activity);
    FigureCanvas figure(GraphWidth, count * GraphHeight + (count - 1) * GraphGap, ratio);
    for (int n = 0; n < count; ++n)
        figure.Place(*graphs[n], 0, n * (GraphHeight + GraphGap));
    return figure.Image();
}

// Horizontal lines filling the rows from `top` to `bottom` between two columns.
void Fill(draw::Surface& s, int left, int right, int top, int bottom, draw::Rgb colour) {
    s.SetPenColor(colour);
    s.SetPenStyle(draw::PenStyle::Solid);
    s.SetPenWidth(1);
    for (int y = top; y <= bottom; ++y) {
        s.MoveTo(left, y);
        s.LineTo(right, y);
    }
}

// The axes with their ticks and tick labels, the titles written here: the horizontal one
// centred under the tick labels, the vertical one over the top of its axis.
void Axes(pictures::Graph& graph, const std::string& xTitle, const std::string& yTitle) {
    draw::Surface& s = *graph.Image;
    s.SetPenColor(pictures::RayColour);
    s.SetPenStyle(draw::PenStyle::Solid);
    s.SetPenWidth(1);
    s.SetFontColor(pictures::RayColour);
    s.SetBrushStyle(draw::BrushStyle::Clear);
    graph.DrawAxes("", "", "");
    const int height = LabelHeight(s);
    Label(s, (graph.ScaleX(graph.XMin) + graph.ScaleX(graph.XMax)) / 2,
          graph.ScaleY(graph.YMin) + height + 6, xTitle, pictures::RayColour, Align::Centre);
    Label(s, graph.ScaleX(graph.XMin), graph.ScaleY(graph.YMax) - height - 6, yTitle,
          pictures::RayColour, Align::Centre);
}

// A line of the legend at the top right of the plot: a short stroke of the curve's pen and
// the text.
void LegendLine(draw::Surface& s, int x, int y, const std::string& text, draw::Rgb colour) {
    s.SetPenColor(colour);
    s.SetPenStyle(draw::PenStyle::Solid);
    s.SetPenWidth(2);
    const int middle = y + LabelHeight(s) / 2;
    s.MoveTo(x, middle);
    s.LineTo(x + 24, middle);
    s.SetPenWidth(1);
    Label(s, x + 30, y, text, pictures::RayColour);
}

// A curve of the figure with a pen two units wide.
void DrawCurve(draw::Surface& s, const std::vector<draw::Point>& points, draw::Rgb colour) {
    s.SetPenColor(colour);
    s.SetPenStyle(draw::PenStyle::Solid);
    s.SetPenWidth(2);
    s.Polyline(points.data(), points.size());
    s.SetPenWidth(1);
}

} // namespace

QImage DrawVarifocalGraphs(const FigureWords&, double ratio) {
    lab::Activity activity;
    StartExperiment(activity, false);
    StepLens2(activity, +1);
    StepLens2(activity, -1);
    activity.Rescale(1, "1.2", "0.3", '.');
    activity.Rescale(2, "1650", "1400", '.');
    return ProgramGraphs(activity, 2, ratio);
}

QImage DrawZoomGraphs(const FigureWords&, double ratio) {
    lab::Activity activity;
    SetLenses(activity, CompensatedZoom);
    StartExperiment(activity, true);
    StepLens2(activity, -1);
    activity.Rescale(1, "0", "-2", '.');
    return ProgramGraphs(activity, 3, ratio);
}

QImage DrawLens3Positions(const FigureWords&, double ratio) {
    constexpr int Width = 560, Height = 330;
    FigureCanvas figure(Width, Height, ratio);
    draw::Surface& s = figure.Surface();
    pictures::Graph graph;
    graph.Init(1050, 1300, 1550, 1650, &s, 60, 20, 30, 50);

    // The required position: where the start values put the final image.
    lab::Activity start;
    start.EnterPage(lab::Page::RayTracing);
    const double required = start.Bench().images[start.Bench().finalImage].position;
    // The band the search accepts: |PI - R| / PI < 0.005, so R / 1.005 < PI < R / 0.995.
    const int left = graph.ScaleX(graph.XMin) + 1, right = graph.ScaleX(graph.XMax);
    Fill(s, left, right, graph.ScaleY(required / 0.995), graph.ScaleY(required / 1.005),
         draw::MakeRgb(214, 228, 248));
    s.SetPenColor(pictures::RequiredColour);
    s.SetPenStyle(draw::PenStyle::Dotted);
    s.MoveTo(left, graph.ScaleY(required));
    s.LineTo(right, graph.ScaleY(required));
    Axes(graph, "P3 (mm)", "PI (mm)");
    Label(s, right - 4, graph.ScaleY(required) + 3, "R = " + Millimetres(required) + " mm",
          pictures::RequiredColour, Align::Right, true);

    // PI against P3 for each position of lens 2, traced by the optics model with lens 3
    // every half millimetre.
    struct Curve {
        int32_t p2;
        draw::Rgb colour;
    };
    const Curve curves[] = {{900, draw::MakeRgb(0, 0, 128)},
                            {894, draw::MakeRgb(128, 0, 128)},
                            {875, draw::MakeRgb(200, 0, 0)}};
    int legend = graph.ScaleY(graph.YMax) + 6;
    for (const Curve& curve : curves) {
        lab::Activity activity;
        LensSystem lenses = StartValues;
        lenses.position[1] = curve.p2;
        SetLenses(activity, lenses);
        optics::BenchState bench = activity.Bench();
        const auto imageAt = [&](double p3) {
            bench.lens3Position = p3;
            bench.TraceRays(lenses.position[0], curve.p2, numbers::RoundToInt(p3));
            return bench.HasFinalImage() ? bench.images[bench.finalImage].position : INFINITY;
        };
        // The curve within the plot: where it leaves through the top, it ends on the top's
        // line (found by halving the step that crosses it).
        std::vector<draw::Point> points;
        constexpr double Step = 0.5;
        for (double p3 = graph.XMin; p3 <= graph.XMax; p3 += Step) {
            const double image = imageAt(p3);
            const bool inside = image <= graph.YMax;
            const bool wasInside = p3 > graph.XMin && imageAt(p3 - Step) <= graph.YMax;
            if (inside != wasInside && p3 > graph.XMin) {
                double a = p3 - Step, b = p3;
                for (int i = 0; i < 40; ++i) {
                    const double m = (a + b) / 2;
                    ((imageAt(m) <= graph.YMax) == wasInside ? a : b) = m;
                }
                points.push_back({graph.ScaleX(a), graph.ScaleY(graph.YMax)});
                if (!inside) {
                    DrawCurve(s, points, curve.colour);
                    points.clear();
                }
            }
            if (inside)
                points.push_back({graph.ScaleX(p3), graph.ScaleY(image)});
        }
        DrawCurve(s, points, curve.colour);
        LegendLine(s, right - 150, legend, "P2 = " + std::to_string(curve.p2) + " mm",
                   curve.colour);
        legend += LabelHeight(s) + 2;
    }
    return figure.Image();
}

QImage DrawZoomLine(const FigureWords&, double ratio) {
    lab::Activity activity;
    SetLenses(activity, CompensatedZoom);
    StartExperiment(activity, true);
    StepLens2(activity, -1);

    constexpr int Width = 560, Height = 330;
    FigureCanvas figure(Width, Height, ratio);
    draw::Surface& s = figure.Surface();
    pictures::Graph graph;
    graph.Init(0, 1250, 0, 2.5, &s, 60, 20, 30, 50);
    Axes(graph, "P3 \u2212 P2 (mm)", "1/|M|");

    // The line the two-lens formula gives, up to the top of the plot, then the points.
    s.SetPenColor(pictures::GraphPictures::Colour(2));
    s.SetPenStyle(draw::PenStyle::Solid);
    const double top = (graph.YMax - 0.3) * 500;
    s.MoveTo(graph.ScaleX(0), graph.ScaleY(0.3));
    s.LineTo(graph.ScaleX(top), graph.ScaleY(graph.YMax));
    for (const lab::DataPoint& point : activity.Data()) {
        if (point.Recorded)
            graph.PlotPoint(point.P3 - point.P2, 1 / std::fabs(point.M),
                            pictures::GraphPictures::Colour(1));
    }
    return figure.Image();
}
