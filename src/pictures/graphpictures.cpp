#include "pictures/graphpictures.h"

#include "lab/activity.h"
#include "lab/graphs.h"
#include "pictures/benchview.h"

#include <utility>

namespace pictures {

GraphPictures::GraphPictures(const std::array<draw::Surface*, 3>& surfaces,
                             std::array<Titles, 3> titles, std::string decimalSeparator)
    : surfaces_(surfaces), titles_(std::move(titles)),
      decimalSeparator_(std::move(decimalSeparator)) {}

draw::Rgb GraphPictures::Colour(int n) {
    // Magnification red, image position blue, lens 3's position purple.
    constexpr draw::Rgb colours[3] = {draw::MakeRgb(255, 0, 0), draw::MakeRgb(0, 0, 255),
                                      draw::MakeRgb(128, 0, 128)};
    return colours[Index(n)];
}

void GraphPictures::Show(const lab::Activity& activity) {
    for (int n = 1; n <= 3; ++n)
        ShowGraph(n, activity);
}

void GraphPictures::Replot(int n, const lab::Activity& activity) {
    const int i = Index(n);
    Graph& graph = graphs_[i];
    if (!graph.Active)
        return;
    BenchView::NewBitmap(graph.Image);
    graph.DrawAxes(titles_[i].x, titles_[i].y, titles_[i].main, decimalSeparator_);
    for (const lab::Marker& marker : activity.Markers(n))
        graph.PlotPoint(marker.x, marker.y, Colour(n));
    plotted_[i] = activity.Data();
}

void GraphPictures::ShowGraph(int n, const lab::Activity& activity) {
    const int i = Index(n);
    Graph& graph = graphs_[i];
    if (rangeSettings_[i] != activity.RangeSettings(n)) {
        // Set up afresh: drawn with the points the table already holds.
        rangeSettings_[i] = activity.RangeSettings(n);
        const lab::GraphRange& range = activity.Range(n);
        graph.Init(range.xMin, range.xMax, range.yMin, range.yMax, surfaces_[i], GraphMargin,
                   GraphMargin, GraphMargin, GraphMargin);
        Replot(n, activity);
        return;
    }
    if (!activity.Available().graphs[i])
        return; // drawn again when next set up
    const lab::Table& table = activity.Data();
    lab::Table& plotted = plotted_[i];
    bool replot = false;
    for (int k = 0; k < lab::DataSize && !replot; ++k)
        replot = plotted[k].Recorded && !(table[k] == plotted[k]);
    if (replot) {
        // A point recorded again where the search left lens 3 a little elsewhere replaces
        // the old one: the graph shows exactly the table.
        Replot(n, activity);
        return;
    }
    for (int k = 0; k < lab::DataSize; ++k) {
        if (table[k].Recorded && !plotted[k].Recorded)
            graph.PlotPoint(table[k].P2, lab::GraphValue(table[k], n), Colour(n));
    }
    plotted = table;
}

} // namespace pictures
